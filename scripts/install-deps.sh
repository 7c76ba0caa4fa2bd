#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing. Runs as root (or through sudo).
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsndfile1-dev libmpg123-dev
  libcairo2-dev libfontconfig-dev libx11-dev libstb-dev fonts-dejavu-core fonts-liberation2
  xvfb xdotool openbox
  clang libclang-rt-14-dev clang-tidy clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
