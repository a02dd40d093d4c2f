# `--headless --frames 400 --screenshot FILE` writes a 1080 x 1920 PNG of the first screen,
# and 540 x 960 with `--window-size 540x960`.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(shot ${WORK}/shot.png)
execute_process(COMMAND ${BIN} --headless --frames 400 --data-dir ${WORK} --screenshot ${shot}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Screenshots.cmake)
expect_screenshot(${shot} ${SCREENSHOT_1080x1920} 60000)

# `--window-size 540x960` draws the same screen at the default window's size.
set(small ${WORK}/shot_540x960.png)
execute_process(COMMAND ${BIN} --headless --frames 400 --data-dir ${WORK}/small --window-size 540x960 --screenshot ${small}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern --window-size 540x960 exited ${rc}\n${out}\n${err}")
endif()
expect_screenshot(${small} ${SCREENSHOT_540x960} 20000)
