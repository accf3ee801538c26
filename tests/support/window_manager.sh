#!/usr/bin/env bash
# Runs a test program on an X display of its own under a window manager, as an organiser's
# desktop has one. Xvfb picks a free display number itself, so tests of other builds may
# run at the same time; openbox frames the windows and keeps a band free at the bottom
# edge, like a task bar, so that the work area is smaller than the screen. The program
# starts once openbox manages windows; both are stopped when it ends.
# With --two-monitors the desktop is a laptop of 1366x768 at 0,0 (the primary monitor) and a
# projector of 1600x1000 at its right, at 1366,0: RandR monitors "laptop" and "projector" on
# one screen, which Qt takes as two screens and openbox as two heads. The server keeps them
# (-noreset) although xrandr, which made them, has gone. A task bar of 32 pixels lies along the
# laptop's top edge (a dock window whose strut spans the laptop only), there before the program
# starts, as on an organiser's desktop.
# Usage: window_manager.sh [--two-monitors] <openbox config> <waiting program> <test program> [arguments]
set -uo pipefail
two_monitors=false
if [ "${1-}" = --two-monitors ]; then
  two_monitors=true
  shift
fi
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

screen=(-screen 0 1600x1000x24)
$two_monitors && screen=(-screen 0 2966x1000x24 -noreset)
Xvfb -displayfd 3 "${screen[@]}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

if $two_monitors; then
  # 96 dots an inch; the laptop takes the screen's one output, so no third monitor remains.
  if ! xrandr --setmonitor '*laptop' 1366/361x768/203+0+0 screen >"$work/xrandr.log" 2>&1 ||
     ! xrandr --setmonitor projector 1600/423x1000/265+1366+0 none >>"$work/xrandr.log" 2>&1; then
    echo "the two monitors could not be made on $DISPLAY:" >&2
    cat "$work/xrandr.log" >&2
    exit 1
  fi
fi

# openbox keeps its caches and sessions in the run's own folder.
XDG_CACHE_HOME="$work" XDG_CONFIG_HOME="$work" \
  openbox --sm-disable --config-file "$config" >"$work/openbox.log" 2>&1 &
started+=($!)
wait_arguments=()
$two_monitors && wait_arguments=(--top-task-bar 1366 32)
if ! "$wait_for_wm" "${wait_arguments[@]}"; then
  echo "openbox did not start on $DISPLAY:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

"$@"
