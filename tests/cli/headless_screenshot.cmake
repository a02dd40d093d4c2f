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
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "no screenshot at ${shot}")
endif()
file(READ ${shot} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${shot} is not a PNG: ${signature}")
endif()
# The IHDR chunk holds width and height as big-endian 32-bit numbers.
file(READ ${shot} size OFFSET 16 LIMIT 8 HEX)
if(NOT size STREQUAL "0000043800000780")
  message(FATAL_ERROR "${shot} is not 1080 x 1920: ${size}")
endif()
# A blank or one-colour frame compresses to a few kilobytes; a screen with pictures does not.
file(SIZE ${shot} bytes)
if(bytes LESS 60000)
  message(FATAL_ERROR "${shot} looks blank: only ${bytes} bytes")
endif()

# `--window-size 540x960` draws the same screen at the default window's size.
set(small ${WORK}/shot_540x960.png)
execute_process(COMMAND ${BIN} --headless --frames 400 --data-dir ${WORK}/small --window-size 540x960 --screenshot ${small}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern --window-size 540x960 exited ${rc}\n${out}\n${err}")
endif()
file(READ ${small} size OFFSET 16 LIMIT 8 HEX)
if(NOT size STREQUAL "0000021c000003c0")
  message(FATAL_ERROR "${small} is not 540 x 960: ${size}")
endif()
file(SIZE ${small} bytes)
if(bytes LESS 20000)
  message(FATAL_ERROR "${small} looks blank: only ${bytes} bytes")
endif()
