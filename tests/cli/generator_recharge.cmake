# Runs the pile dry, waits out its recharge timer on the simulated wall clock and taps it
# again. The save must show the new weapon_1 in cell 3 0, which only the tap after the
# recharge fills, and energy last spent about 5 minutes after the --clock's time. The same
# run with a wait shorter than the timer must leave the pile dry since the --clock's first
# 100 s, and the cell empty.
include(${CMAKE_CURRENT_LIST_DIR}/SavedBytes.cmake)
# 2030-06-01T08:00:00 is 1906531200 s.
string(HEX "\"_currentIndex\":12,\"_timeOfDischarged\":19065312" dry)
string(HEX "{\"_coord\":{\"x\":3,\"y\":0},\"_item\":{\"_itemType\":0,\"_category\":1,\"_number\":1,\"_isLocked\":false}}" made)
string(HEX "\"LastTimeEnergyOut\":19065315" spentAfterWait)

function(play script work)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  execute_process(COMMAND ${BIN} --headless --skip-tutorial --check-board --seed 1 --clock 2030-06-01T08:00:00 --data-dir ${work} --script ${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dustlantern exited ${rc} on ${script}\n${out}\n${err}")
  endif()
endfunction()

function(found bytes what out)
  string(FIND "${bytes}" "${what}" at)
  if(at EQUAL -1)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

play(${SCRIPT} ${WORK}/full)
read_saved_bytes(${WORK}/full db)
found("${db}" "${made}" madeAfter)
found("${db}" "${spentAfterWait}" spent)
if(NOT madeAfter)
  message(FATAL_ERROR "the pile made nothing into cell 3 0 after its timer ran out")
endif()
if(NOT spent)
  message(FATAL_ERROR "the last energy was not spent 300 to 400 s after the --clock's time")
endif()

# The timer's recharge is a game event: analytics hear it with the pile's ID.
file(READ ${WORK}/full/analytics.jsonl analytics)
if(NOT analytics MATCHES "\"event\":\"Dustlantern_Refresh\",\"parameters\":\\{[^}]*\"Dustlantern_Generator\":\"weapon_g_1\",\"Dustlantern_ClaimStatus\":\"Normal\"\\}")
  message(FATAL_ERROR "analytics heard no recharge of weapon_g_1 by its timer:\n${analytics}")
endif()

file(READ ${SCRIPT} text)
string(REPLACE "\nwait 300\n" "\nwait 200\n" shorter "${text}")
if(shorter STREQUAL text)
  message(FATAL_ERROR "the script no longer waits 300 s; update this test")
endif()
file(WRITE ${WORK}/short.txt "${shorter}")
play(${WORK}/short.txt ${WORK}/short)
read_saved_bytes(${WORK}/short db)
found("${db}" "${dry}" wentDry)
found("${db}" "${made}" madeEarly)
if(NOT wentDry)
  message(FATAL_ERROR "the save does not show the pile dry since the --clock's first 100 s")
endif()
if(madeEarly)
  message(FATAL_ERROR "200 s into a 300 s timer the pile must still be dry")
endif()
