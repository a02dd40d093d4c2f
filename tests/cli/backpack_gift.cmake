# Plays tests/scripts/backpack_gift.txt in four runs on one save folder, split at its
# "# restart" lines; before the third run the save becomes the full-board fixture. After
# each run the saved records are read back (save_record) and compared, member by member,
# with the exact text the game writes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(save ${WORK}/save)

file(STRINGS ${SCRIPT} lines)
set(part 1)
set(text_1 "")
foreach(line IN LISTS lines)
  if(line STREQUAL "# restart")
    math(EXPR part "${part} + 1")
    set(text_${part} "")
  else()
    string(APPEND text_${part} "${line}\n")
  endif()
endforeach()
if(NOT part EQUAL 4)
  message(FATAL_ERROR "${SCRIPT} should have four runs, found ${part}")
endif()

function(play n)
  file(WRITE ${WORK}/part_${n}.txt "${text_${n}}")
  execute_process(COMMAND ${BIN} --headless --seed 1 --clock 2030-06-01T08:00:00 --data-dir ${save} --script ${WORK}/part_${n}.txt
                          --check-board --list-targets
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${n} exited ${rc}\n${out}\n${err}")
  endif()
  set(targets "${out}" PARENT_SCOPE)
endfunction()

function(saved key member out)
  execute_process(COMMAND ${SAVE_RECORD} read ${save} ${key} ${member} RESULT_VARIABLE rc OUTPUT_VARIABLE text
                  ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect run key member expected)
  saved(${key} ${member} actual)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "after run ${run}, ${key}.${member} is\n  ${actual}\nnot\n  ${expected}")
  endif()
endfunction()

# Saved forms: an item, a stored item (with its generator state, zero for other items).
function(item out type category number locked)
  set(${out} "{\"_itemType\":${type},\"_category\":${category},\"_number\":${number},\"_isLocked\":${locked}}" PARENT_SCOPE)
endfunction()
function(stored out type category number)
  item(data ${type} ${category} ${number} false)
  set(${out} "{\"_itemData\":${data},\"_generatorProgress\":{\"_currentIndex\":0,\"_timeOfDischarged\":0.0}}" PARENT_SCOPE)
endfunction()
stored(weapon_1 0 1 1)
stored(weapon_2 0 1 2)
stored(food_1 0 2 1)
stored(food_3 0 2 3)
item(gift_weapon_2 0 1 2 false)
item(gift_cloth_2 0 3 2 false)

# 1. Three stored: the bread last, so first in the save.
play(1)
expect(1 GameStateProgress BackpackProgress "{\"_items\":[${food_3},${weapon_2},${weapon_1}],\"_limit\":3}")
expect(1 GameStateProgress Gift "{\"_items\":[]}")

# 2. After the restart the bread went back by a tap and the oldest, a stick, merged with the
#    stick on the board; that slingshot and the experience item then filled the backpack,
#    and the scrap pile was refused.
play(2)
stored(experience_1 0 4 1)
expect(2 GameStateProgress BackpackProgress "{\"_items\":[${experience_1},${weapon_2},${weapon_2}],\"_limit\":3}")
saved(GameStateProgress BoardState board)
item(pile 1 1 1 false)
string(FIND "${board}" "{\"_coord\":{\"x\":0,\"y\":1},\"_item\":${pile}}" refused)
item(bread 0 2 3 false)
string(FIND "${board}" "${bread}" bread)
if(refused EQUAL -1 OR bread EQUAL -1)
  message(FATAL_ERROR "after run 2 the refused scrap pile is not in cell 0 1, or the bread is not on the board:\n${board}")
endif()

# 3. The fixture's full board: the gift button leaves the box as it was.
file(REMOVE_RECURSE ${save})
execute_process(COMMAND ${SAVE_RECORD} write ${save} ${FIXTURE} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fixture was not written: ${err}")
endif()
saved(GameStateProgress BoardState fixtureBoard)
play(3)
expect(3 GameStateProgress Gift "{\"_items\":[${gift_weapon_2},${gift_cloth_2}]}")
expect(3 GameStateProgress BoardState "${fixtureBoard}")
expect(3 GameStateProgress BackpackProgress "{\"_items\":[],\"_limit\":3}")

# 4. Two berries stored, both gifts out (the button goes, the strip is 600 wide again), and
#    a fourth slot bought with exactly the 20 bullets there were.
play(4)
expect(4 GameStateProgress Gift "{\"_items\":[]}")
expect(4 GameStateProgress BackpackProgress "{\"_items\":[${food_1},${food_1}],\"_limit\":4}")
expect(4 ProgressResources Bullets "0")
saved(GameStateProgress BoardState board)
foreach(gift ${gift_weapon_2} ${gift_cloth_2})
  string(FIND "${board}" "${gift}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "after run 4 a gift is not on the board: ${gift}\n${board}")
  endif()
endforeach()
string(FIND "${targets}" "@gift " giftShown)
string(FIND "${targets}" "@backpack drop-area 144 1790 600 120" wide)
if(NOT giftShown EQUAL -1 OR wide EQUAL -1)
  message(FATAL_ERROR "after run 4 the gift button should be gone and the strip 600 wide:\n${targets}")
endif()

foreach(shot backpack_strip backpack_gift_button backpack_window)
  if(NOT EXISTS ${WORK}/shots/${shot}.png)
    message(FATAL_ERROR "the script wrote no shots/${shot}.png")
  endif()
  file(SIZE ${WORK}/shots/${shot}.png bytes)
  if(bytes LESS 60000)
    message(FATAL_ERROR "shots/${shot}.png looks blank: only ${bytes} bytes")
  endif()
endforeach()
