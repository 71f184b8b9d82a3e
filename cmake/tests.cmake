include(GoogleTest)

duskrun_sources(support_sources tests/support)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC drive GTest::gmock GTest::gtest nlohmann_json::nlohmann_json Boost::headers)
target_precompile_headers(test_support PRIVATE ${common_headers} <gtest/gtest.h> <gmock/gmock.h>)

# Each folder of tests/ is one program.
file(GLOB test_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM test_folders support scripts)
foreach(folder IN LISTS test_folders)
  duskrun_sources(sources tests/${folder})
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE test_support GTest::gtest_main)
  target_precompile_headers(test_${folder} REUSE_FROM test_support)
  if(TARGET sounds)
    add_dependencies(test_${folder} sounds)
  endif()
  # The kill test starts the driver as a process of its own.
  add_dependencies(test_${folder} duskrun-drive)
  gtest_discover_tests(test_${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 1200)
endforeach()

# The checks that are scripts.
add_test(NAME layers.RefusesUpwardIncludesAndOtherLayersPlatformHeaders COMMAND tests/scripts/check_layers.sh
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME play.HelpAnswersAtOnceWithTheGamesOptions COMMAND tests/scripts/play_help.sh $<TARGET_FILE:duskrun>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# The whole tour, once in each language. It takes minutes, so only the optimised build has it by default.
if(CMAKE_CXX_FLAGS MATCHES "-O2" AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  set(tour_default ON)
else()
  set(tour_default OFF)
endif()
option(DUSKRUN_TOUR_TESTS "Run the whole tour among the tests" ${tour_default})
if(DUSKRUN_TOUR_TESTS)
  foreach(language IN ITEMS en ja)
    add_test(NAME tour.${language} COMMAND tests/scripts/tour.sh $<TARGET_FILE:duskrun-drive> ${language}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(tour.${language} PROPERTIES TIMEOUT 1800)
  endforeach()
endif()
