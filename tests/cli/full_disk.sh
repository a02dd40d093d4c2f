#!/bin/sh
# A full disk under the save (a 64 KB tmpfs): a short script plays on, the store says
# why once rather than every frame, and the game, quit with changes it could not write,
# exits 1 with one line naming the reason. Skipped (77) where the machine may not mount.
BIN=$1 WORK=$2 SCRIPT=$3
[ "$(id -u)" = 0 ] || exit 77
mkdir -p "$WORK/disk"
umount "$WORK/disk" 2>/dev/null
mount -t tmpfs -o size=64k tmpfs "$WORK/disk" 2>/dev/null || exit 77
trap 'umount "$WORK/disk"' EXIT
"$BIN" --headless --seed 1 --data-dir "$WORK/disk" --script "$SCRIPT" 2> "$WORK/err.txt"
rc=$?
failed=$(grep -c "failed: database or disk is full" "$WORK/err.txt")
if [ "$rc" != 1 ] || ! grep -q "progress since the last save is lost: it could not be written to .*: database or disk is full" "$WORK/err.txt"; then
  echo "expected exit 1 and one line naming the reason, got $rc:"; head -c 3000 "$WORK/err.txt"; exit 1
fi
if [ "$failed" -gt 3 ]; then
  echo "the failure was logged $failed times, not once"; exit 1
fi
echo "full disk: exit $rc, $failed failure line(s)"
