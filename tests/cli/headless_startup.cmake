# Runs the binary as a player would, headless, and checks the save it leaves behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${BIN} --headless --frames 400 --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS ${WORK}/progress.db)
  message(FATAL_ERROR "no progress.db in ${WORK}")
endif()

execute_process(COMMAND ${BIN} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "--data-dir" OR NOT out MATCHES "--headless")
  message(FATAL_ERROR "--help: ${rc}\n${out}")
endif()

execute_process(COMMAND ${BIN} --frames nope RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "--frames")
  message(FATAL_ERROR "a bad --frames must fail with a message: ${rc}\n${err}")
endif()

# A save file that is not a database: kept aside under a dated name, said so, and a new
# game starts.
set(garbage "this is not a database file at all, only text that fills a header")
file(WRITE ${WORK}/broken/progress.db "${garbage}")
execute_process(COMMAND ${BIN} --headless --frames 10 --data-dir ${WORK}/broken
                RESULT_VARIABLE rc ERROR_VARIABLE err)
file(GLOB kept ${WORK}/broken/progress.db.damaged-*)
list(FILTER kept EXCLUDE REGEX "-wal$")
if(NOT rc EQUAL 0 OR NOT err MATCHES "progress.db.damaged-" OR NOT kept)
  message(FATAL_ERROR "a broken save must be kept aside, said so, and a new game start: ${rc}\n${err}")
endif()
file(READ ${kept} keptText)
if(NOT keptText STREQUAL garbage)
  message(FATAL_ERROR "the kept file is not the old one: ${keptText}")
endif()

# A folder where the save belongs: one clear line naming it, exit status 1.
file(MAKE_DIRECTORY ${WORK}/folder/progress.db)
execute_process(COMMAND ${BIN} --headless --frames 10 --data-dir ${WORK}/folder
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "progress.db: it is a folder")
  message(FATAL_ERROR "a folder in the save's place must exit 1 naming it: ${rc}\n${err}")
endif()
