#!/usr/bin/env bash
# Plays the built program once in a real X window, as a person would: on a
# bare Xvfb display (no window manager), driven by xdotool, with screenshots
# taken by ImageMagick. Passes when the program exits with 0 and the
# screenshots show the language screen, the menu, the game's panorama and a
# scrolled view of it, and the language screen and the credits are the test
# surface's frames of them, pixel for pixel.
#   bash tools/window_run.sh          # BUILD_DIR (default build) holds the built program
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=tools/window_common.sh
source "$top/tools/window_common.sh"
build_dir=${BUILD_DIR:-$top/build}
out=${WINDOW_RUN_DIR:-$build_dir/window-run}

packages=(xvfb xdotool imagemagick)
install_packages "${packages[@]}"

# The program in a folder of its own, with the generated content and the
# intro video switched off.
game_folder "$build_dir" "$out"

display=:97
while [ -e "/tmp/.X11-unix/X${display#:}" ] || [ -e "/tmp/.X${display#:}-lock" ]; do
  display=":$(( ${display#:} + 1 ))"
done
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    sleep 1
    kill -9 "$program_pid" 2>/dev/null || true
  fi
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
# A loaded machine may take some seconds to bring the server up.
ready=
for _ in $(seq 300); do
  if xdpyinfo >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
[ -n "$ready" ] || { echo "window run: the X server on $display did not start" >&2; exit 1; }

fail() {
  echo "window run: $*" >&2
  echo "window run: the program said:" >&2
  sed 's/^/  /' "$out/program.log" >&2 || true
  exit 1
}
shot() { import -window root "$out/$1.png"; }
# Mean brightness of a screenshot, 0 to 1.
brightness() { convert "$out/$1.png" -colorspace Gray -format '%[fx:mean]' info:; }
# Share of pixels that differ clearly between two screenshots, 0 to 1.
difference() {
  compare -metric AE -fuzz 10% "$out/$1.png" "$out/$2.png" null: 2>&1 | awk '{ print $1 / (800 * 600) }'
}
not_black() {
  awk -v b="$(brightness "$1")" 'BEGIN { exit !(b > 0.08) }' || fail "$1 is black (brightness $(brightness "$1"))"
}
differs() {
  awk -v d="$(difference "$1" "$2")" -v m="$3" 'BEGIN { exit !(d > m) }' ||
    fail "$2 looks like $1 (difference $(difference "$1" "$2"))"
}
# A left click, and a key pressed and let go.
click() { press 1; }
key() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

SDL_AUDIODRIVER=dummy "$out/game/sonnendeck" >"$out/program.log" 2>&1 &
program_pid=$!
# A loaded machine may take a while to show the first screen.
for _ in $(seq 60); do
  sleep 0.5
  shot language
  awk -v b="$(brightness language)" 'BEGIN { exit !(b > 0.08) }' && break
done
sleep 0.5
shot language
not_black language

# A still screen shows the test surface's own frame, pixel for pixel once the
# screenshot is cut down to RGB565 (bench/game/screen_frame makes the frame).
same_pixels() {
  "$build_dir/bin/screen_frame" "$1" --compare "$out/$1.png" >"$out/$1-pixels.txt" 2>&1 ||
    fail "$1 is not the test surface's frame: $(cat "$out/$1-pixels.txt")"
}
[ -x "$build_dir/bin/screen_frame" ] || fail "no $build_dir/bin/screen_frame; build it first"
same_pixels language

# The language screen with an absolute move, as tablets and remote desktops
# move the pointer: pointer and cursor both start at the screen's centre, so
# the pointer put onto the English flag at (254, 555) takes the cursor there.
xdotool mousemove 254 555
sleep 0.3
click
sleep 2
shot menu
not_black menu
differs language menu 0.2

# Every screen starts with the pointer at the centre; the start button is at (112, 205).
move -288 -96
click
sleep 6
shot game
not_black game
differs menu game 0.2

# A few shots at the crowd, then the crosshair at the right edge scrolls the view.
for dx in 100 150 -80; do
  move "$dx" 40
  click
  sleep 0.5
done
move 800 0
sleep 3
shot scrolled
not_black scrolled
differs game scrolled 0.3

key Escape
sleep 2
shot back-in-menu
not_black back-in-menu
differs scrolled back-in-menu 0.2

# The credits, still, against the test surface's frame. A game left with
# Escape ends on the ranking list: its back button at (720, 508) from the
# centre, then the main page's credits button at (536, 68).
move 320 208
click
sleep 1
move -184 -440
click
sleep 1
shot credits
not_black credits
same_pixels credits

key F10
code=
for _ in $(seq 100); do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid" && code=0 || code=$?
    break
  fi
  sleep 0.1
done
program_pid=
[ -n "$code" ] || fail "the program did not end after F10"
[ "$code" -eq 0 ] || fail "the program ended with $code"
echo "window run: passed (screenshots in $out)"
