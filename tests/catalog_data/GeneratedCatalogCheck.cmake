# The committed demo catalog is what its generator writes (test catalog_generated_as_kept):
#   cmake -DPYTHON=python3 -DSOURCE_DIR=<checkout> -DOUT=<scratch folder> -P GeneratedCatalogCheck.cmake
# Runs scripts/catalog/gencatalog.py into OUT and fails on every data/catalog/*.sql that it writes otherwise,
# that it does not write, or that it writes and the checkout lacks: a row added by hand to a generated file
# is lost at the next run of the generator.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/scripts/catalog/gencatalog.py --out ${OUT}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE stderr)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/catalog/gencatalog.py failed (${result}):\n${stderr}")
endif()

file(GLOB kept RELATIVE ${SOURCE_DIR}/data/catalog ${SOURCE_DIR}/data/catalog/*.sql)
file(GLOB generated RELATIVE ${OUT} ${OUT}/*.sql)
set(names ${kept} ${generated})
list(REMOVE_DUPLICATES names)
set(errors "")
foreach(name IN LISTS names)
  if(NOT name IN_LIST generated)
    string(APPEND errors "data/catalog/${name} is not written by the generator\n")
  elseif(NOT name IN_LIST kept)
    string(APPEND errors "the generator writes ${name}, which data/catalog/ does not hold\n")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/data/catalog/${name} ${OUT}/${name}
      RESULT_VARIABLE differs)
    if(differs)
      # The lines that differ, where diff is there to show them.
      execute_process(COMMAND diff -u --label data/catalog/${name} --label generated/${name}
        ${SOURCE_DIR}/data/catalog/${name} ${OUT}/${name} OUTPUT_VARIABLE diff)
      string(APPEND errors "data/catalog/${name} differs from what the generator writes:\n${diff}\n")
    endif()
  endif()
endforeach()
if(errors)
  message(NOTICE "${errors}")
  message(FATAL_ERROR "The committed catalog is not what scripts/catalog/gencatalog.py writes: change the "
    "generator and run it (docs/catalog.md), never the files.")
endif()
list(LENGTH generated count)
message(STATUS "data/catalog/: the ${count} files the generator writes, byte for byte")
