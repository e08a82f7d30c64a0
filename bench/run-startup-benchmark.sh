#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Darvelio's start-up as the user sees it: from just before its exec to the
# first frame on the X server that shows the window as it settles (the result windows
# filled), watched from outside through the server's DAMAGE extension, under an Xvfb
# server and a session bus of its own. Beside it the same for a bare Qt window of the
# same size (the floor), for the bundled dictionary, for 2 x 1M generated lines and for two
# empty files (the program's own memory without a dictionary).
# Targets:
#   bundled dictionary, first frame        <= the floor + 25 ms, and <= 1.5 x the floor
#   bundled dictionary, peak RSS           <= the empty files' RSS + 1.2 x the files' size
#   2 x 1M lines, first frame              <= 370 ms
#   2 x 1M lines, peak RSS                 <= the floor's RSS + 1.2 x the files' size
# Prints PASS or FAIL for each and exits 0 either way; non-zero only when something
# failed to build, crashed or showed nothing.
#
# Usage: bench/run-startup-benchmark.sh [BUILD_DIRECTORY]   (default: build-startup in the source tree)
#   DARVELIO_RUNS=N              measured rounds (default 15), after one warm-up round that is not counted
#   DARVELIO_JOBS=N              parallel build jobs (default 2)
#   DARVELIO_COMPARE_WITH=FILE   another build's darvelio executable, measured in the same
#                                rounds on the same files
#   DARVELIO_COMPARE_DATA=DIR    another deutsch.txt and esperanto.txt (an earlier bundled
#                                dictionary, say), measured with this build in the same rounds
set -euo pipefail

export LC_ALL=C  # for this script's own numbers; each measured program gets its locale below
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=benchmark-helpers.sh
source "$source_dir/bench/benchmark-helpers.sh"
build_dir=${1:-$source_dir/build-startup}
runs=${DARVELIO_RUNS:-15}
lines=1000000
locale_name=de_DE.UTF-8

configure_and_build "$build_dir" "" \
  darvelio darvelio_generate darvelio_startup_timing darvelio_bare_window
bin=$build_dir/bin
require_german_locale

# --- X server and session bus ----------------------------------------------------------
tmp=$(mktemp -d "${TMPDIR:-/tmp}/darvelio-startup.XXXXXX")
cleanup() {
  stop_x_and_bus
  rm -rf "$tmp"
}
trap cleanup EXIT
start_x_and_bus "$tmp"

# --- the three cases -------------------------------------------------------------------
# Darvelio reads its files beside its executable, so each case has a directory of its own.
bundled=$tmp/bundled
large=$tmp/large
empty=$tmp/empty
mkdir "$bundled" "$empty"
cp "$bin/darvelio" "$source_dir/data/deutsch.txt" "$source_dir/data/esperanto.txt" "$bundled/"
bundled_bytes=$(($(stat -c %s "$bundled/deutsch.txt") + $(stat -c %s "$bundled/esperanto.txt")))
cp "$bin/darvelio" "$empty/"
: >"$empty/deutsch.txt"
: >"$empty/esperanto.txt"
log "Generating 2 x $lines lines"
"$bin/darvelio_generate" "$large" "$lines"
cp "$bin/darvelio" "$large/"
large_bytes=$(($(stat -c %s "$large/deutsch.txt") + $(stat -c %s "$large/esperanto.txt")))

# The summary reads the first four cases by their place in this list.
cases=(floor bundled large empty)
declare -A program=([floor]=$bin/darvelio_bare_window [bundled]=$bundled/darvelio [large]=$large/darvelio
  [empty]=$empty/darvelio)
declare -A title=([floor]="bare Qt window (floor)" [bundled]="bundled dictionary" [large]="2 x 1M lines"
  [empty]="two empty files")
if [[ -n ${DARVELIO_COMPARE_DATA:-} ]]; then
  other_data=$tmp/other-data
  mkdir "$other_data"
  cp "$bin/darvelio" "$DARVELIO_COMPARE_DATA/deutsch.txt" "$DARVELIO_COMPARE_DATA/esperanto.txt" "$other_data/" ||
    die "DARVELIO_COMPARE_DATA=$DARVELIO_COMPARE_DATA holds no deutsch.txt and esperanto.txt"
  cases+=(other-data)
  program[other-data]=$other_data/darvelio
  title[other-data]="other dictionary files"
fi
if [[ -n ${DARVELIO_COMPARE_WITH:-} ]]; then
  [[ -x $DARVELIO_COMPARE_WITH ]] || die "DARVELIO_COMPARE_WITH=$DARVELIO_COMPARE_WITH is no executable"
  for name in bundled large; do
    cp "$DARVELIO_COMPARE_WITH" "$tmp/$name/darvelio-other"
    cases+=("$name-other")
    program[$name-other]=$tmp/$name/darvelio-other
    title[$name-other]="${title[$name]}, other build"
  done
fi

runtime_dir=$tmp/runtime
mkdir -m 700 "$runtime_dir"
measured=(env -u LC_ALL -u LC_COLLATE -u WAYLAND_DISPLAY LANG="$locale_name" DISPLAY="$display"
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime_dir" DBUS_SESSION_BUS_ADDRESS="$bus_address"
  DARVELIO_REPORT_STARTUP=1)

# --- measurements ----------------------------------------------------------------------
log "First frame and peak RSS, $runs rounds after a warm-up round, the cases taking turns"
# Each round starts one case later: memory that a program gave back shortly before is
# cheaper for the next one to touch on this kind of machine, so no case may always
# follow the same one.
out=$tmp/out
for ((round = 0; round <= runs; round++)); do
  line="round $round:"
  for ((turn = 0; turn < ${#cases[@]}; turn++)); do
    name=${cases[(turn + round) % ${#cases[@]}]}
    "${measured[@]}" "$bin/darvelio_startup_timing" "${program[$name]}" >"$out"
    line+=$(printf '  %s %6.1f ms %5.1f MiB' "$name" "$(field first_frame_ms "$out")" \
      "$(awk -v k="$(field peak_rss_kib "$out")" 'BEGIN { printf "%.1f", k / 1024 }')")
    ((round > 0)) || continue
    for key in first_frame_ms first_paint_ms reported_ms cpu_ms peak_rss_kib frames; do
      field $key "$out" >>"$tmp/$name.$key"
    done
    echo "$(field deutsch "$out") + $(field esperanto "$out")" >"$tmp/$name.entries"
  done
  echo "$line$( ((round > 0)) || echo '   (warm-up)')"
done

# --- summary ---------------------------------------------------------------------------
# Per case: title, first frame median, min, max, first paint median, the program's own
# report minus the first frame (median), CPU median, RSS median, RSS max, entries.
{
  for name in "${cases[@]}"; do
    ms=$tmp/$name.first_frame_ms
    reported_lag=$(paste "$tmp/$name.reported_ms" "$ms" | awk '$1 >= 0 { print $1 - $2 }' | median)
    printf '%s\n' "${title[$name]}" "$(median <"$ms")" "$(minimum <"$ms")" "$(maximum <"$ms")" \
      "$(median <"$tmp/$name.first_paint_ms")" "${reported_lag:-none}" "$(median <"$tmp/$name.cpu_ms")" \
      "$(median <"$tmp/$name.peak_rss_kib")" "$(maximum <"$tmp/$name.peak_rss_kib")" "$(cat "$tmp/$name.entries")"
  done
} | awk -v bytes="$large_bytes" -v bundled_bytes="$bundled_bytes" -v lines="$lines" -v runs="$runs" -v loc="$locale_name" '
  function verdict(ok) { return ok ? "PASS" : "FAIL" }
  function target(name, value, limit, result) { printf "%-40s %22s %18s  %s\n", name, value, limit, result }
  { field[int((NR - 1) / 10), (NR - 1) % 10] = $0; cases = int((NR - 1) / 10) + 1 }
  END {
    mib = 1024 * 1024
    printf "\n============================= Darvelio start-up summary =============================\n"
    printf "Xvfb 1280x800x24, LANG=%s; 2 x %d lines are %.1f MiB; %d interleaved rounds, medians\n", loc, lines, bytes / mib, runs
    printf "first frame: the first frame on the X server that shows the settled window, from just before exec\n"
    printf "first paint: the first frame of all; own report: the program'"'"'s own line minus the first frame\n\n"
    printf "%-30s %11s %17s %7s %11s %10s %9s %9s %9s  %s\n", "case", "first frame", "(min - max)", "x floor",
      "first paint", "own report", "CPU", "peak RSS", "(max)", "entries"
    for (c = 0; c < cases; c++)
      printf "%-30s %8.1f ms %6.1f - %6.1f ms %7.2f %8.1f ms %10s %6.0f ms %5.1f MiB %5.1f MiB  %s\n", field[c, 0],
        field[c, 1], field[c, 2], field[c, 3], field[c, 1] / field[0, 1], field[c, 4],
        field[c, 5] == "none" ? "none" : sprintf("%+.1f ms", field[c, 5]), field[c, 6], field[c, 7] / 1024,
        field[c, 8] / 1024, field[c, 9]
    floor_ms = field[0, 1]; bundled_ms = field[1, 1]; large_ms = field[2, 1]
    floor_kib = field[0, 7]; large_peak_kib = field[2, 8]; bundled_peak_kib = field[1, 8]; empty_kib = field[3, 7]
    bundled_limit_kib = empty_kib + 1.2 * bundled_bytes / 1024
    limit_kib = floor_kib + 1.2 * bytes / 1024
    printf "\n"
    target("target", "value", "limit", "result")
    target("bundled first frame - floor", sprintf("%.1f ms", bundled_ms - floor_ms), "<= 25 ms",
      verdict(bundled_ms - floor_ms <= 25))
    target("bundled first frame / floor", sprintf("%.2f x", bundled_ms / floor_ms), "<= 1.5 x",
      verdict(bundled_ms <= 1.5 * floor_ms))
    target("bundled peak RSS (max of runs)", sprintf("%.1f MiB", bundled_peak_kib / 1024),
      sprintf("<= %.1f MiB", bundled_limit_kib / 1024), verdict(bundled_peak_kib <= bundled_limit_kib))
    printf "     (limit: two empty files%s %.1f MiB + 1.2 x %.1f MiB of files; above the floor %.1f MiB)\n",
      "'"'"'", empty_kib / 1024, bundled_bytes / mib, (bundled_peak_kib - floor_kib) / 1024
    target("2 x 1M first frame", sprintf("%.1f ms (%.2f x floor)", large_ms, large_ms / floor_ms), "<= 370 ms",
      verdict(large_ms <= 370))
    target("2 x 1M peak RSS (max of runs)", sprintf("%.1f MiB", large_peak_kib / 1024),
      sprintf("<= %.1f MiB", limit_kib / 1024), verdict(large_peak_kib <= limit_kib))
    printf "     (limit: the floor'"'"'s %.1f MiB + 1.2 x %.1f MiB of files; above the floor %.2f x the files)\n",
      floor_kib / 1024, bytes / mib, (large_peak_kib - floor_kib) * 1024 / bytes
    printf "======================================================================================\n"
  }'
