#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Darvelio need.
set -euo pipefail

packages=(
  build-essential cmake g++ clang libclang-rt-14-dev pkg-config
  libicu-dev qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus-x11 xdotool xclip trayer x11-xserver-utils x11-utils python3-xlib python3-pyatspi at-spi2-core
  fonts-dejavu-core fonts-dejavu-extra desktop-file-utils dpkg-dev file groff-base
  locales wngerman wesperanto time valgrind
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
