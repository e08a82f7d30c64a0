#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into a fresh directory and checks its contents, its
# control fields, that its links resolve inside the unpacked package and the stripped
# program runs, and that lintian finds no error or warning that is not overridden.
#
# Usage: check_package.sh BUILD_DIRECTORY VERSION WEB_ADDRESS    (CPACK: the cpack to package with)
set -euo pipefail

build=$1
version=$2
web_address=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/darvelio-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
packages=("$work"/*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "cpack made no single .deb: ${packages[*]}"
deb=${packages[0]}

# --- contents ----------------------------------------------------------------------
listing=$(dpkg-deb -c "$deb")
has() { grep -qE "^$1 +root/root +[0-9]+ [0-9-]+ [0-9:]+ \./$2\$" <<<"$listing"; }
has '-rwxr-xr-x' usr/lib/darvelio/darvelio || fail "no executable usr/lib/darvelio/darvelio"
while IFS='|' read -r link target; do
  has 'l[rwx-]{9}' "${link//./\\.} -> ${target//./\\.}" || fail "no link $link -> $target"
done <<TABLE
usr/bin/darvelio|../lib/darvelio/darvelio
usr/lib/darvelio/deutsch.txt|../../share/darvelio/deutsch.txt
usr/lib/darvelio/esperanto.txt|../../share/darvelio/esperanto.txt
TABLE
for file in usr/share/darvelio/deutsch.txt usr/share/darvelio/esperanto.txt \
  usr/share/applications/org.darvelio.Darvelio.desktop \
  usr/share/metainfo/org.darvelio.Darvelio.metainfo.xml \
  usr/share/doc/darvelio/copyright \
  usr/share/doc/darvelio/changelog.gz \
  usr/share/doc/darvelio/changelog.Debian.gz \
  usr/share/doc/darvelio/examples/autostart/org.darvelio.Darvelio.desktop \
  usr/share/dbus-1/services/org.darvelio.Darvelio.service \
  usr/share/lintian/overrides/darvelio \
  usr/share/man/man1/darvelio.1.gz; do
  has '-rw-r--r--' "${file//./\\.}" || fail "no file $file"
done
for size in 16 22 24 32 48 64 96 128 256; do
  has '-rw-r--r--' "usr/share/icons/hicolor/${size}x${size}/apps/darvelio\\.png" || fail "no icon of $size pixels"
done
has '-rw-r--r--' "usr/share/icons/hicolor/scalable/apps/darvelio\\.svg" || fail "no scalable icon"

# --- the unpacked package ----------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
for link in usr/bin/darvelio usr/lib/darvelio/deutsch.txt usr/lib/darvelio/esperanto.txt; do
  [[ -f $(readlink -e "$root/$link") ]] || fail "$link does not resolve inside the package"
done
status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$root/usr/bin/darvelio" --version 2>&1) || status=$?
[[ $status == 0 && $output == "darvelio $version" ]] ||
  fail "the packaged darvelio --version gave '$output' and exit status $status"

# --- control fields ----------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
debian_changelog_version=$(zcat "$root/usr/share/doc/darvelio/changelog.Debian.gz" | sed -n '1s/^darvelio (\(.*\)) .*/\1/p')
[[ $(field Version) =~ ^"$version"-[0-9]+$ ]] ||
  fail "the package's version '$(field Version)' is not $version with a Debian revision"
[[ $(field Version) == "$debian_changelog_version" ]] ||
  fail "the package's version '$(field Version)' is not the Debian changelog's '$debian_changelog_version'"
while IFS='|' read -r name expected; do
  [[ $(field "$name") == "$expected" ]] || fail "$name is '$(field "$name")', not '$expected'"
done <<TABLE
Package|darvelio
Maintainer|Darvelio Developers <dev@darvelio.invalid>
Section|text
Priority|optional
Homepage|$web_address
Recommends|qt6-wayland
TABLE
depends=$(field Depends | tr ',|' '\n' | sed 's/(.*//; s/[[:space:]]//g')
for package in libqt6widgets6 libicu72 fonts-dejavu-core fonts-dejavu-extra; do
  grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
(($(field Description | wc -l) > 5)) || fail "the package has no long description: $(field Description)"

# --- lintian -----------------------------------------------------------------------
# Errors and warnings fail, and so does an override that no longer matches a tag;
# the informational tags are shown.
status=0
lintian --info --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^N:\|running with root privileges' "$work/lintian.log" || true
((status == 0)) || fail "lintian found errors or warnings (exit status $status)"
! grep -q 'unused-override\|mismatched-override' "$work/lintian.log" || fail "lintian-overrides names tags lintian no longer finds"
echo "$(basename "$deb") holds the installed tree and is lintian clean; Depends: $(field Depends)"
