#!/usr/bin/env bash
# Tries the built game as a player meets it: a real window on an X server
# (Xvfb), with or without a window manager, at a given screen size. It takes
# screenshots of the intro, the language screen and the menu, and checks that
#  - the 800 x 600 screen is scaled whole and centred (black bars beside it
#    where the shape differs),
#  - no seam shows along the edges of the menu's buttons,
#  - the window never shows at another size or place than the whole screen's
#    while the program starts or ends,
#  - a tap of a few milliseconds on Escape leaves the language screen.
# Not part of ctest: it needs an X server. Usage:
#   bash tools/desktop_check.sh [WIDTHxHEIGHT] [none|openbox] [BUILD_DIR]
# Defaults: 1024x768, none, build. Needs xvfb, xdotool, imagemagick, x11-utils
# and python3 (and openbox for that case). Screenshots and the log go to OUT
# (default /tmp/desktop_check/WIDTHxHEIGHT-WM). Exits non-zero when a check fails.
set -uo pipefail

size=${1:-1024x768}
wm=${2:-none}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${3:-$top/build}
game=$build/bin/sonnendeck
out=${OUT:-/tmp/desktop_check/$size-$wm}
width=${size%x*}
height=${size#*x}
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.txt

for tool in Xvfb xdotool import xwininfo python3; do
  command -v "$tool" >/dev/null || { echo "desktop_check: $tool is missing" >&2; exit 2; }
done
[ -x "$game" ] || { echo "desktop_check: no $game; build first" >&2; exit 2; }

# A free display number.
display=70
while [ -e /tmp/.X11-unix/X$display ] || [ -e /tmp/.X$display-lock ]; do display=$((display + 1)); done
export DISPLAY=:$display

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 "${width}x${height}x24" -nolisten tcp >"$out/xvfb.txt" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
if [ "$wm" != none ]; then
  "$wm" >"$out/wm.txt" 2>&1 &
  pids+=($!)
  sleep 1
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Every size and place a window shows at on the screen for a while, as the
# X server reports them (a window manager's frame, where there is one).
watch_window() { python3 "$top/tools/desktop_watch.py" 3 "$out/$1"; }
# The window at any other size or place than the whole screen's.
check_sizes() {
  if grep -qv "^${width}x${height}+0+0$" "$out/$1"; then
    fail "the window took other sizes $2: $(tr '\n' ' ' <"$out/$1")"
  else
    pass "the window only ever covered the screen $2"
  fi
}
watch_window start_sizes.txt &
watcher=$!
sleep 0.3

(cd "$(dirname "$game")" && SDL_AUDIODRIVER=dummy exec "$game" >"$out/game.txt" 2>&1) &
game_pid=$!
pids+=($game_pid)

tap() { xdotool keydown "$1" sleep "${2:-0.003}" keyup "$1"; }
shot() { import -window root "$out/$1.png"; }
# Waits (up to 20 s) for the game's window and for its first picture.
wait_picture() {
  for _ in $(seq 200); do
    import -window root "$out/$1.png" 2>/dev/null
    [ "$(convert "$out/$1.png" -format '%[fx:mean>0.05]' info: 2>/dev/null)" = 1 ] && return 0
    sleep 0.1
  done
  return 1
}

# The screen's place on the display: scaled to fit, centred.
read -r px py pw ph < <(python3 -c "
w, h = $width, $height
s = min(w / 800, h / 600)
pw, ph = round(800 * s), round(600 * s)
print((w - pw) // 2, (h - ph) // 2, pw, ph)")
echo "screen expected at $px,$py size ${pw}x$ph on ${width}x$height ($wm)"

# Checks on a screenshot.
check() { python3 "$top/tools/desktop_pixels.py" "$@"; }

# The intro plays for a few seconds: leave it with a short tap.
wait_picture intro || fail "the game showed nothing"
sleep 0.3
shot intro
tap Escape
sleep 1.5
shot language
if check frame "$out/language.png" "$width" "$height" "$px" "$py" "$pw" "$ph"; then
  pass "language screen whole and centred"
else
  fail "language screen not whole and centred ($out/language.png)"
fi

# The window at any other size than the screen's while it started: a small
# window shown first, or one the full-screen request never reached.
wait $watcher
check_sizes start_sizes.txt "while starting"

# English: the second flag, its centre at (254, 561); the pointer starts at
# the screen's centre and moves by the mouse's own steps.
xdotool mousemove_relative -- -146 261
sleep 0.3
xdotool mousedown 1 sleep 0.15 mouseup 1
sleep 2.5
shot menu
changed=$(compare -metric AE -fuzz 10% "$out/language.png" "$out/menu.png" null: 2>&1)
if [ "${changed%%.*}" -lt $((width * height / 10)) ] 2>/dev/null; then
  fail "the menu did not open ($out/menu.png)"
elif check seams "$out/menu.png" "$width" "$height" "$px" "$py" "$pw" "$ph"; then
  pass "no seams along the menu's buttons"
else
  fail "seams along the menu's buttons ($out/menu.png)"
fi

# Back on the language screen through a new start, a tap of a few
# milliseconds on Escape must end the program.
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
(cd "$(dirname "$game")" && SDL_AUDIODRIVER=dummy exec "$game" >>"$out/game.txt" 2>&1) &
game_pid=$!
pids+=($game_pid)
wait_picture intro2 || { fail "the game showed nothing"; xwininfo -root -tree | grep -i sonnen; ps -o pid,stat,etime,cmd -p $game_pid; }
tap Escape 0.1
sleep 2
if ! kill -0 "$game_pid" 2>/dev/null; then
  fail "the game ended before Escape was tapped on the language screen"
else
  shot language2
  watch_window exit_sizes.txt &
  watcher=$!
  sleep 0.3
  # Each tap must be seen: the first one ends the program. Further taps show
  # how many a build that loses taps needs.
  taps=0
  while [ $taps -lt 5 ] && kill -0 "$game_pid" 2>/dev/null; do
    tap Escape "${TAP:-0.003}"
    taps=$((taps + 1))
    for _ in $(seq 10); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "$taps taps of ${TAP:-0.003} s on Escape did not leave the language screen"
  elif [ $taps -gt 1 ]; then
    fail "it took $taps taps of ${TAP:-0.003} s on Escape to leave the language screen"
  else
    pass "a tap of ${TAP:-0.003} s on Escape left the language screen"
  fi
  wait $watcher
  check_sizes exit_sizes.txt "while ending"
fi

echo "screenshots in $out"
[ $failures -eq 0 ]
