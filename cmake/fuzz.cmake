# libFuzzer targets for the readers of outside input, one for each file of tools/fuzz that ends in _fuzzer.cpp.
# Only the `fuzz` preset asks for them; `ninja -C build/fuzz fuzzers` builds them and the layers that they need.
file(GLOB fuzz_sources CONFIGURE_DEPENDS tools/fuzz/*_fuzzer.cpp)
add_custom_target(fuzzers)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} EXCLUDE_FROM_ALL ${source})
  target_include_directories(${name} PRIVATE tools)
  target_link_libraries(${name} PRIVATE foundation nlohmann_json::nlohmann_json Boost::headers)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_precompile_headers(${name} REUSE_FROM common)
  add_dependencies(fuzzers ${name})
endforeach()
# The settings are read in the app layer, of which the fuzzer needs only this file.
target_sources(settings_fuzzer PRIVATE src/app/settings.cpp)
target_link_libraries(settings_fuzzer PRIVATE CLI11::CLI11)
