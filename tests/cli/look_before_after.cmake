# Before/after pictures of the game at phone size (540 x 960), for judging a visual change:
# the loading screen, the game screen at levels 1, 4 and 10, a merge (mid-effect and after),
# a claim (before the tap, mid-shot, after), the settings and level-complete windows and the
# level map, as PNGs in ${WORK}. Every shot must be a 540 x 960 picture that is not blank.
#   -DBIN=the game to picture (this tree's, or an earlier commit's for the "before" set)
#   -DSIM=this tree's dustlantern-sim, which plays up to levels 4 and 10 and saves there
#   -DSCRIPTS=tests/scripts  -DWORK=the folder for the pictures (emptied first)
# Level 1 starts from a new store; levels 4 and 10 from the simulator's saves (seed 1), at
# the clock the simulator's run ended on. Every script runs even when one fails, so that an
# older binary still gives every picture it can.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
include(${CMAKE_CURRENT_LIST_DIR}/Screenshots.cmake)
set(failures "")

# play(NAME CLOCK SCRIPT): runs SCRIPT on the store in ${WORK}/data/NAME with its shots in
# ${WORK}/NAME (the working folder); a failure is noted and the next script still runs.
function(play name clock script)
  file(MAKE_DIRECTORY ${WORK}/${name})
  execute_process(COMMAND ${BIN} --headless --skip-tutorial --check-board --seed 1 --clock ${clock} --window-size 540x960
                          --data-dir ${WORK}/data/${name} --script ${SCRIPTS}/${script}
                  WORKING_DIRECTORY ${WORK}/${name} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    set(failures "${failures}${script} on ${name} exited ${rc}\n${out}${err}\n" PARENT_SCOPE)
  endif()
endfunction()

# save_at(LEVEL): the simulator plays to the start of LEVEL and saves there; sets clock_LEVEL.
function(save_at level)
  math(EXPR before "${level} - 1")
  execute_process(COMMAND ${SIM} --levels 1-${before} --seed 1 --quiet --save-to ${WORK}/data/level_${level}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err MATCHES "--clock ([0-9T:-]+)")
    message(FATAL_ERROR "dustlantern-sim did not save at level ${level} (${rc})\n${out}${err}")
  endif()
  set(clock_${level} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

play(level_1 2026-01-05T08:00:00 look_before_after.txt)
foreach(name loading game_level_1 merge_mid merge_after claim_before claim_mid claim_hit claim_after window_settings
             window_level_complete map_after_level_1)
  if(EXISTS ${WORK}/level_1/look_${name}.png)
    file(RENAME ${WORK}/level_1/look_${name}.png ${WORK}/look_${name}.png)
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK}/level_1)

foreach(level 4 10)
  save_at(${level})
  play(level_${level} ${clock_${level}} look_before_after_level.txt)
  foreach(shot map game)
    if(EXISTS ${WORK}/level_${level}/look_${shot}.png)
      file(RENAME ${WORK}/level_${level}/look_${shot}.png ${WORK}/look_${shot}_level_${level}.png)
    endif()
  endforeach()
  file(REMOVE_RECURSE ${WORK}/level_${level})
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
foreach(name loading game_level_1 merge_mid merge_after claim_before claim_mid claim_hit claim_after window_settings
             window_level_complete map_after_level_1 map_level_4 game_level_4 map_level_10 game_level_10)
  expect_screenshot(${WORK}/look_${name}.png ${SCREENSHOT_540x960} 20000)
endforeach()
