# Plays game levels 1 and 2 headless from a new store with a fixed seed, checks the saved
# game level, the screenshots the script takes on the way, and that a second start on the
# same store comes up and draws its first screen (the level map).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The script's screenshots are named relative to the working folder.
execute_process(COMMAND ${BIN} --headless --check-board --seed 1 --data-dir ${WORK} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
foreach(shot levels_battle.png levels_orders_completed.png levels_map_after_level_1.png levels_map_after_level_2.png)
  if(NOT EXISTS ${WORK}/${shot})
    message(FATAL_ERROR "the script wrote no ${shot}")
  endif()
  file(SIZE ${WORK}/${shot} bytes)
  if(bytes LESS 60000)
    message(FATAL_ERROR "${shot} looks blank: only ${bytes} bytes")
  endif()
endforeach()
# The store commits on quit, into the database or its write-ahead log. The game level
# only rises, so a saved game state at level 3 and none at 4 is where the run ended.
include(${CMAKE_CURRENT_LIST_DIR}/SavedBytes.cmake)
read_saved_bytes(${WORK} db)
string(HEX "{\"Level\":3,\"BoardState\"" level3)
string(HEX "{\"Level\":4,\"BoardState\"" level4)
string(FIND "${db}" "${level3}" at3)
string(FIND "${db}" "${level4}" at4)
if(at3 EQUAL -1 OR NOT at4 EQUAL -1)
  message(FATAL_ERROR "the saved game state is not at game level 3")
endif()

set(restart ${WORK}/restart.png)
execute_process(COMMAND ${BIN} --headless --seed 1 --frames 400 --data-dir ${WORK} --screenshot ${restart}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the restart exited ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS ${restart})
  message(FATAL_ERROR "the restart wrote no screenshot")
endif()
file(SIZE ${restart} bytes)
if(bytes LESS 60000)
  message(FATAL_ERROR "the restart's screenshot looks blank: only ${bytes} bytes")
endif()
