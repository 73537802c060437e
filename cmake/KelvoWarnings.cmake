# Warnings as errors for the project's own code; third-party code keeps its own flags.
function(kelvo_strict target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX /permissive- /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
      -Wsign-conversion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Werror)
  endif()
endfunction()

# One test executable per folder below tests/<kind>/ (or the folder itself), globbed so that
# adding a test file needs no edit here.
function(kelvo_test_folder kind folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  get_filename_component(area ${folder} NAME)
  set(target ${kind}_${area})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  kelvo_strict(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Every case is a ctest test of its own, so a failure names its case. Under Wine the cases are
  # listed when the tests run, inside the test session's prefix and display.
  include(GoogleTest)
  if(CMAKE_CROSSCOMPILING)
    set(discovery PRE_TEST)
  else()
    set(discovery POST_BUILD)
  endif()
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    TEST_PREFIX "${target}." DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES DISCOVERY_MODE ${discovery})
endfunction()
