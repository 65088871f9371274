# Runs one driver script in a fresh data directory. A script may name a data fixture to start
# from with a first line "#! data FOLDER" (a folder under tests/data).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^#! data (.+)$")
  file(COPY ${SEED_DIR}/${CMAKE_MATCH_1}/ DESTINATION ${WORK})
endif()
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --data-dir ${WORK} --trace ${WORK}/trace.jsonl
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario failed (exit ${rc}); trace in ${WORK}/trace.jsonl")
endif()
