#!/usr/bin/env bash
# Starts the built program many times in a row on one Xvfb display while every
# core is kept busy, and says how many starts reached the language screen.
# A start counts when the screen shows the language screen (not black) and the
# program then ends with 0 on F10; a start that ends by itself, or shows
# nothing within the time allowed, counts as failed, with what it said.
#   bash tools/start_check.sh [STARTS]     # default 200
# BUILD_DIR (default build) holds the built program; LOAD is the number of
# busy loops run meanwhile (default: one per core; 0 for an idle machine).
# Screens and logs of failed starts go to OUT (default BUILD_DIR/start-check).
# Exits non-zero unless every start reached the language screen.
set -uo pipefail

starts=${1:-200}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=tools/window_common.sh
source "$top/tools/window_common.sh"
build_dir=${BUILD_DIR:-$top/build}
out=${OUT:-$build_dir/start-check}
load=${LOAD:-$(nproc)}

for tool in Xvfb xdotool import convert xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "start check: $tool is missing" >&2; exit 2; }
done
[ -x "$build_dir/bin/sonnendeck" ] || { echo "start check: no $build_dir/bin/sonnendeck; build first" >&2; exit 2; }

# The program in a folder of its own with the intro video off, so that the
# language screen is the first screen.
game_folder "$build_dir" "$out"

display=:120
while [ -e "/tmp/.X11-unix/X${display#:}" ] || [ -e "/tmp/.X${display#:}-lock" ]; do
  display=":$(( ${display#:} + 1 ))"
done

busy=()
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null
    sleep 0.5
    kill -9 "$program_pid" 2>/dev/null
  fi
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 300); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "start check: the X server on $display did not start" >&2; exit 2; }

for _ in $(seq "$load"); do
  (while :; do :; done) &
  busy+=($!)
done
echo "start check: $starts starts on $display with $load busy loops on $(nproc) cores"

brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null || echo 0; }

reached=0
failed=0
for n in $(seq "$starts"); do
  log=$out/start-$n.log
  shot=$out/start-$n.png
  SDL_AUDIODRIVER=dummy SONNENDECK_NO_MESSAGEBOX=1 "$out/game/sonnendeck" >"$log" 2>&1 &
  program_pid=$!
  result=
  # Up to 60 s for the first screen on a loaded machine.
  for _ in $(seq 300); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      result="ended by itself with $?"
      break
    fi
    if import -window root "$shot" 2>/dev/null &&
      awk -v b="$(brightness "$shot")" 'BEGIN { exit !(b > 0.08) }'; then
      result=shown
      break
    fi
    sleep 0.2
  done
  [ -n "$result" ] || result="showed nothing within 60 s"
  if [ "$result" = shown ]; then
    xdotool keydown F10
    sleep 0.1
    xdotool keyup F10
    code=
    for _ in $(seq 300); do
      if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        code=$?
        break
      fi
      sleep 0.1
    done
    [ "$code" = 0 ] || result="shown, but ended with ${code:-nothing} after F10"
  fi
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill -9 "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  program_pid=
  if [ "$result" = shown ]; then
    reached=$((reached + 1))
    rm -f "$log" "$shot"
  else
    failed=$((failed + 1))
    echo "start check: start $n $result: $(tr '\n' ' ' <"$log")"
  fi
done

echo "start check: $reached of $starts starts reached the language screen"
[ "$reached" -eq "$starts" ]
