# The cases of GeneratedAsKept.cmake (test generated_check_finds_every_difference), on the unit seed's generator:
#   cmake -DPYTHON=python3 -DSOURCE_DIR=<checkout> -DCHECK=<GeneratedAsKept.cmake> -DWORK=<scratch> -P ...
cmake_minimum_required(VERSION 3.25)

set(failures "")
# check_case(NAME EXPECTED_RESULT TEXT): the check on the kept folder WORK/NAME; EXPECTED_RESULT 0 passes, 1 fails
# with TEXT in its output.
function(check_case name expected text)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DGENERATOR=${PYTHON}|${SOURCE_DIR}/scripts/units/genunits.py"
                          -DSTDOUT_FILE=units.sql -DKEPT=${WORK}/${name} -DPATTERN=*.sql -DOUT=${WORK}/${name}-out
                          -DWHAT=genunits.py -DEVERY_KEPT=ON -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected EQUAL 0)
    set(ok FALSE)
    if(result EQUAL 0)
      set(ok TRUE)
    endif()
  else()
    set(ok FALSE)
    if(NOT result EQUAL 0)
      string(FIND "${output}" "${text}" at)
      if(at GREATER -1)
        set(ok TRUE)
      endif()
    endif()
  endif()
  if(NOT ok)
    set(failures "${failures}${name}: result ${result}, expected ${expected} with \"${text}\":\n${output}\n"
      PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(READ ${SOURCE_DIR}/data/seed/units.sql units)
foreach(name same changed extra)
  file(MAKE_DIRECTORY ${WORK}/${name})
  file(WRITE ${WORK}/${name}/units.sql "${units}")
endforeach()
file(APPEND ${WORK}/changed/units.sql "-- a line added by hand\n")
file(WRITE ${WORK}/extra/by-hand.sql "SELECT 1;\n")
file(MAKE_DIRECTORY ${WORK}/missing)

check_case(same 0 "")
check_case(changed 1 "units.sql differs from what the generator writes")
check_case(extra 1 "by-hand.sql is not written by the generator")
check_case(missing 1 "the generator writes units.sql, which")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "The check passes a kept copy and fails each difference")
