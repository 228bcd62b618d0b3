# A committed folder holds what its generator writes, byte for byte (the tests ..._generated_as_kept):
#   cmake -DGENERATOR="<command>|<argument>|..." -DKEPT=<committed folder> -DPATTERN=<glob> -DOUT=<scratch folder>
#         [-DSTDOUT_FILE=<name>] [-DEVERY_KEPT=ON] -DWHAT=<the generator, as the message names it> -P GeneratedAsKept.cmake
# Runs the generator into OUT (@OUT@ in its arguments is OUT; with STDOUT_FILE its output is that file in OUT) and
# fails on every file matching PATTERN that it writes otherwise than KEPT holds, or that it writes and KEPT lacks;
# with EVERY_KEPT, also on a file of KEPT matching PATTERN that it does not write (a folder only the generator
# fills). A change made by hand to a generated file is lost at the generator's next run.
cmake_minimum_required(VERSION 3.25)

foreach(parameter GENERATOR KEPT PATTERN OUT WHAT)
  if(NOT DEFINED ${parameter})
    message(FATAL_ERROR "GeneratedAsKept.cmake: ${parameter} is not given")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
string(REPLACE "|" ";" command "${GENERATOR}")
string(REPLACE "@OUT@" "${OUT}" command "${command}")
if(STDOUT_FILE)
  execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_FILE ${OUT}/${STDOUT_FILE} ERROR_VARIABLE stderr)
else()
  execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE stderr)
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${WHAT} failed (${result}):\n${stderr}")
endif()

file(GLOB kept RELATIVE ${KEPT} ${KEPT}/${PATTERN})
file(GLOB generated RELATIVE ${OUT} ${OUT}/${PATTERN})
if(NOT generated)
  message(FATAL_ERROR "${WHAT} wrote no file of ${PATTERN}")
endif()
file(RELATIVE_PATH shown ${CMAKE_CURRENT_LIST_DIR}/../.. ${KEPT})
if(shown MATCHES "^\\.\\.")
  set(shown ${KEPT})
endif()
set(names ${kept} ${generated})
list(REMOVE_DUPLICATES names)
set(errors "")
foreach(name IN LISTS names)
  if(NOT name IN_LIST generated)
    if(EVERY_KEPT)
      string(APPEND errors "${shown}/${name} is not written by the generator\n")
    endif()
  elseif(NOT name IN_LIST kept)
    string(APPEND errors "the generator writes ${name}, which ${shown}/ does not hold\n")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${KEPT}/${name} ${OUT}/${name} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      # The lines that differ, where diff is there to show them (and the files are text).
      execute_process(COMMAND diff -u --label ${shown}/${name} --label generated/${name} ${KEPT}/${name} ${OUT}/${name}
        OUTPUT_VARIABLE diff ERROR_QUIET)
      string(APPEND errors "${shown}/${name} differs from what the generator writes:\n${diff}\n")
    endif()
  endif()
endforeach()
if(errors)
  message(NOTICE "${errors}")
  message(FATAL_ERROR "The committed ${shown}/ is not what ${WHAT} writes: change the generator and run it, "
    "never the files.")
endif()
list(LENGTH generated count)
message(STATUS "${shown}/: the ${count} files ${WHAT} writes, byte for byte")
