# Chooses German with the settings window's language button on a system set to English,
# then starts again on the same save, the system now Spanish: the choice wins. The save
# keeps "localization" = "German".
# -DBIN=game -DWORK=scratch dir -DSCRIPT=script
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${BIN} --headless --skip-tutorial --seed 1 --clock 2024-05-01T10:00:00 --language English --data-dir ${WORK}
                        --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
foreach(shot language_english.png language_german.png)
  if(NOT EXISTS ${WORK}/${shot})
    message(FATAL_ERROR "the script wrote no ${shot}")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/SavedBytes.cmake)
read_saved_bytes(${WORK} db)
string(HEX "German" german)
string(FIND "${db}" "${german}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the save does not keep German as the chosen language")
endif()

# Again, on a Spanish system: the settings window's button names the language shown.
file(WRITE ${WORK}/again.txt "wait 3\ntap @settings\nwait until @language 3\nquit\n")
execute_process(COMMAND ${BIN} --headless --skip-tutorial --seed 1 --language Spanish --data-dir ${WORK} --script ${WORK}/again.txt
                        --list-targets
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the second start exited ${rc}\n${out}\n${err}")
endif()
if(NOT out MATCHES "@language control")
  message(FATAL_ERROR "no language button in the settings window:\n${out}")
endif()
# Had the system's language won, the start would have saved it.
read_saved_bytes(${WORK} db)
string(HEX "Spanish" spanish)
string(FIND "${db}" "${spanish}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the system's language replaced the player's choice")
endif()
