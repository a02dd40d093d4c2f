#!/usr/bin/env bash
# The "before" half of the before/after pictures: the scripts of tests/cli/look_before_after.cmake
# played by the game of an earlier commit, into build/PRESET/look/before of this tree, beside
# the "after" set that the CTest cli.look_before_after writes into build/PRESET/look/after.
# With both sets there, one line per picture says how much changed (dustlantern-pngdiff). With
# a tree, its contact sheet of the item pictures comes too (item_atlas.png; this tree's is
# build/PRESET/screenshots/item_atlas.png, made by the test Screenshots.EveryItemPicture...).
#
# Usage: tools/look_before.sh COMMIT | TREE | GAME
#   COMMIT  a commit of this repository (main, a hash): checked out detached in
#           build/look-before-HASH and built there with the release preset
#   TREE    a checkout of an earlier commit, built there first when it has no game yet
#   GAME    an earlier commit's built game itself
# This tree's own build must exist (./test): its simulator makes the level 4 and 10 saves,
# which both sets play, so that they show the same boards. DUSTLANTERN_PRESET picks the
# preset (default release), DUSTLANTERN_JOBS the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
here="$PWD"
preset="${DUSTLANTERN_PRESET:-release}"
jobs="${DUSTLANTERN_JOBS:-$(nproc 2>/dev/null || echo 2)}"
build="$here/build/$preset"

if (($# != 1)); then
  awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0" >&2
  exit 2
fi
for tool in src/dustlantern tools/sim/dustlantern-sim tools/pngdiff/dustlantern-pngdiff; do
  if [[ ! -x "$build/$tool" ]]; then
    echo "look_before.sh: no $build/$tool: build this tree first (./test)" >&2
    exit 1
  fi
done

target="$1"
if [[ -f "$target" && -x "$target" ]]; then
  game="$(cd "$(dirname "$target")" && pwd)/$(basename "$target")"
else
  if [[ -d "$target" ]]; then
    tree="$(cd "$target" && pwd)"
  else
    commit="$(git rev-parse --verify --quiet "$target^{commit}")" ||
      { echo "look_before.sh: \"$target\" is no commit, folder or program" >&2; exit 2; }
    tree="$here/build/look-before-${commit:0:12}"
    if [[ ! -d "$tree" ]]; then
      echo "checking out $commit in $tree"
      git worktree add --detach "$tree" "$commit" >/dev/null
    fi
  fi
  game="$tree/build/release/src/dustlantern"
  if [[ ! -x "$game" ]]; then
    echo "building $tree (release)"
    (cd "$tree" && cmake --preset release >/dev/null && cmake --build --preset release -j "$jobs" >/dev/null)
  fi
fi

before="$build/look/before"
echo "playing the scripts with $game into $before"
# An older game may fail a script the newer one plays; the pictures it did take still count.
status=0
cmake -DBIN="$game" -DSIM="$build/tools/sim/dustlantern-sim" -DSCRIPTS="$here/tests/scripts" -DWORK="$before" \
  -P "$here/tests/cli/look_before_after.cmake" || status=$?

# The contact sheet of every item picture by chain, as a test of that tree draws it.
atlas_test='Screenshots\.EveryItemPicture'
if [[ -n "${tree:-}" ]] && ctest --test-dir "$tree/build/release" -R "$atlas_test" >/dev/null 2>&1 &&
  [[ -f "$tree/build/release/screenshots/item_atlas.png" ]]; then
  cp "$tree/build/release/screenshots/item_atlas.png" "$before/item_atlas.png"
fi

after="$build/look/after"
if [[ -d "$after" ]]; then
  mkdir -p "$build/look/diff"
  for shot in "$before"/*.png; do
    name="$(basename "$shot")"
    other="$after/$name"
    [[ "$name" == item_atlas.png ]] && other="$build/screenshots/item_atlas.png"
    [[ -f "$other" ]] || { echo "$name: no after picture"; continue; }
    # Status 1 only says the pictures differ.
    "$build/tools/pngdiff/dustlantern-pngdiff" "$shot" "$other" "$build/look/diff/$name" || true
  done
  echo "the differences, as pictures: $build/look/diff"
fi
exit "$status"
