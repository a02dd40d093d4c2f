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

# A save file that is not a database: one clear line naming it, exit status 1.
file(WRITE ${WORK}/broken/progress.db "this is not a database file at all, only text that fills a header")
execute_process(COMMAND ${BIN} --headless --frames 10 --data-dir ${WORK}/broken
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "progress.db")
  message(FATAL_ERROR "a broken save must exit 1 naming the file: ${rc}\n${err}")
endif()
