# Fails unless FILE is a PNG of the size SIZE_HEX (IHDR width and height as big-endian
# 32-bit numbers in hex) and at least MIN_BYTES long: a blank or one-colour frame
# compresses to a few kilobytes, a screen with pictures does not.
function(expect_screenshot file size_hex min_bytes)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no screenshot at ${file}")
  endif()
  file(READ ${file} signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG: ${signature}")
  endif()
  file(READ ${file} size OFFSET 16 LIMIT 8 HEX)
  if(NOT size STREQUAL "${size_hex}")
    message(FATAL_ERROR "${file} is not of the size ${size_hex}: ${size}")
  endif()
  file(SIZE ${file} bytes)
  if(bytes LESS ${min_bytes})
    message(FATAL_ERROR "${file} looks blank: only ${bytes} bytes")
  endif()
endfunction()

set(SCREENSHOT_1080x1920 "0000043800000780")
set(SCREENSHOT_540x960 "0000021c000003c0")
