# Build helpers shared by every area.

find_program(QV_CCACHE ccache)
if(QV_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QV_CCACHE})
endif()

set(QV_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# qv_add_library(name SOURCES ... [DEPS ...]): a static library of one area.
function(qv_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
  target_compile_options(${name} PRIVATE ${QV_WARNINGS})
endfunction()

# qv_add_gtest(name SOURCES ... [DEPS ...]): one GoogleTest executable registered with CTest.
# Window tests need no display: CTest runs every test on Qt's offscreen platform.
function(qv_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} qv_test_main)
  target_compile_options(${name} PRIVATE ${QV_WARNINGS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QV_TEST_DATA_DIR=${PROJECT_SOURCE_DIR}/data;QV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()
