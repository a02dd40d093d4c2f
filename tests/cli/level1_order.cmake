# Plays the first-order script headless from a new store and checks what it leaves
# behind: a screenshot, and a saved game whose first order is claimed.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${BIN} --headless --check-board --data-dir ${WORK} --script ${SCRIPT} --screenshot ${WORK}/level1_order.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS ${WORK}/level1_order.png)
  message(FATAL_ERROR "no screenshot in ${WORK}")
endif()
file(SIZE ${WORK}/level1_order.png size)
if(size LESS 1000)
  message(FATAL_ERROR "the screenshot is nearly empty (${size} bytes)")
endif()
# The store commits on quit (into the database or its write-ahead log); the order's completed flag is in the saved game state.
include(${CMAKE_CURRENT_LIST_DIR}/SavedBytes.cmake)
read_saved_bytes(${WORK} db)
string(HEX "\"_completed\":true,\"_taskId\":\"task_1_1\"" claimed)
string(FIND "${db}" "${claimed}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the saved game does not show task_1_1 claimed")
endif()
