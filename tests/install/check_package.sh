#!/usr/bin/env bash
# Builds the Debian package into a fresh directory and checks its contents and its
# control fields.
#
# Usage: check_package.sh BUILD_DIRECTORY VERSION    (CPACK: the cpack to package with)
set -euo pipefail

build=$1
version=$2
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
has 'l[rwx-]{9}' 'usr/bin/darvelio -> \.\./lib/darvelio/darvelio' ||
  fail "no link usr/bin/darvelio -> ../lib/darvelio/darvelio"
for file in usr/lib/darvelio/deutsch.txt usr/lib/darvelio/esperanto.txt \
  usr/share/applications/org.darvelio.Darvelio.desktop \
  usr/share/doc/darvelio/examples/darvelio-autostart.desktop \
  usr/share/man/man1/darvelio.1.gz; do
  has '-rw-r--r--' "$file" || fail "no file $file"
done
for size in 16 22 24 32 48 64 128 256; do
  has '-rw-r--r--' "usr/share/icons/hicolor/${size}x${size}/apps/darvelio.png" || fail "no icon of $size pixels"
done

# --- control fields ----------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == darvelio ]] || fail "the package is named '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "the package's version is '$(field Version)', not $version"
[[ $(field Maintainer) == "Darvelio Developers <dev@darvelio.invalid>" ]] || fail "maintainer '$(field Maintainer)'"
depends=$(field Depends | tr ',|' '\n' | sed 's/(.*//; s/[[:space:]]//g')
for package in libqt6widgets6 libicu72 fonts-dejavu-core fonts-dejavu-extra; do
  grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
echo "$(basename "$deb") holds the installed tree; Depends: $(field Depends)"
