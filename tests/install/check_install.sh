#!/usr/bin/env bash
# Installs Darvelio into a fresh prefix and checks what a desktop relies on: the tree,
# both desktop entries, the manual page, and that the installed program, started
# through bin/ from another directory, finds and loads its dictionary.
#
# Usage: check_install.sh BUILD_DIRECTORY DATA_DIRECTORY    (CMAKE: the cmake to install with)
set -euo pipefail

build=$1
data=$2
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
program_dir=$prefix/lib/darvelio
[[ -f $program_dir/darvelio && ! -L $program_dir/darvelio && -x $program_dir/darvelio ]] ||
  fail "lib/darvelio/darvelio is not an executable file"
for name in deutsch.txt esperanto.txt; do
  cmp -s "$data/$name" "$program_dir/$name" || fail "lib/darvelio/$name is not the bundled $name"
done
[[ -L $prefix/bin/darvelio && $(readlink "$prefix/bin/darvelio") == ../lib/darvelio/darvelio ]] ||
  fail "bin/darvelio is not the link ../lib/darvelio/darvelio"
for size in 16 22 24 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x${size}/apps/darvelio.png
  file -b "$prefix/$icon" 2>/dev/null | grep -q "^PNG image data, $size x $size," ||
    fail "$icon is not a PNG of $size x $size pixels"
done

# --- the desktop entries -----------------------------------------------------------
entry=share/applications/org.darvelio.Darvelio.desktop
autostart=share/doc/darvelio/examples/darvelio-autostart.desktop
for file in "$entry" "$autostart"; do
  [[ -f $prefix/$file ]] || fail "$file is missing"
  report=$(desktop-file-validate "$prefix/$file" 2>&1) || true
  [[ -z $report ]] || fail "desktop-file-validate $file: $report"
done
value() { sed -n "s/^$2=//p" "$prefix/$1"; }
while IFS='|' read -r file key expected; do
  actual=$(value "$file" "$key")
  [[ $actual == "$expected" ]] || fail "$file: $key is '$actual', not '$expected'"
done <<TABLE
$entry|Name|Darvelio
$entry|Exec|darvelio
$entry|Icon|darvelio
$entry|Terminal|false
$autostart|Exec|darvelio --hide
$autostart|Icon|darvelio
$autostart|X-GNOME-Autostart-enabled|true
TABLE
for key in 'Comment' 'Comment\[de\]' 'Comment\[eo\]'; do
  [[ -n $(value "$entry" "$key") ]] || fail "$entry has no $key"
done
[[ ";$(value "$entry" Categories)" == *";Dictionary;"* ]] || fail "$entry is not in the category Dictionary"

# --- the manual page ---------------------------------------------------------------
page=$prefix/share/man/man1/darvelio.1.gz
[[ -f $page ]] || fail "share/man/man1/darvelio.1.gz is missing"
warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
[[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS TRAY FILES; do
  zcat "$page" | grep -q "^\.SH $section\$" || fail "the manual page has no section $section"
done

# --- the installed program ---------------------------------------------------------
elsewhere=$work/elsewhere
log=$work/stderr
mkdir "$elsewhere"
(cd "$elsewhere" && exec env QT_QPA_PLATFORM=offscreen DARVELIO_REPORT_STARTUP=1 "$prefix/bin/darvelio" 2>"$log") &
pid=$!
deadline=$((SECONDS + 20))
until line=$(grep -m 1 '^darvelio-first-results ' "$log"); do
  kill -0 "$pid" 2>/dev/null || fail "bin/darvelio ended before drawing its first results: $(cat "$log")"
  ((SECONDS < deadline)) || fail "bin/darvelio drew no first results within 20 s"
  sleep 0.1
done
read -r _ _ german esperanto <<<"$line"
[[ $german == "$(grep -c '' "$data/deutsch.txt")" && $esperanto == "$(grep -c '' "$data/esperanto.txt")" ]] ||
  fail "bin/darvelio loaded $german German and $esperanto Esperanto entries, not the bundled files' lines"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "installed tree, desktop entries, manual page and start-up from bin/ all fine"
