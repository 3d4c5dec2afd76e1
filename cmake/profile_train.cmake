# Run by the build (cmake -P): the instrumented `orchard` plays every shipped
# level, event-driven and at the headless runner's fixed step.
file(REMOVE_RECURSE ${PROFILE_DIR})
file(GLOB levels ${LEVEL_DIR}/*.json)
execute_process(COMMAND ${TRAINER} sim ${levels} --games 40 --threads 1 --json
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TRAINER} sim ${levels} --games 8 --threads 1 --dt 0.0166667 --json
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(TOUCH ${STAMP})
