# cmake -DREADELF=<readelf> -DPROGRAM=<file> -DUNWANTED=<library name start>
#   -P check_not_needed.cmake
# Fails when the dynamic section of PROGRAM names a library that starts with
# UNWANTED: a dependency that must come at run time only, never at start.
execute_process(COMMAND ${READELF} -d ${PROGRAM}
  OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${PROGRAM} failed")
endif()
if(dynamic MATCHES "\\(NEEDED\\)[^\n]*\\[(${UNWANTED}[^]\n]*)\\]")
  message(FATAL_ERROR "${PROGRAM} needs ${CMAKE_MATCH_1}: it must load that at run time only")
endif()
