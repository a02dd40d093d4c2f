# Plays a copy of the shipped tables whose first order of game level 2 asks for cloth_5,
# which nothing on the board of level 2 can make, and expects exit status 1 with the level
# and the item named.
# -DBIN=simulator -DRESOURCES=shipped dir -DWORK=scratch dir
file(REMOVE_RECURSE ${WORK})
file(COPY ${RESOURCES}/ DESTINATION ${WORK} FILES_MATCHING PATTERN "*.csv")
file(READ ${WORK}/Tasks.csv text)
string(REGEX REPLACE "\ntask_2_1,rebekka,food_2;1," "\ntask_2_1,rebekka,cloth_5;1," planted "${text}")
if(planted STREQUAL text)
  message(FATAL_ERROR "the order to plant the fault in is not in Tasks.csv")
endif()
file(WRITE ${WORK}/Tasks.csv "${planted}")

execute_process(COMMAND ${BIN} --tables ${WORK} --levels 1-3 --quiet RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${rc}\n${out}${err}")
endif()
if(NOT err MATCHES "seed 1: level 2 stuck: order task_2_1 needs cloth_5 \\(0 of 1\\): no generator on the board makes cloth items")
  message(FATAL_ERROR "the stuck level and item were not named:\n${err}")
endif()

# The shipped tables themselves play through the same levels.
execute_process(COMMAND ${BIN} --levels 1-3 --quiet RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the shipped tables got stuck (status ${rc}):\n${out}${err}")
endif()
