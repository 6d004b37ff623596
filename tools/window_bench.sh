#!/usr/bin/env bash
# Measures the built program in a real window as a player meets it on a
# desktop without a graphics card: on a bare Xvfb display (no window
# manager), full screen at each size asked for, driven by xdotool from the
# language screen into a game, where it fires a shot a second. Prints per
# size, each against its goal:
#  - processor time per second of play of the program and of the X server,
#    over a fixed stretch of play early in the game (from /proc/<pid>/stat),
#  - the frames shown a second (from the program's SONNENDECK_DEBUG notes),
#  - the time from the start click to the first game frame (the notes
#    timestamped as they arrive; the loading's end is written just before
#    the first game frame),
#  - the program's peak resident memory.
# Prints figures; fails only when the run itself goes wrong.
#   bash tools/window_bench.sh [WIDTHxHEIGHT ...]   # default: 800x600 1920x1080
# PLAY_SECONDS (default 10): the stretch of play measured. BUILD_DIR (default
# build) holds the built program; the runs' files go to WINDOW_BENCH_DIR.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=tools/window_common.sh
source "$top/tools/window_common.sh"
build_dir=${BUILD_DIR:-$top/build}
out=${WINDOW_BENCH_DIR:-$build_dir/window-bench}
play_seconds=${PLAY_SECONDS:-10}
sizes=("$@")
[ ${#sizes[@]} -ne 0 ] || sizes=(800x600 1920x1080)

packages=(xvfb xdotool x11-utils)
install_packages "${packages[@]}"
[ -x "$build_dir/bin/sonnendeck" ] || { echo "window bench: no $build_dir/bin/sonnendeck; build first" >&2; exit 1; }

# The program in a folder of its own, with the generated content and the
# intro video switched off.
game_folder "$build_dir" "$out"

ticks=$(getconf CLK_TCK)
xvfb_pid=
program_pid=
stop_program() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    for _ in $(seq 20); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  program_pid=
}
stop_server() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=
}
trap 'stop_program; stop_server' EXIT

# Processor ticks (user and system) a process has used so far.
cpu_ticks() {
  local line rest
  read -r line <"/proc/$1/stat"
  rest=${line##*) }
  # shellcheck disable=SC2086
  set -- $rest
  echo $((${12} + ${13}))
}
# Waits up to $2 seconds for a note matching $1; prints its line.
await_note() {
  local pattern=$1 seconds=$2
  for _ in $(seq $((seconds * 20))); do
    if grep -m1 -- "$pattern" "$notes" 2>/dev/null; then return 0; fi
    kill -0 "$program_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Stops the bench: what went wrong, how the program ended, what it said.
gone() {
  local status=running
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid" && status="exit code 0" || status="exit code $?"
  fi
  echo "window bench: $size: $1 (the program: $status); it said:" >&2
  sed 's/^/  /' "$notes" >&2
  exit 1
}

echo "window bench: $(nproc) cores; load average at the start $(cut -d' ' -f1-3 /proc/loadavg)"
for size in "${sizes[@]}"; do
  run=$out/$size
  mkdir -p "$run"
  notes=$run/notes.log
  # The server takes a free display number itself and tells it, so that
  # runs side by side never share one.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$run/display" >"$run/xvfb.log" 2>&1 &
  xvfb_pid=$!
  ready=
  for _ in $(seq 300); do
    if [ -s "$run/display" ]; then
      DISPLAY=":$(head -1 "$run/display")"
      export DISPLAY
      if xdpyinfo >/dev/null 2>&1; then
        ready=1
        break
      fi
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$ready" ] || { echo "window bench: the X server did not start" >&2; cat "$run/xvfb.log" >&2; exit 1; }

  # A start on a real X display sometimes ends at once with "Could not
  # initialize main window." (a known fault, being fixed): retried.
  for attempt in 1 2 3 4 5; do
    : >"$notes"
    # Each note of the program timestamped (seconds) as it arrives.
    SONNENDECK_DEBUG=1 SDL_AUDIODRIVER=dummy "$out/game/sonnendeck" \
      2> >(while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >"$notes") &
    program_pid=$!
    if await_note "frames shown in" 30 >/dev/null; then break; fi
    if grep -q "Could not initialize main window" "$notes" && [ "$attempt" -lt 5 ]; then
      echo "window bench: $size: the start ended with \"Could not initialize main window.\"; retrying"
      stop_program
      continue
    fi
    gone "the program showed no frames"
  done
  refresh=$(sed -n 's/.*display: frames to the window by .*, at most \([0-9]*\) a second.*/\1/p' "$notes" | head -1)
  path=$(sed -n 's/.*display: frames to the window by \(.*\), at most.*/\1/p' "$notes" | head -1)
  sleep 1

  # Every screen starts with the pointer at its centre: the English flag is
  # at (254, 555), then the menu's start button at (112, 205).
  move -144 256
  press 1
  sleep 2
  move -288 -96
  click_program=$(cpu_ticks "$program_pid")
  click_server=$(cpu_ticks "$xvfb_pid")
  click_at=$EPOCHREALTIME
  press 1
  loaded=$(await_note "frames shown unpaced, paced again" 30) || gone "no game began"
  loaded_program=$(cpu_ticks "$program_pid")
  loaded_server=$(cpu_ticks "$xvfb_pid")
  first_frame=${loaded%% *}
  unpaced=$(echo "$loaded" | sed -n 's/.*display: \([0-9]*\) frames shown unpaced.*/\1/p')

  # Early in the game: a shot a second at places round the middle of the
  # screen (away from the borders that scroll the view), the camera's film
  # filled with the right button after every sixth.
  sleep 2
  program_start=$(cpu_ticks "$program_pid")
  server_start=$(cpu_ticks "$xvfb_pid")
  play_start=$EPOCHREALTIME
  dx=60
  for shot in $(seq "$play_seconds"); do
    second_ends=$(awk -v s="$play_start" -v n="$shot" 'BEGIN { printf "%.6f", s + n }')
    if [ $((shot % 7)) -eq 0 ]; then
      press 3
    else
      move "$dx" 0
      dx=$((-dx))
      press 1
    fi
    rest=$(awk -v e="$second_ends" -v now="$EPOCHREALTIME" 'BEGIN { d = e - now; printf "%.3f", (d > 0 ? d : 0) }')
    sleep "$rest"
  done
  play_end=$EPOCHREALTIME
  program_end=$(cpu_ticks "$program_pid")
  server_end=$(cpu_ticks "$xvfb_pid")
  peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status")
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  sleep 1.2  # the last second's note

  xdotool keydown F10
  sleep 0.1
  xdotool keyup F10
  for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  stop_program
  stop_server

  awk -v size="$size" -v refresh="$refresh" -v path="$path" -v click="$click_at" \
    -v first="$first_frame" -v unpaced="$unpaced" -v t0="$play_start" -v t1="$play_end" \
    -v p0="$program_start" -v p1="$program_end" -v s0="$server_start" -v s1="$server_end" \
    -v ticks="$ticks" -v peak="$peak_kb" -v load="$load" \
    -v lp="$((loaded_program - click_program))" -v ls="$((loaded_server - click_server))" \
    -v cores_goal="$([ "$size" = 800x600 ] && echo 0.4 || echo 0.8)" '
    function verdict(ok) { return ok ? "met" : "MISSED" }
    # "display: N frames shown in T s", counted over the second before the note.
    $2 == "display:" && $5 == "shown" && $6 == "in" && $1 > t0 + 1 && $1 <= t1 + 1.1 {
      frames += $3; seconds += $7
      if ($3 / $7 > highest) highest = $3 / $7
    }
    END {
      wall = t1 - t0
      program = (p1 - p0) / ticks / wall
      server = (s1 - s0) / ticks / wall
      rate = seconds > 0 ? frames / seconds : 0
      printf "%s (frames by %s, at most %d a second; load average after play %s)\n", size, path, refresh, load
      printf "  processor per second of play over %.1f s: program %.3f cores, X server %.3f, together %.3f; goal at most %.1f: %s\n",
        wall, program, server, program + server, cores_goal, verdict(program + server <= cores_goal)
      printf "  frames shown %.2f a second, the highest second %.2f; goal the refresh rate (%d), never above it: %s\n",
        rate, highest, refresh, verdict(rate >= 0.97 * refresh && highest <= refresh + 0.5)
      printf "  start click to the first game frame %.3f s (%d loading frames shown unpaced; processor meanwhile: program %.2f s, X server %.2f s); goal at most 1.5 s: %s\n",
        first - click, unpaced, lp / ticks, ls / ticks, verdict(first - click <= 1.5)
      printf "  peak resident memory %.1f MB; goal in a game at most 140 MB: %s\n", peak / 1024, verdict(peak / 1024 <= 140)
    }' "$notes"
done
