# Runs the checker on a copy of the shipped tables with one planted fault and expects
# exit status 1 and the line naming it.
# -DBIN=checker -DRESOURCES=shipped dir -DWORK=scratch dir
file(REMOVE_RECURSE ${WORK})
file(COPY ${RESOURCES}/ DESTINATION ${WORK} FILES_MATCHING PATTERN "*.csv")
file(READ ${WORK}/Generators.csv text)
string(REGEX REPLACE "(\nArmoury,[^\n]*,)8" "\\1x" text "${text}")
file(WRITE ${WORK}/Generators.csv "${text}")

execute_process(COMMAND ${BIN} check ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${rc}\n${out}${err}")
endif()
if(NOT out MATCHES "Generators.csv row [0-9]+ column 9: expected a whole number, found \"x\"")
  message(FATAL_ERROR "the planted fault was not named:\n${out}")
endif()
