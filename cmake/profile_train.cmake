# Run by the build (cmake -P): the instrumented `orchard` plays each shipped
# level, event-driven and at the headless runner's fixed step. A level that
# does not read (one being edited) is left out of the profile, not the build.
file(REMOVE_RECURSE ${PROFILE_DIR})
file(GLOB levels ${LEVEL_DIR}/*.json)
foreach(level ${levels})
  execute_process(COMMAND ${TRAINER} sim ${level} --games 20 --threads 1 --dt 0 --json
                  OUTPUT_QUIET ERROR_VARIABLE problem RESULT_VARIABLE result)
  if(result EQUAL 0)
    execute_process(COMMAND ${TRAINER} sim ${level} --games 3 --threads 1 --dt 0.0166667 --json
                    OUTPUT_QUIET ERROR_VARIABLE problem RESULT_VARIABLE result)
  endif()
  if(NOT result EQUAL 0)
    message(WARNING "The profile leaves out ${level}: ${problem}")
  endif()
endforeach()
file(TOUCH ${STAMP})
