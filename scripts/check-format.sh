#!/usr/bin/env bash
# Checks the C++ sources against .clang-format.
# Usage: scripts/check-format.sh [report|fix] [FILE...]
#   report (default): prints what clang-format would change and exits 1 if anything would.
#   fix:              rewrites the files in place.
# Without files: every tracked .h and .cpp of engine/, src/, tests/, bench/ and tools/.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-report}"; shift || true
case "$mode" in
  report|fix) ;;
  *) echo "usage: scripts/check-format.sh [report|fix] [FILE...]" >&2; exit 2 ;;
esac

clang_format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "$clang_format not found: install the Debian package clang-format (scripts/setup.sh does)" >&2
  exit 2
fi

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'engine/*.h' 'engine/*.cpp' 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' \
                                       'bench/*.h' 'bench/*.cpp' 'tools/*.h' 'tools/*.cpp')
fi

if [[ "$mode" == fix ]]; then
  "$clang_format" -i --style=file "${files[@]}"
  echo "Formatted ${#files[@]} files"
  exit 0
fi

formatted="$(mktemp)"
trap 'rm -f "$formatted"' EXIT
changed=0
lines=0
for file in "${files[@]}"; do
  "$clang_format" --style=file "$file" > "$formatted"
  if ! cmp -s "$file" "$formatted"; then
    changed=$((changed + 1))
    # Lines taken out, without the "---" header.
    taken="$(diff -u "$file" "$formatted" | grep -c '^-' || true)"
    lines=$((lines + taken - 1))
    diff -u --label "$file" --label "$file (formatted)" "$file" "$formatted" || true
  fi
done
if ((changed)); then
  echo "$changed of ${#files[@]} files are not formatted ($lines lines); scripts/check-format.sh fix rewrites them" >&2
  exit 1
fi
echo "All ${#files[@]} files are formatted"
