# Shared by the scripts that run the built program in a real window on Xvfb
# (sourced, not run).

# Installs those of the Debian packages named that are missing.
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The program of build folder $1 in a folder of its own, $2/game, with the
# generated content, no highscore file and the intro video off.
game_folder() {
  rm -rf "$2"
  mkdir -p "$2/game"
  cp "$1/bin/sonnendeck" "$2/game/"
  cp -r "$1/bin/content" "$2/game/content"
  rm -f "$2/game/content/score.dat"
  printf '[sound]\nmusic=1\n[video]\nvideo=0\n' >"$2/game/content/QOR.ini"
}

# Relative motion in small steps, as a hand moves a mouse.
move() {
  local dx=$1 dy=$2 steps=8 i
  for i in $(seq $steps); do
    xdotool mousemove_relative -- $((dx / steps)) $((dy / steps))
    sleep 0.03
  done
  sleep 0.2
}
# A press long enough for a frame to see it.
press() {
  xdotool mousedown "$1"
  sleep 0.1
  xdotool mouseup "$1"
}
