# Plays tests/scripts/look_screens.txt at phone size (540 x 960) from a new store and checks
# that every screenshot it writes is a 540 x 960 picture, not a blank one. The shots stay in
# ${WORK} (the build tree) to be looked at. With -DDOCS=<folder> the three pictures the README
# opens with (game screen, level map, a window) are copied there:
#   cmake -DBIN=$PWD/build/release/src/dustlantern -DWORK=/tmp/look -DSCRIPT=$PWD/tests/scripts/look_screens.txt \
#         -DDOCS=$PWD/docs/pictures -P tests/cli/look_screens.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${BIN} --headless --skip-tutorial --check-board --seed 1 --clock 2026-01-05T18:00:00 --window-size 540x960
                        --data-dir ${WORK} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dustlantern exited ${rc}\n${out}\n${err}")
endif()
set(shots look_loading look_loading_later look_game_level_1 look_merge look_merge_01 look_merge_02 look_merge_03
          look_merge_04 look_merge_05 look_merge_06 look_merge_07 look_merge_08 look_merge_09 look_merge_10 look_merge_11
          look_merge_12 look_claim_1 look_claim_2 look_claim_3
          look_game_before_last_claim look_zombie_falls look_window_level_complete look_level_map look_window_level_up)
include(${CMAKE_CURRENT_LIST_DIR}/Screenshots.cmake)
foreach(name ${shots})
  expect_screenshot(${WORK}/${name}.png ${SCREENSHOT_540x960} 20000)
endforeach()
if(DOCS)
  file(MAKE_DIRECTORY ${DOCS})
  file(COPY_FILE ${WORK}/look_game_before_last_claim.png ${DOCS}/game_screen.png)
  file(COPY_FILE ${WORK}/look_level_map.png ${DOCS}/level_map.png)
  file(COPY_FILE ${WORK}/look_window_level_complete.png ${DOCS}/window_level_complete.png)
endif()
