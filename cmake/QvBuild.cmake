# Build helpers shared by every area. The speed settings of the scripts' builds (Clang, lld, the compiler
# cache) are CMake's own variables, given in CMakePresets.json; a plain build takes the defaults below.

# The compile options of every target: the warnings and the debug information, set here once on the interface
# library qv_build_options, which every target of the build links (link_libraries: the libraries, the program,
# the tests, the benchmarks and the precompiled-header hosts alike, so a precompiled header is made with the
# options of the targets that use it). CI counts the warnings of its builds and fails on any
# (scripts/warnings-check.sh): a warning is mended, or, where it is a known false alarm of one compiler,
# switched off for that compiler below with the reason.
add_library(qv_build_options INTERFACE)
target_compile_options(qv_build_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter
  # GCC (12 at least) warns about the members a designated initializer leaves to their default member
  # initializers, which is what C++20's designated initializers are for; Clang warns only where a braced list
  # without designators falls short.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-missing-field-initializers>
  # GCC warns when a class outside the file being compiled derives from a type of an anonymous namespace, which
  # is meant for headers; a unity build includes the sources into one file, so every test fixture in an
  # anonymous namespace would trip it.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>>:-Wno-subobject-linkage>
  # GCC 12 warns of overlapping copies inside std::string's own code when it inlines a concatenation at -O2 and
  # above (GCC's bug 105651, mended in GCC 13).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
  # GCC takes the value of an empty std::optional for read when it inlines a copy or conversion of one at -O2 and
  # above (GCC's bug 80635 and its kin); Clang's flow analysis does not, and its -Wuninitialized stays on.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

# Debug information: line tables only (backtraces with files and lines), unless a debugger session needs
# variables and types: configure with -DQV_FULL_DEBUG_INFO=ON. The test programs and their helpers (the targets
# whose property QV_TEST_CODE is set, by qv_use_pch(... test)) go without: a failing check names its file and line
# itself, and their objects compile 10-15 % faster. The libraries they test keep their line tables. The option
# comes after CMake's -g of Debug builds, and the last -g option counts.
option(QV_FULL_DEBUG_INFO "Full debug information in Debug builds" OFF)
if(NOT QV_FULL_DEBUG_INFO)
  target_compile_options(qv_build_options INTERFACE
    $<$<CONFIG:Debug>:$<IF:$<BOOL:$<TARGET_PROPERTY:QV_TEST_CODE>>,-g0,-g1>>)
endif()
# The test programs' own code is not optimised in any build type (-O0 after CMake's -O3 of Release builds; the last
# -O option counts): what they test is the libraries', compiled at the build's level, and GCC compiled their objects
# in about half the time (the plain Release build's test objects 884 s of processor time at -O3).
target_compile_options(qv_build_options INTERFACE $<$<BOOL:$<TARGET_PROPERTY:QV_TEST_CODE>>:-O0>)
link_libraries(qv_build_options)

# The area libraries follow BUILD_SHARED_LIBS (static unless it is set; the test preset builds them shared).
# Shared, an edit in one area relinks that area's library alone: a program is not relinked when only a shared
# library it links changed.
if(BUILD_SHARED_LIBS)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
endif()

# Unity builds: each target's .cpp files compile in CMake's batches of 8 (CMAKE_UNITY_BUILD_BATCH_SIZE), so
# the Qt and GoogleTest headers are parsed once per batch instead of once per file. A file that must compile
# alone sets SKIP_UNITY_BUILD_INCLUSION; -DCMAKE_UNITY_BUILD=OFF compiles file by file.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()

# Precompiled headers: with Clang, three small ones (cmake/pch: engine, window, test) are compiled once each
# and reused by every target of that kind (REUSE_FROM); Clang reads a precompiled header lazily, so a batch
# pays only for the declarations it uses. GCC loads the whole file into every compiler run, which costs more
# than it saves, so GCC builds go without. Every file still includes what it uses:
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  set(QV_USE_PCH ON)
else()
  set(QV_USE_PCH OFF)
endif()

# qv_add_pch_hosts(): the three hosts; called once, after Qt (and GoogleTest for the tests) are found.
function(qv_add_pch_hosts)
  if(NOT QV_USE_PCH)
    return()
  endif()
  set(kinds engine window)
  set(engine_links Qt6::Core)
  set(window_links Qt6::Widgets)
  if(QV_BUILD_TESTS)
    list(APPEND kinds test)
    set(test_links Qt6::Widgets GTest::gtest)
  endif()
  foreach(kind IN LISTS kinds)
    add_library(qv_pch_${kind} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/anchor.cpp)
    target_link_libraries(qv_pch_${kind} PRIVATE ${${kind}_links})
    # Without the time stamp, so that a compiler cache can take the objects compiled with the header.
    target_compile_options(qv_pch_${kind} PRIVATE -Xclang -fno-pch-timestamp)
    if(kind STREQUAL "test")
      set_target_properties(qv_pch_${kind} PROPERTIES QV_TEST_CODE ON)
    endif()
    target_precompile_headers(qv_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${kind}.h)
    # The header itself never comes from a compiler cache: Clang records the absolute paths of the files it
    # read, and a header cached by another checkout would name that checkout's files.
    set_target_properties(qv_pch_${kind} PROPERTIES CXX_COMPILER_LAUNCHER "" UNITY_BUILD OFF)
  endforeach()
endfunction()

# qv_use_pch(target kind): the target compiles with the precompiled header of its kind. A target compiled with
# other options than its kind's host (hidden symbols, like the chart core) builds without: Clang refuses a
# precompiled header made with different options.
function(qv_use_pch target kind)
  if(kind STREQUAL "test")
    set_target_properties(${target} PROPERTIES QV_TEST_CODE ON)
  endif()
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  if(QV_USE_PCH AND NOT visibility)
    target_precompile_headers(${target} REUSE_FROM qv_pch_${kind})
  endif()
endfunction()

# Libraries come in two kinds, and each belongs to the layer of its folder (docs/ARCHITECTURE.md, "Layers",
# is the table the layer check reads):
# qv_add_engine_library(name SOURCES ... [DEPS ...] [GUI]): code below the windows (databases,
#   calculations, report engine). It links Qt Core only (GUI: also Qt Gui privately, for its services that
#   need no window: reading pictures, opening a document in the desktop's program) and only engine libraries; what it must tell the user goes through platform/ui/Dialogs.h, ErrorReport or
#   ShowTextMessage, whose window versions the program installs at start.
# qv_add_window_library(name SOURCES ... [DEPS ...]): windows and what only windows use; links Qt Widgets.
# qv_add_library is the window kind under its older name.
function(qv_layer_library name kind)
  set_property(GLOBAL APPEND PROPERTY QV_LAYER_LIBRARIES ${name})
  set_target_properties(${name} PROPERTIES QV_KIND ${kind})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  qv_use_pch(${name} ${kind})
endfunction()

function(qv_add_engine_library name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPS})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE Qt6::Gui)
    set_target_properties(${name} PROPERTIES QV_GUI ON)
  endif()
  qv_layer_library(${name} engine)
endfunction()

function(qv_add_window_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
  qv_layer_library(${name} window)
endfunction()

function(qv_add_library name)
  qv_add_window_library(${name} ${ARGN})
endfunction()

# The layer check: after every area has been added, writes what it needs to know about each library
# (kind, folder, sources, the libraries it links) for the test layer_check, which reads the layer table
# of docs/ARCHITECTURE.md and the sources' includes each time it runs.
function(qv_write_layer_manifest)
  get_property(libraries GLOBAL PROPERTY QV_LAYER_LIBRARIES)
  get_target_property(qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(manifest "set(QV_LIBRARIES ${libraries})\nset(QV_QT_INCLUDE_DIRS ${qt_includes})\n")
  foreach(library IN LISTS libraries)
    get_target_property(kind ${library} QV_KIND)
    get_target_property(gui ${library} QV_GUI)
    get_target_property(dir ${library} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    get_target_property(sources ${library} SOURCES)
    set(files)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.(cpp|h)$")
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
        list(APPEND files ${relative})
      endif()
    endforeach()
    get_target_property(links ${library} LINK_LIBRARIES)
    set(deps)
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^[A-Za-z0-9_:]+$")
        list(APPEND deps ${link})
      endif()
    endforeach()
    string(APPEND manifest "set(QV_${library}_KIND ${kind})\nset(QV_${library}_GUI ${gui})\n"
      "set(QV_${library}_FOLDER \"${folder}\")\nset(QV_${library}_SOURCES ${files})\nset(QV_${library}_DEPS ${deps})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers/manifest.cmake CONTENT "${manifest}" @ONLY)
  # Where each library's archive is built: the check reads the functions the window libraries define.
  set(archives "")
  foreach(library IN LISTS libraries)
    string(APPEND archives "set(QV_${library}_ARCHIVE \"$<TARGET_FILE:${library}>\")\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers/archives.cmake CONTENT "${archives}")
  if(QV_BUILD_TESTS)
    add_test(NAME layer_check COMMAND ${CMAKE_COMMAND}
      -DQV_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DQV_MANIFEST=${CMAKE_BINARY_DIR}/layers/manifest.cmake
      -P ${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake)
  endif()
endfunction()

# qv_add_header_check(): the target header_check (not part of "all") compiles alone each header of an area library
# that no source compiles first, in a source of its own that includes nothing else, with the library's include
# folders and the libraries it links: a header that uses what it does not include fails there, where a source that
# happens to include the missing header first would hide it. A header whose source of the same name includes it
# first (the file's own header comes first, .clang-format) is compiled alone by that source, file by file: built in
# the file-by-file preset's folder, as CI does, every header of the program is compiled alone once.
function(qv_add_header_check)
  get_property(libraries GLOBAL PROPERTY QV_LAYER_LIBRARIES)
  add_custom_target(header_check)
  foreach(library IN LISTS libraries)
    get_target_property(dir ${library} SOURCE_DIR)
    get_target_property(sources ${library} SOURCES)
    get_target_property(links ${library} LINK_LIBRARIES)
    set(checks)
    set(paths)
    foreach(source IN LISTS sources)
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
      list(APPEND paths ${path})
    endforeach()
    foreach(path IN LISTS paths)
      if(path MATCHES "\\.h$")
        file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR} ${path})
        string(REGEX REPLACE "\\.h$" ".cpp" own ${path})
        if(own IN_LIST paths)
          file(STRINGS ${own} first REGEX "^#include " LIMIT_COUNT 1)
          get_filename_component(name ${header} NAME)
          if(first MATCHES "^#include \"(${header}|${name})\"")
            continue()
          endif()
        endif()
        string(MAKE_C_IDENTIFIER ${header} name)
        set(check ${CMAKE_BINARY_DIR}/header_check/${name}.cpp)
        file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
        list(APPEND checks ${check})
      endif()
    endforeach()
    if(checks)
      # The include folders and definitions of the library and of what it links, taken without linking: the
      # check need not wait for any library to be built.
      add_library(${library}_header_check OBJECT EXCLUDE_FROM_ALL ${checks})
      target_include_directories(${library}_header_check PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
      target_compile_definitions(${library}_header_check PRIVATE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
      foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(TARGET ${link})
          # System folders, so that Qt's headers reached through an area library's links warn as little as
          # through a link; the check is for errors (the builds themselves report the warnings).
          target_include_directories(${library}_header_check SYSTEM PRIVATE
            $<TARGET_PROPERTY:${link},INTERFACE_INCLUDE_DIRECTORIES>)
          target_compile_definitions(${library}_header_check PRIVATE
            $<TARGET_PROPERTY:${link},INTERFACE_COMPILE_DEFINITIONS>)
        endif()
      endforeach()
      set_target_properties(${library}_header_check PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
      # With the library's precompiled header (the standard library and Qt), as cheap as it gets: a header that
      # lacks one of the project's headers still fails. Without (-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, GCC) the
      # check finds a missing standard or Qt header too, at about five times the time.
      get_target_property(kind ${library} QV_KIND)
      get_target_property(visibility ${library} CXX_VISIBILITY_PRESET)
      if(NOT visibility)
        qv_use_pch(${library}_header_check ${kind})
      endif()
      add_dependencies(header_check ${library}_header_check)
    endif()
  endforeach()
endfunction()

# The tests' temporary files (their program folders, databases and settings) lie in memory where the system
# has a tmpfs of some size at /dev/shm: every database write is synced, and on a disk many tests spent much
# of their time waiting for those syncs. -DQV_TEST_TMPDIR= leaves the tests the system's temporary folder.
if(NOT DEFINED QV_TEST_TMPDIR)
  set(qv_test_tmpdir "")
  if(IS_DIRECTORY /dev/shm)
    execute_process(COMMAND df -Pk /dev/shm OUTPUT_VARIABLE qv_shm ERROR_QUIET RESULT_VARIABLE qv_shm_failed)
    if(NOT qv_shm_failed AND qv_shm MATCHES "\n[^ ]+ +[0-9]+ +[0-9]+ +([0-9]+)")
      if(CMAKE_MATCH_1 GREATER 2097152) # 2 GiB free: many tests run at once
        set(qv_test_tmpdir /dev/shm)
      endif()
    endif()
  endif()
  set(QV_TEST_TMPDIR "${qv_test_tmpdir}" CACHE PATH "Folder for the tests' temporary files (empty: the system's)")
endif()

# How long a test may run before CTest counts it as hung. The tests wait on conditions, never for a fixed
# time, but a machine loaded to several times its cores stretches a test of one minute past five: the bound
# only has to end a test that hangs.
set(QV_TEST_TIMEOUT 1800)

# qv_add_test_shards(name [SHARDS n] [SIDE_BY_SIDE k] COMMAND ... [ENVIRONMENT ...] [PROPERTIES ...]): a
# GoogleTest program as n CTest tests <name>_<i>of<n>, each running every n-th case (GoogleTest's
# GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX), so that CTest runs the parts of a long test side by side; one
# test <name> without SHARDS. SIDE_BY_SIDE: each of those tests runs as k processes at once, each with every
# k-th of its cases (tests/support/side_by_side.sh), for a test that mostly waits: one CTest slot then holds
# k waits instead of one. Every case still runs, in one of the parts.
function(qv_add_test_shards name)
  cmake_parse_arguments(ARG "" "SHARDS;SIDE_BY_SIDE" "COMMAND;ENVIRONMENT;PROPERTIES" ${ARGN})
  if(ARG_SIDE_BY_SIDE GREATER 1)
    set(ARG_COMMAND sh ${PROJECT_SOURCE_DIR}/tests/support/side_by_side.sh ${ARG_SIDE_BY_SIDE} ${ARG_COMMAND})
  endif()
  if(QV_TEST_TMPDIR)
    list(PREPEND ARG_ENVIRONMENT TMPDIR=${QV_TEST_TMPDIR})
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" ${ARG_PROPERTIES})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR part "${index} + 1")
    set(test ${name}_${part}of${ARG_SHARDS})
    add_test(NAME ${test} COMMAND ${ARG_COMMAND})
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "${ARG_ENVIRONMENT};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}" ${ARG_PROPERTIES})
  endforeach()
endfunction()

# qv_add_gtest(name SOURCES ... [DEPS ...] [SHARDS n] [SIDE_BY_SIDE k] [ENVIRONMENT ...] [PROPERTIES ...]): one
# GoogleTest executable registered with CTest (in n parts with SHARDS, k processes each with SIDE_BY_SIDE:
# qv_add_test_shards); ENVIRONMENT adds to or overrides the variables below, PROPERTIES are CTest's. A test
# of several seconds gives its COST (about its seconds): CTest starts the costliest first, and a new build
# folder has no times of earlier runs to go by, so a long test started last would hold up the end alone.
# Window tests need no display: CTest runs every test on Qt's offscreen platform.
# XVFB: the test runs on the xcb platform on an X server of its own (tests/support/x_display.sh: a real X
# server, no window manager), for what the offscreen platform cannot show (activation, the close box);
# TEST_NAME names it in CTest.
function(qv_add_gtest name)
  cmake_parse_arguments(ARG "XVFB" "TEST_NAME;SHARDS;SIDE_BY_SIDE" "SOURCES;DEPS;ENVIRONMENT;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} qv_test_main)
  qv_use_pch(${name} test)
  set(test_name ${name})
  if(ARG_TEST_NAME)
    set(test_name ${ARG_TEST_NAME})
  endif()
  set(properties TIMEOUT ${QV_TEST_TIMEOUT} ${ARG_PROPERTIES})
  if(ARG_XVFB)
    set(command sh ${PROJECT_SOURCE_DIR}/tests/support/x_display.sh $<TARGET_FILE:${name}>)
    set(platform xcb)
    list(APPEND properties SKIP_RETURN_CODE 77)
  else()
    set(command ${name})
    set(platform offscreen)
  endif()
  qv_add_test_shards(${test_name} SHARDS "${ARG_SHARDS}" SIDE_BY_SIDE "${ARG_SIDE_BY_SIDE}" COMMAND ${command}
    ENVIRONMENT QT_QPA_PLATFORM=${platform} QV_TEST_DATA_DIR=${PROJECT_SOURCE_DIR}/data QV_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                ${ARG_ENVIRONMENT}
    PROPERTIES ${properties})
endfunction()
