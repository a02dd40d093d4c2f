# The settings and information windows played headless from a new save: every window
# opened from its button, the switches left off and found off after a restart, the saved
# settings in their exact form, the links recorded (not opened) with their exact
# addresses, and with --offline the no-internet warning instead of any link.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(run ${BIN} --headless --seed 1 --clock 2026-03-01T09:00:00 --data-dir ${WORK}/save --verbose)
execute_process(COMMAND ${run} --online --script ${SCRIPTS}/windows_settings.txt
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
foreach(shot windows_item_info.png windows_orders.png windows_survivors.png windows_settings.png windows_exit.png)
  if(NOT EXISTS ${WORK}/${shot})
    message(FATAL_ERROR "the script wrote no ${shot}")
  endif()
endforeach()
if(EXISTS ${WORK}/windows_after_exit.png)
  message(FATAL_ERROR "the game went on after the exit window's button")
endif()
string(FIND "${err}" "exit asked by the player" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the exit window did not end the game\n${err}")
endif()

# The links: recorded with their exact addresses (the run counts the network as reachable).
foreach(address
    "mailto:support@dustlantern.example?subject=Dustlantern%20Feedback%20v.%20${VERSION}&body="
    "https://dustlantern.example/privacy"
    "https://dustlantern.example/store/apps/com.dustlantern.game")
  string(FIND "${err}" "open URL (recorded, not opened): ${address}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no recorded ${address}\n${err}")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/SavedBytes.cmake)
read_saved_bytes(${WORK}/save db)
string(HEX "\"LocalDeviceSettings\"" keyHex)
string(HEX "{\"_isSound\":false,\"_isMusic\":false,\"_isHaptic\":false,\"_isSendPush\":false}" allOff)
string(FIND "${db}" "${allOff}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the saved LocalDeviceSettings are not all off in their saved form")
endif()

execute_process(COMMAND ${run} --online --script ${SCRIPTS}/windows_settings_restart.txt
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the restart exited ${rc}\n${out}\n${err}")
endif()
# The last commit holds the newest record; in the database or its log, the newest text
# comes last in the file order the store writes.
read_saved_bytes(${WORK}/save db)
string(HEX "{\"_isSound\":true,\"_isMusic\":false,\"_isHaptic\":false,\"_isSendPush\":false}" soundOn)
string(FIND "${db}" "${soundOn}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "after the restart one tap did not turn sound on with the rest left off")
endif()

file(MAKE_DIRECTORY ${WORK}/offline)
execute_process(COMMAND ${BIN} --headless --seed 1 --clock 2026-03-01T09:00:00 --data-dir ${WORK}/offline --verbose --offline
                        --script ${SCRIPTS}/windows_offline.txt
                WORKING_DIRECTORY ${WORK}/offline RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the offline run exited ${rc}\n${out}\n${err}")
endif()
string(FIND "${err}" "open URL" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a link was opened offline\n${err}")
endif()
foreach(button feedback privacy rate)
  string(FIND "${err}" "no internet: the warning instead of ${button}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "offline, ${button} did not open the warning\n${err}")
  endif()
endforeach()
