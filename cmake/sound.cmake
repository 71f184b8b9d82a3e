# The target `sounds` renders content/sound to WAV files in the folder `sound` beside the programs.
set(sound_sources ${PROJECT_SOURCE_DIR}/content/sound)
set(sound_output ${PROJECT_BINARY_DIR}/sound)
set(sound_renderer ${PROJECT_SOURCE_DIR}/tools/render-sound)
set(sound_tools ${sound_renderer} ${sound_sources}/timidity.cfg)

set(sound_files ${sound_output}/effects.stamp)
add_custom_command(
  OUTPUT ${sound_output}/effects.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${sound_output}/effects
  COMMAND ${sound_renderer} effects ${sound_sources}/effects.txt ${sound_output}/effects
  COMMAND ${CMAKE_COMMAND} -E touch ${sound_output}/effects.stamp
  DEPENDS ${sound_sources}/effects.txt ${sound_tools}
  COMMENT "Rendering the sound effects"
  VERBATIM)

file(GLOB scores CONFIGURE_DEPENDS ${sound_sources}/music/*.abc)
foreach(score IN LISTS scores)
  get_filename_component(tune ${score} NAME_WE)
  add_custom_command(
    OUTPUT ${sound_output}/music/${tune}.wav
    COMMAND ${sound_renderer} music ${score} ${sound_output}/music/${tune}.wav
    DEPENDS ${score} ${sound_tools}
    COMMENT "Rendering the tune ${tune}"
    VERBATIM)
  list(APPEND sound_files ${sound_output}/music/${tune}.wav)
endforeach()

add_custom_target(sounds ALL DEPENDS ${sound_files})
