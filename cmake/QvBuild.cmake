# Build helpers shared by every area.

find_program(QV_CCACHE ccache)
if(QV_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QV_CCACHE})
endif()

set(QV_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Linking: lld when it is installed (scripts/install-deps.sh installs it); a Debug test program links in a
# fraction of the default linker's time.
find_program(QV_LLD ld.lld)
if(QV_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Debug information: line tables only (backtraces with files and lines), unless a debugger session needs
# variables and types: configure with -DQV_FULL_DEBUG_INFO=ON.
option(QV_FULL_DEBUG_INFO "Full debug information in Debug builds" OFF)
if(NOT QV_FULL_DEBUG_INFO)
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
  # The test programs and their helpers go without: a failing check names its file and line itself, and
  # their objects compile 10-15 % faster. The libraries they test keep their line tables.
  set(QV_TEST_DEBUG_OPTIONS -g0)
endif()

# Area libraries are shared in Debug builds and static otherwise (the program folder, ./run.sh, the
# benchmarks). Shared, an edit in one area relinks that area's library alone: a program is not relinked when
# only a shared library it links changed (CMAKE_LINK_DEPENDS_NO_SHARED), where static it relinks every test
# program that links the library. -DQV_SHARED_LIBS=OFF builds a Debug folder static.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(qv_shared_default ON)
else()
  set(qv_shared_default OFF)
endif()
option(QV_SHARED_LIBS "Build the area libraries as shared libraries" ${qv_shared_default})
if(QV_SHARED_LIBS)
  set(QV_LIBRARY_TYPE SHARED)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
else()
  set(QV_LIBRARY_TYPE STATIC)
endif()

# Unity builds: each target's .cpp files compile in batches, so the Qt and GoogleTest headers are parsed
# once per batch instead of once per file. The batch files include the sources by their path in the
# checkout, so every worktree's batch is the same text and the shared compiler cache hits across them.
# A file that must compile alone (it relies on being its own translation unit) sets the source property
# QV_UNITY_ALONE. Configure with -DQV_UNITY_BUILD=OFF to compile file by file.
option(QV_UNITY_BUILD "Compile each target's sources in batches" ON)
set(QV_UNITY_BATCH 8 CACHE STRING "Number of .cpp files in one unity batch")

function(qv_unity target)
  if(NOT QV_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batched)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    get_source_file_property(alone ${source} QV_UNITY_ALONE)
    if(relative MATCHES "^\\.\\./" OR alone)
      continue()
    endif()
    list(APPEND batched ${path})
  endforeach()
  list(LENGTH batched count)
  get_target_property(automoc ${target} AUTOMOC)
  if(count EQUAL 0 OR (count EQUAL 1 AND NOT automoc))
    return()
  endif()
  set(index 0)
  set(content "")
  set(in_batch 0)
  set(batch_files)
  foreach(path IN LISTS batched)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL QV_UNITY_BATCH)
      list(APPEND batch_files ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unity_${index}.cpp)
      file(CONFIGURE OUTPUT ${target}_unity/unity_${index}.cpp CONTENT "${content}" @ONLY)
      math(EXPR index "${index} + 1")
      set(content "")
      set(in_batch 0)
    endif()
  endforeach()
  # The meta-object code joins the last batch instead of being one more translation unit that parses the
  # same headers again.
  if(automoc)
    string(APPEND content "#include \"../${target}_autogen/mocs_compilation.cpp\"\n")
    set(in_batch 1)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES HEADER_FILE_ONLY ON)
  endif()
  if(in_batch GREATER 0)
    list(APPEND batch_files ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unity_${index}.cpp)
    file(CONFIGURE OUTPUT ${target}_unity/unity_${index}.cpp CONTENT "${content}" @ONLY)
  endif()
  set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batch_files})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# Precompiled headers: with Clang, three small ones (cmake/pch: engine, window, test) are compiled once
# each and reused by every target of that kind; Clang reads a precompiled header lazily, so a batch pays
# only for the declarations it uses. GCC loads the whole file into every compiler run, which costs more than
# it saves, so GCC builds go without. Every file still includes what it uses: -DQV_PCH=OFF builds without.
option(QV_PCH "Reuse precompiled headers of the common Qt and standard headers (Clang only)" ON)
if(QV_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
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
    # Without the time stamp, so the compiler cache recognises the header in the next build folder.
    target_compile_options(qv_pch_${kind} PRIVATE ${QV_WARNINGS} -Xclang -fno-pch-timestamp)
    if(kind STREQUAL "test")
      target_compile_options(qv_pch_${kind} PRIVATE ${QV_TEST_DEBUG_OPTIONS})
    endif()
    # Named from the checkout's root, so the file CMake generates to include it is the same in every checkout.
    target_include_directories(qv_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR})
    target_precompile_headers(qv_pch_${kind} PRIVATE "\"cmake/pch/${kind}.h\"")
    if(QV_CCACHE)
      set_target_properties(qv_pch_${kind} PROPERTIES CXX_COMPILER_LAUNCHER
        "sh;${PROJECT_SOURCE_DIR}/cmake/pch_compile.sh;${PROJECT_SOURCE_DIR};${PROJECT_BINARY_DIR};${QV_CCACHE}")
    endif()
  endforeach()
endfunction()

# A target compiled with other options than its kind's host (hidden symbols, like the chart core) builds
# without: Clang refuses a precompiled header made with different options.
function(qv_use_pch target kind)
  if(kind STREQUAL "test")
    target_compile_options(${target} PRIVATE ${QV_TEST_DEBUG_OPTIONS})
  endif()
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  if(QV_USE_PCH AND NOT visibility)
    # The header goes in by -include-pch alone: REUSE_FROM also names its include file by an absolute path
    # behind -Xclang, which the compiler cache does not make relative, so no checkout would hit another's
    # entries. Every object of the target waits for the header (once the target has all its sources).
    set(pch ${PROJECT_BINARY_DIR}/CMakeFiles/qv_pch_${kind}.dir/cmake_pch.hxx.pch)
    target_compile_options(${target} PRIVATE -Winvalid-pch "SHELL:-Xclang -include-pch -Xclang ${pch}")
    cmake_language(EVAL CODE "cmake_language(DEFER CALL qv_objects_wait_for [[${target}]] [[${pch}]])")
  endif()
endfunction()

function(qv_objects_wait_for target file)
  get_target_property(sources ${target} SOURCES)
  get_target_property(directory ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|cxx)$")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${directory})
      set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${file})
    endif()
  endforeach()
endfunction()

# Qt's meta-object compiler runs without the include paths (cmake/moc_without_includes.sh says why): a
# script in the build folder hands it to that script with the path of Qt's moc.
function(qv_moc_without_includes target)
  get_property(wrapper GLOBAL PROPERTY QV_MOC_WRAPPER)
  if(NOT wrapper)
    get_target_property(moc Qt6::moc LOCATION)
    set(wrapper ${CMAKE_BINARY_DIR}/moc_without_includes)
    file(CONFIGURE OUTPUT ${wrapper}
      CONTENT "#!/bin/sh\nexec sh \"${PROJECT_SOURCE_DIR}/cmake/moc_without_includes.sh\" \"${moc}\" \"$@\"\n")
    file(CHMOD ${wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
      WORLD_EXECUTE)
    set_property(GLOBAL PROPERTY QV_MOC_WRAPPER ${wrapper})
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
endfunction()

# Qt's meta-object compiler runs only for targets that declare Q_OBJECT (or Q_GADGET, Q_NAMESPACE) in a
# listed header or in the header beside a listed .cpp; the others skip the generator step. A target whose
# only such header is found some other way sets AUTOMOC ON itself.
function(qv_automoc target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(candidates)
    if(path MATCHES "\\.h$")
      list(APPEND candidates ${path})
    elseif(path MATCHES "\\.cpp$")
      list(APPEND candidates ${path})
      string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
      list(APPEND candidates ${header})
    endif()
    foreach(candidate IN LISTS candidates)
      if(EXISTS ${candidate})
        file(STRINGS ${candidate} declares REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(declares)
          set_target_properties(${target} PROPERTIES AUTOMOC ON)
          qv_moc_without_includes(${target})
          return()
        endif()
      endif()
    endforeach()
  endforeach()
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
  target_compile_options(${name} PRIVATE ${QV_WARNINGS})
  qv_use_pch(${name} ${kind})
  qv_automoc(${name})
  qv_unity(${name})
endfunction()

function(qv_add_engine_library name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${QV_LIBRARY_TYPE} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPS})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE Qt6::Gui)
    set_target_properties(${name} PROPERTIES QV_GUI ON)
  endif()
  qv_layer_library(${name} engine)
endfunction()

function(qv_add_window_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${QV_LIBRARY_TYPE} ${ARG_SOURCES})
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
      if(source MATCHES "\\.(cpp|h)$" AND NOT source MATCHES "_unity/unity_")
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
  target_compile_options(${name} PRIVATE ${QV_WARNINGS})
  qv_use_pch(${name} test)
  qv_automoc(${name})
  qv_unity(${name})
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
