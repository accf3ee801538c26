#!/usr/bin/env bash
# Runs a test program on an X display of its own under a window manager, as an organiser's
# desktop has one. Xvfb picks a free display number itself, so tests of other builds may
# run at the same time; openbox frames the windows and keeps a band free at the bottom
# edge, like a task bar, so that the work area is smaller than the screen. The program
# starts once openbox manages windows; both are stopped when it ends.
# Usage: window_manager.sh <openbox config> <waiting program> <test program> [arguments]
set -uo pipefail
config=$(realpath "$1")
wait_for_wm=$2
shift 2

work=$(mktemp -d)
started=()
stop() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# openbox keeps its caches and sessions in the run's own folder.
XDG_CACHE_HOME="$work" XDG_CONFIG_HOME="$work" \
  openbox --sm-disable --config-file "$config" >"$work/openbox.log" 2>&1 &
started+=($!)
if ! "$wait_for_wm"; then
  echo "openbox did not start on $DISPLAY:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

"$@"
