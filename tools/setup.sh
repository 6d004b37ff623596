#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, then plays or tests.
#   bash tools/setup.sh play    # install, build, generate the content, start the game
#   bash tools/setup.sh test    # install, build, generate the content, run the tests
# BUILD_DIR (default build) and BUILD_TYPE (default RelWithDebInfo) may be set;
# EXTRA_CMAKE_ARGS is passed to cmake as it stands.
set -euo pipefail

mode=${1:-play}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$top/build}
build_type=${BUILD_TYPE:-RelWithDebInfo}

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libpng-dev zlib1g-dev libtinyxml-dev libvorbis-dev libogg-dev
  libcurl4-openssl-dev libssl-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all packages present"
    return
  fi
  echo "setup: installing ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

start=$(date +%s)
install_missing
echo "setup: install took $(( $(date +%s) - start )) s"

# shellcheck disable=SC2086
cmake -S "$top" -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" ${EXTRA_CMAKE_ARGS:-}
cmake --build "$build_dir" -j "$(nproc)"

case "$mode" in
  play)
    exec "$build_dir/bin/sonnendeck"
    ;;
  test)
    cd "$build_dir"
    ctest --output-on-failure -j "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
