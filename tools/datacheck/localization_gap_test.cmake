# Runs the checker on a copy of the shipped tables whose language files have a planted gap
# (a key German lacks), a duplicate key in English and a placeholder Spanish lost, and
# expects exit status 1 with each named by file, key and language.
# -DBIN=checker -DRESOURCES=shipped dir -DWORK=scratch dir
file(REMOVE_RECURSE ${WORK})
file(COPY ${RESOURCES}/ DESTINATION ${WORK} FILES_MATCHING PATTERN "*.csv")

file(READ ${WORK}/Localization/German.csv german)
string(REGEX REPLACE "\nweapon_3_name,[^\n]*" "" german "${german}")
file(WRITE ${WORK}/Localization/German.csv "${german}")
file(APPEND ${WORK}/Localization/English.csv "button_claim,Take it\n")
file(READ ${WORK}/Localization/Spanish.csv spanish)
string(REPLACE "level_map_play,Jugar nivel {0}" "level_map_play,Jugar nivel" spanish "${spanish}")
file(WRITE ${WORK}/Localization/Spanish.csv "${spanish}")

execute_process(COMMAND ${BIN} check ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${rc}\n${out}${err}")
endif()
foreach(expected
    "Localization/German.csv: no text for key \"weapon_3_name\", used by ItemConfigs.csv row 3"
    "Localization/English.csv row [0-9]+: key \"button_claim\" is there twice \\(first in row [0-9]+\\)"
    "Localization/Spanish.csv row [0-9]+: key \"level_map_play\" has placeholders none, English.csv has \\{0\\}")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the planted fault was not named (${expected}):\n${out}")
  endif()
endforeach()
