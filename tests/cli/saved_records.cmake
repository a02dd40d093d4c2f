# Plays a script headless from a new store (--seed 1, fixed --clock, tutorial skipped) and
# compares the saved records with tests/data/saved_records/NAME.txt byte for byte
# ("KEY|text" lines): the saved text is a contract with every save already on a device.
# A script that changes what it plays changes its records: run with -DUPDATE=ON once to
# write the file anew, and read the difference before committing it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${BIN} --headless --seed 1 --skip-tutorial --clock 2026-01-01T10:00:00 --data-dir ${WORK}
                        --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
set(saved "")
foreach(key GameStateProgress LocalDeviceSettings ProgressLevelUp ProgressResources ShopProgress)
  # A record the session never saved is not there (nor in the expected file).
  execute_process(COMMAND ${SAVE_RECORD} read ${WORK} ${key} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(rc EQUAL 0)
    string(APPEND saved "${key}|${text}")
  endif()
endforeach()
if(UPDATE)
  file(WRITE ${EXPECTED} "${saved}")
  return()
endif()
file(READ ${EXPECTED} expected)
if(NOT saved STREQUAL expected)
  file(WRITE ${WORK}/saved_records.txt "${saved}")
  message(FATAL_ERROR "the saved records differ from ${EXPECTED}; they are in ${WORK}/saved_records.txt\n"
                      "expected:\n${expected}\nsaved:\n${saved}")
endif()
