#!/usr/bin/env bash
# Runs inside a private session bus (dbus-run-session): starts the fake notification
# service, waits until it answers, then runs the tests that talk to it.
# Usage: run_over_dbus.sh SERVER LOGFILE TESTS FILTER
set -euo pipefail
server="$1" log="$2" tests="$3" filter="$4"
"$server" "$log" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  if gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications \
       --method org.freedesktop.Notifications.GetServerInformation >/dev/null 2>&1; then
    DUSTLANTERN_FAKE_NOTIFICATIONS_LOG="$log" "$tests" --gtest_filter="$filter"
    exit $?
  fi
  sleep 0.05
done
echo "the fake notification service did not come up" >&2
exit 1
