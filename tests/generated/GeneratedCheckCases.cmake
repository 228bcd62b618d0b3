# The cases of GeneratedAsKept.cmake (test generated_check_finds_every_difference), on the unit seed's generator:
#   cmake -DPYTHON=python3 -DSOURCE_DIR=<checkout> -DCHECK=<GeneratedAsKept.cmake> -DWORK=<scratch> -P ...
cmake_minimum_required(VERSION 3.25)

set(failures "")
set(units_generator "${PYTHON}|${SOURCE_DIR}/scripts/units/genunits.py")
# check_case(NAME EXPECTED_RESULT TEXT [GENERATOR command|argument|... [STDOUT_FILE name]] [NOT_EVERY_KEPT]): the
# check on the kept folder WORK/NAME, by the unit seed's generator (its output kept as units.sql) unless another is
# given; EXPECTED_RESULT 0 passes, 1 fails with TEXT in its output.
function(check_case name expected text)
  cmake_parse_arguments(ARG "NOT_EVERY_KEPT" "GENERATOR;STDOUT_FILE" "" ${ARGN})
  set(generator -DGENERATOR=${units_generator} -DSTDOUT_FILE=units.sql)
  if(ARG_GENERATOR)
    set(generator "-DGENERATOR=${ARG_GENERATOR}" -DSTDOUT_FILE=${ARG_STDOUT_FILE})
  endif()
  set(every_kept ON)
  if(ARG_NOT_EVERY_KEPT)
    set(every_kept OFF)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${generator} -DKEPT=${WORK}/${name} -DPATTERN=*.sql
                          -DOUT=${WORK}/${name}-out -DWHAT=genunits.py -DEVERY_KEPT=${every_kept} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(ok FALSE)
  if(expected EQUAL 0)
    if(result EQUAL 0)
      set(ok TRUE)
    endif()
  elseif(NOT result EQUAL 0)
    string(FIND "${output}" "${text}" at)
    if(at GREATER -1)
      set(ok TRUE)
    endif()
  endif()
  if(NOT ok)
    set(failures "${failures}${name}: result ${result}, expected ${expected} with \"${text}\":\n${output}\n"
      PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(READ ${SOURCE_DIR}/data/seed/units.sql units)
foreach(name same changed extra line-ends failing writes-nothing stale)
  file(MAKE_DIRECTORY ${WORK}/${name})
  file(WRITE ${WORK}/${name}/units.sql "${units}")
endforeach()
file(APPEND ${WORK}/changed/units.sql "-- a line added by hand\n")
file(WRITE ${WORK}/extra/by-hand.sql "SELECT 1;\n")
file(MAKE_DIRECTORY ${WORK}/missing)
# The same lines with the line ends of another system.
string(REPLACE "\n" "\r\n" units_crlf "${units}")
file(WRITE ${WORK}/line-ends/units.sql "${units_crlf}")
# A file the generator wrote at an earlier run, left in the scratch folder: the check judges this run's files.
file(WRITE ${WORK}/stale/retired.sql "SELECT 2;\n")
file(MAKE_DIRECTORY ${WORK}/stale-out)
file(WRITE ${WORK}/stale-out/retired.sql "SELECT 2;\n")

check_case(same 0 "")
check_case(changed 1 "units.sql differs from what the generator writes")
check_case(extra 1 "by-hand.sql is not written by the generator")
check_case(missing 1 "the generator writes units.sql, which")
check_case(line-ends 1 "units.sql differs from what the generator writes")
check_case(stale 1 "retired.sql is not written by the generator")
# A generator that writes every file right and then fails.
check_case(failing 1 "genunits.py failed (3)"
  GENERATOR "sh|-c|\"$0\" \"$1\" && exit 3|${PYTHON}|${SOURCE_DIR}/scripts/units/genunits.py" STDOUT_FILE units.sql)
# A generator that writes nothing, where the kept folder may hold files the generator does not write.
check_case(writes-nothing 1 "genunits.py wrote no file of *.sql" GENERATOR "${PYTHON}|-c|pass" NOT_EVERY_KEPT)
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "The check passes a kept copy and fails each difference")
