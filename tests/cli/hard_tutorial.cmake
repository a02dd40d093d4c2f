# A new player plays the guided first minutes by doing only what the hand shows, in two
# runs over one store: the game is closed while the first-order step shows, and the next
# start points back to it. Checks the saved step index after each run and the screenshots.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/SavedBytes.cmake)

function(play script)
  execute_process(COMMAND ${BIN} --headless --check-board --seed 1 --clock 2030-06-01T08:00:00 --data-dir ${WORK}
                          --script ${script}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dustlantern exited ${rc} on ${script}\n${out}\n${err}")
  endif()
endfunction()

function(expect_index index)
  read_saved_bytes(${WORK} db)
  string(HEX "\"CurrentTutorialIndex\":${index}," wanted)
  string(FIND "${db}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the saved game does not hold tutorial step ${index}")
  endif()
endfunction()

play(${SCRIPTS}/hard_tutorial_a.txt)
# The greeting and the generator step are done; the first order was shown, not claimed.
expect_index(2)
play(${SCRIPTS}/hard_tutorial_b.txt)
expect_index(4)
read_saved_bytes(${WORK} db)
string(HEX "\"_completed\":true,\"_taskId\":\"task_1_1\"" claimed)
string(FIND "${db}" "${claimed}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the saved game does not show task_1_1 claimed")
endif()
foreach(shot tutorial_0_greeting tutorial_1_generator tutorial_2_merge tutorial_map_resume tutorial_3_order tutorial_4_web
             tutorial_5_done)
  if(NOT EXISTS ${WORK}/${shot}.png)
    message(FATAL_ERROR "no screenshot ${shot}.png in ${WORK}")
  endif()
endforeach()
