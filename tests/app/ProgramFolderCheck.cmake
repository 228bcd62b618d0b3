# Configures a clean build folder and checks that the commands that build the program target alone put into
# the program folder everything the program loads at run time: the chart libraries, Qt's German texts, every report template
# and the style file, every database script, and the user guide with its pictures. Nothing is compiled: ninja lists the commands the target
# needs, its whole dependency chain. No command of the build names a database file: a rebuild never touches the
# user's projects in the program folder.
#   cmake -DSOURCE_DIR=<checkout> -DWORK_DIR=<empty folder to use> -P ProgramFolderCheck.cmake
foreach(variable SOURCE_DIR WORK_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G Ninja -DCMAKE_BUILD_TYPE=Release
          -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF
  RESULT_VARIABLE configured OUTPUT_QUIET ERROR_VARIABLE configureErrors)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring a clean build folder failed:\n${configureErrors}")
endif()
find_program(NINJA ninja REQUIRED)
execute_process(
  COMMAND ${NINJA} -C ${WORK_DIR} -t commands quarveltonix
  RESULT_VARIABLE planned OUTPUT_VARIABLE plan ERROR_VARIABLE planErrors)
if(NOT planned EQUAL 0)
  message(FATAL_ERROR "planning the program's build failed:\n${planErrors}")
endif()

set(program ${WORK_DIR}/program)
set(expected ${program}/quarveltonix ${program}/libCurvolux.so ${program}/libTracelumen.so
  ${program}/translations/qtbase_de.qm)
file(GLOB templates ${SOURCE_DIR}/data/reports/*.rpt)
foreach(file IN LISTS templates)
  get_filename_component(name ${file} NAME)
  list(APPEND expected ${program}/${name})
endforeach()
file(GLOB_RECURSE scripts RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/data/schema/*.sql ${SOURCE_DIR}/data/seed/*.sql ${SOURCE_DIR}/data/catalog/*.sql)
foreach(file IN LISTS scripts)
  list(APPEND expected ${program}/${file})
endforeach()
file(GLOB_RECURSE guide RELATIVE ${SOURCE_DIR}/data/help ${SOURCE_DIR}/data/help/*)
foreach(file IN LISTS guide)
  list(APPEND expected ${program}/help/${file})
endforeach()
file(GLOB pictures ${SOURCE_DIR}/docs/pictures/*.png)
foreach(file IN LISTS pictures)
  get_filename_component(name ${file} NAME)
  list(APPEND expected ${program}/help/pictures/${name})
endforeach()

# The projects and the catalog live in the program folder (mech.mdb, systems.mdb, made by the program at its
# first start), so deleting the build folder deletes them, and no build command may ever write them: none of
# the commands of the whole build (the tests and benchmarks are off, as for run.sh) names a database file.
execute_process(
  COMMAND ${NINJA} -C ${WORK_DIR} -t commands
  RESULT_VARIABLE plannedAll OUTPUT_VARIABLE planAll ERROR_VARIABLE planAllErrors)
if(NOT plannedAll EQUAL 0)
  message(FATAL_ERROR "planning the whole build failed:\n${planAllErrors}")
endif()
string(REGEX MATCHALL "[^ \n]*\\.(mdb|MDB|ldb|ini)[ \n]" databaseWrites "${planAll}")
if(databaseWrites)
  file(REMOVE_RECURSE ${WORK_DIR})
  message(FATAL_ERROR "A build command names a database or settings file: ${databaseWrites}")
endif()

# Ninja names outputs inside the build folder relative to it, and the copied files by their full paths.
set(missing)
foreach(file IN LISTS expected)
  file(RELATIVE_PATH relative ${WORK_DIR} ${file})
  string(FIND "${plan}" "${file}" absoluteAt)
  string(FIND "${plan}" " ${relative}" relativeAt)
  if(absoluteAt EQUAL -1 AND relativeAt EQUAL -1)
    list(APPEND missing ${file})
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "Building the program alone leaves out of the program folder:\n  ${lines}")
endif()
list(LENGTH expected count)
message(STATUS "Building the program alone puts all ${count} run-time files into the program folder.")
