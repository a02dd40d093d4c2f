# The simulator's --save-to: after levels 1 to 3 its store, written as DIR/progress.db, is a
# save the game opens at the start of level 4, the board on screen the one saved (checked by
# --check-board after every line); a second run does not write over that save.
# -DSIM=simulator -DGAME=the game -DWORK=scratch dir
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SIM} --levels 1-3 --seed 1 --quiet --save-to ${WORK}/save
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/save/progress.db)
  message(FATAL_ERROR "expected a save and exit status 0, got ${rc}\n${out}${err}")
endif()
if(NOT err MATCHES "--data-dir ${WORK}/save --clock ([0-9T:-]+)")
  message(FATAL_ERROR "the simulator did not say how to start the game on its save:\n${err}")
endif()
set(clock ${CMAKE_MATCH_1})

file(WRITE ${WORK}/open_level.txt "wait until @level-map-start 6\nwait 1\ntap @level-map-start\nwait until @board 6\nwait 2\n")
execute_process(COMMAND ${GAME} --headless --skip-tutorial --check-board --seed 1 --clock ${clock} --data-dir ${WORK}/save
                        --script ${WORK}/open_level.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game did not play on the simulator's save (${rc})\n${out}${err}")
endif()
file(STRINGS ${WORK}/save/analytics.jsonl started REGEX "\"GameLevelStarted\"")
list(LENGTH started count)
if(NOT count EQUAL 1 OR NOT started MATCHES "\"data\":{\"level\":4}")
  message(FATAL_ERROR "the game did not open level 4 (and only it): ${started}")
endif()

# A save already there stays as it is.
file(SHA256 ${WORK}/save/progress.db before_hash)
execute_process(COMMAND ${SIM} --levels 1-1 --seed 2 --quiet --save-to ${WORK}/save
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(SHA256 ${WORK}/save/progress.db after_hash)
if(NOT rc EQUAL 2 OR NOT err MATCHES "progress.db exists already" OR NOT before_hash STREQUAL after_hash)
  message(FATAL_ERROR "expected exit status 2 naming the save and the save unchanged, got ${rc}\n${err}")
endif()
