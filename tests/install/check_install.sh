#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Darvelio into a fresh prefix and checks what a desktop and a Debian user rely
# on: the tree with the dictionary under share/ and its links beside the executable,
# both desktop entries, the metainfo, the copyright file, the changelog, the manual
# page, and the installed program: --version and --help without a display, and a start
# through bin/ from another directory that loads the dictionary under share/.
#
# Usage: check_install.sh BUILD_DIRECTORY SOURCE_DIRECTORY VERSION
#        (CMAKE: the cmake to install with; PYTHON: a python3 with python3-debian)
set -euo pipefail

build=$1
source=$2
version=$3
data=$source/data
work=$(mktemp -d "${TMPDIR:-/tmp}/darvelio-install.XXXXXX")
pid=
cleanup() {
  [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$work/prefix
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null

# --- the tree ----------------------------------------------------------------------
program=$prefix/lib/darvelio/darvelio
[[ -f $program && ! -L $program && -x $program ]] || fail "lib/darvelio/darvelio is not an executable file"
# Each link: where it is, the relative target it must name, the file it must reach.
while IFS='|' read -r link target reached; do
  [[ -L $prefix/$link ]] || fail "$link is not a link"
  [[ $(readlink "$prefix/$link") == "$target" ]] ||
    fail "$link points to '$(readlink "$prefix/$link")', not the relative '$target'"
  [[ $(readlink -e "$prefix/$link") == "$(readlink -e "$prefix/$reached")" && -f $prefix/$reached && ! -L $prefix/$reached ]] ||
    fail "$link does not reach the file $reached"
done <<TABLE
bin/darvelio|../lib/darvelio/darvelio|lib/darvelio/darvelio
lib/darvelio/deutsch.txt|../../share/darvelio/deutsch.txt|share/darvelio/deutsch.txt
lib/darvelio/esperanto.txt|../../share/darvelio/esperanto.txt|share/darvelio/esperanto.txt
TABLE
for name in deutsch.txt esperanto.txt; do
  cmp -s "$data/$name" "$prefix/share/darvelio/$name" || fail "share/darvelio/$name is not the bundled $name"
done
for size in 16 22 24 32 48 64 96 128 256; do
  icon=share/icons/hicolor/${size}x${size}/apps/darvelio.png
  file -b "$prefix/$icon" 2>/dev/null | grep -q "^PNG image data, $size x $size," ||
    fail "$icon is not a PNG of $size x $size pixels"
done
icon=share/icons/hicolor/scalable/apps/darvelio.svg
file -b "$prefix/$icon" 2>/dev/null | grep -q "^SVG Scalable Vector Graphics image" || fail "$icon is not an SVG image"
# The Debian changelog and the lintian overrides belong to the package alone.
for file in share/doc/darvelio/changelog.Debian.gz share/lintian; do
  [[ ! -e $prefix/$file ]] || fail "a plain install put $file into the tree"
done

# --- the desktop entries -----------------------------------------------------------
entry=share/applications/org.darvelio.Darvelio.desktop
autostart=share/doc/darvelio/examples/autostart/org.darvelio.Darvelio.desktop
for file in "$entry" "$autostart"; do
  [[ -f $prefix/$file ]] || fail "$file is missing"
  report=$(desktop-file-validate "$prefix/$file" 2>&1) || true
  [[ -z $report ]] || fail "desktop-file-validate $file: $report"
done
# The value of a key in one group of a desktop file: value FILE KEY [GROUP]
value() {
  awk -v group="[${3:-Desktop Entry}]" -v key="$2=" \
    '/^\[/ { inside = $0 == group } inside && index($0, key) == 1 { print substr($0, length(key) + 1) }' "$prefix/$1"
}
while IFS='|' read -r file key expected; do
  actual=$(value "$file" "$key")
  [[ $actual == "$expected" ]] || fail "$file: $key is '$actual', not '$expected'"
done <<TABLE
$entry|Name|Darvelio
$entry|Exec|darvelio
$entry|Icon|darvelio
$entry|Terminal|false
$entry|DBusActivatable|true
$entry|Actions|lookup-selection;
$autostart|Exec|darvelio --hide
$autostart|Icon|darvelio
$autostart|X-GNOME-Autostart-enabled|true
TABLE
for key in 'Comment' 'Comment[de]' 'Comment[eo]'; do
  [[ -n $(value "$entry" "$key") ]] || fail "$entry has no $key"
done
action="Desktop Action lookup-selection"
[[ $(value "$entry" Name "$action") == "Auswahl nachschlagen / Serĉu la elekton" ]] ||
  fail "$entry: the action lookup-selection is named '$(value "$entry" Name "$action")'"
[[ $(value "$entry" Exec "$action") == "darvelio --lookup-selection" ]] ||
  fail "$entry: the action lookup-selection runs '$(value "$entry" Exec "$action")'"
# The D-Bus service that a DBusActivatable entry needs, under the same name.
service=share/dbus-1/services/org.darvelio.Darvelio.service
[[ -f $prefix/$service ]] || fail "$service is missing"
[[ $(value "$service" Name "D-BUS Service") == org.darvelio.Darvelio ]] || fail "$service names another bus name"
[[ $(value "$service" Exec "D-BUS Service") == "$prefix/bin/darvelio --hide" ]] ||
  fail "$service runs '$(value "$service" Exec "D-BUS Service")', not $prefix/bin/darvelio --hide"
[[ ";$(value "$entry" Categories)" == *";Dictionary;"* ]] || fail "$entry is not in the category Dictionary"

# --- the metainfo (its contents are the appstream_metainfo test's) -----------------
metainfo=share/metainfo/org.darvelio.Darvelio.metainfo.xml
cmp -s "$build/packaging/org.darvelio.Darvelio.metainfo.xml" "$prefix/$metainfo" ||
  fail "$metainfo is not the metainfo the build made"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$prefix/$metainfo")
[[ -f $prefix/share/applications/$launchable ]] || fail "the metainfo launches '$launchable', which is not installed"
binary=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$prefix/$metainfo")
[[ -x $prefix/bin/$binary ]] || fail "the metainfo provides the binary '$binary', which is not in bin/"

# --- copyright and changelog -------------------------------------------------------
doc=$prefix/share/doc/darvelio
"${PYTHON:-/usr/bin/python3}" "$(dirname "$0")/check_copyright.py" "$doc/copyright" "$source" ||
  fail "share/doc/darvelio/copyright is not the project's machine-readable copyright file"
changelog=$doc/changelog.gz
gzip -t "$changelog" 2>/dev/null || fail "share/doc/darvelio/changelog.gz is not gzip data"
zcat "$changelog" | cmp -s - "$source/CHANGELOG.md" || fail "changelog.gz is not CHANGELOG.md"
# gzip -n: no file name, no time stamp, so the package is reproducible.
read -r flags mtime <<<"$(od -A n -t u1 -j 3 -N 1 "$changelog") $(od -A n -t u4 -j 4 -N 4 "$changelog")"
((flags == 0 && mtime == 0)) || fail "changelog.gz keeps a file name or a time stamp (flags $flags, time $mtime)"
newest=$(zcat "$changelog" | sed -n 's/^## \([^ ]*\) .*/\1/p' | head -n 1)
[[ $newest == "$version" ]] || fail "the changelog's newest entry is '$newest', not the project's version $version"
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the full text of the GPL, version 3"

# --- the manual page ---------------------------------------------------------------
page=$prefix/share/man/man1/darvelio.1.gz
[[ -f $page ]] || fail "share/man/man1/darvelio.1.gz is missing"
warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
[[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS TRAY FILES COPYRIGHT; do
  zcat "$page" | grep -q "^\.SH $section\$" || fail "the manual page has no section $section"
done

# --- the installed program ---------------------------------------------------------
elsewhere=$work/elsewhere
mkdir "$elsewhere"
# --version and --help answer on standard output without a display: with no display
# to connect to, a program that started the window would fail here.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for option in --version --help; do
  status=0
  (cd "$elsewhere" && exec timeout 10 "${no_display[@]}" "$prefix/bin/darvelio" "$option" \
    >"$work/$option.out" 2>"$work/$option.err") || status=$?
  ((status == 0)) || fail "darvelio $option exited with $status: $(cat "$work/$option.err")"
done
[[ $(cat "$work/--version.out") == "darvelio $version" ]] ||
  fail "darvelio --version printed '$(cat "$work/--version.out")', not 'darvelio $version'"
grep -q '^Usage: darvelio' "$work/--help.out" || fail "darvelio --help printed no usage line: $(cat "$work/--help.out")"
for option in --hide --version --help; do
  grep -q -- "$option" "$work/--help.out" || fail "darvelio --help does not name $option"
done

# The start reads the dictionary through the links in lib/darvelio/: small lists put in
# place of the installed ones under share/ show that it reads those, at run time.
printf 'Baum ;arbo\nHaus ;domo\nHund ;hundo\n' >"$prefix/share/darvelio/deutsch.txt"
printf 'arbo ;Baum\ndomo ;Haus\n' >"$prefix/share/darvelio/esperanto.txt"
log=$work/stderr
(cd "$elsewhere" && exec env QT_QPA_PLATFORM=offscreen DARVELIO_REPORT_STARTUP=1 "$prefix/bin/darvelio" 2>"$log") &
pid=$!
deadline=$((SECONDS + 20))
until line=$(grep -m 1 '^darvelio-first-results ' "$log"); do
  kill -0 "$pid" 2>/dev/null || fail "bin/darvelio ended before drawing its first results: $(cat "$log")"
  ((SECONDS < deadline)) || fail "bin/darvelio drew no first results within 20 s"
  sleep 0.1
done
read -r _ _ german esperanto <<<"$line"
[[ $german == 3 && $esperanto == 2 ]] ||
  fail "bin/darvelio loaded $german German and $esperanto Esperanto entries, not the 3 and 2 of share/darvelio/"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "installed tree, links, desktop entries, metainfo, copyright, changelog, manual page," \
  "--version, --help and start-up from bin/ all fine"
