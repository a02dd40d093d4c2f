# Leaves the game (focus lost) and comes back: the headless run writes what it asks the
# device's notification scheduler into notifications.jsonl beside the save. The reminder
# is due 2024-05-02T10:00 (1714644000), in the system's language (German here), and the
# return cancels everything.
# -DBIN=game -DWORK=scratch dir -DSCRIPT=script
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${BIN} --headless --skip-tutorial --seed 1 --clock 2024-05-01T09:00:00 --language German --data-dir ${WORK}
                        --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
file(READ ${WORK}/notifications.jsonl calls)
string(REGEX MATCHALL "\"call\":\"[a-z-]+\",\"id\":[0-9]+" sequence "${calls}")
string(REPLACE "\"call\":" "" sequence "${sequence}")
string(REPLACE ",\"id\":" " " sequence "${sequence}")
string(REPLACE "\"" "" sequence "${sequence}")
set(expected
  "initialize 0;channel 0;cancel-all 0;cancel-displayed 1;cancel-scheduled 1;cancel-displayed 2;cancel-scheduled 2"
  "send 1;send 2"
  "cancel-all 0;cancel-displayed 1;cancel-scheduled 1;cancel-displayed 2;cancel-scheduled 2"
  "send 1;send 2")
if(NOT "${sequence}" STREQUAL "${expected}")
  message(FATAL_ERROR "the scheduler was asked\n  ${sequence}\nexpected (start, leave, return, quit)\n  ${expected}\n${calls}")
endif()
if(NOT calls MATCHES "\"call\":\"send\",\"id\":1,\"channel\":\"channel_id\",\"title\":\"Die Überlebenden vermissen dich\",[^\n]*\"fireTime\":1714644000\\.0,\"repeatInterval\":86400\\.0")
  message(FATAL_ERROR "no daily reminder in German for 2024-05-02T10:00, repeating daily:\n${calls}")
endif()
if(NOT calls MATCHES "\"call\":\"send\",\"id\":2,[^\n]*\"title\":\"Energie ist voll!\"[^\n]*\"repeatInterval\":0\\.0")
  message(FATAL_ERROR "no full-energy notice after energy was spent:\n${calls}")
endif()
