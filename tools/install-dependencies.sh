#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Darvelio needs, with apt-get, for one purpose:
#   tools/install-dependencies.sh run    building and running the program
#   tools/install-dependencies.sh test   the above, and everything the tests, the
#                                        sanitizer and fuzz builds need
set -euo pipefail

run_packages=(
  build-essential cmake g++ pkg-config
  libicu-dev qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libxcb1-dev libxcb-xfixes0-dev
  fonts-dejavu-core fonts-dejavu-extra qt6-wayland
)
test_packages=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # end-to-end: X server, tray, session bus, input, clipboard, screen reader, Wayland
  xvfb xauth dbus-x11 xdotool xclip trayer x11-xserver-utils x11-utils libglib2.0-bin
  python3-xlib python3-pyatspi python3-gi gir1.2-glib-2.0 gir1.2-atspi-2.0
  at-spi2-core orca speech-dispatcher weston xwayland
  # real window managers: frames, minimising, focus, _NET_ACTIVE_WINDOW, placement
  openbox icewm fluxbox
  # install tree and Debian package
  desktop-file-utils appstream lintian python3-debian libxml2-utils dpkg-dev file groff-base
  # benchmarks and the bad-file cases
  locales wngerman wesperanto time valgrind libxdamage-dev libxext-dev
  # the data test that the German forms list is what a refresh from it writes
  hunspell-de-de
  # the data test that the list of the German nouns' articles and plurals is what a
  # refresh from Ding's list and FreeDict's writes
  trans-de-en dict-freedict-deu-eng
  # the texts of the text-coverage measurement
  fortunes-de fortunes-eo manpages-de gettext
)

case ${1:-} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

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
