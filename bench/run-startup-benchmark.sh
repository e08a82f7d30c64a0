#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Darvelio's start-up, from just before its exec to its first drawn result
# windows, under an Xvfb server and a session bus of its own, side by side with a bare Qt window that
# shows and quits (the floor), for the bundled dictionary and for 2 x 1M generated
# lines. Targets:
#   bundled dictionary, first results     <= the floor + 40 ms
#   2 x 1M lines, first results           <= 1.0 s
#   2 x 1M lines, peak RSS                <= 1.8 x the files' size + the floor's RSS
# Prints PASS or FAIL for each and exits 0 either way; non-zero only when something
# failed to build, crashed or drew nothing.
#
# Usage: bench/run-startup-benchmark.sh [BUILD_DIRECTORY]   (default: build-startup in the source tree)
#   DARVELIO_RUNS=N   measured rounds (default 9), after one warm-up round that is not counted
#   DARVELIO_JOBS=N   parallel build jobs (default 2)
set -euo pipefail

export LC_ALL=C  # for this script's own numbers; each measured program gets its locale below
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=benchmark-helpers.sh
source "$source_dir/bench/benchmark-helpers.sh"
build_dir=${1:-$source_dir/build-startup}
runs=${DARVELIO_RUNS:-9}
lines=1000000
locale_name=de_DE.UTF-8

configure_and_build "$build_dir" "-DDARVELIO_BUILD_GUI=ON -DBUILD_TESTING=OFF" \
  darvelio darvelio_generate darvelio_startup_timing darvelio_bare_window
bin=$build_dir/bin
require_german_locale

# --- X server and session bus ----------------------------------------------------------
tmp=$(mktemp -d "${TMPDIR:-/tmp}/darvelio-startup.XXXXXX")
xvfb_pid=
bus_pid=
cleanup() {
  [[ -z $bus_pid ]] || { kill "$bus_pid" 2>/dev/null; wait "$bus_pid" 2>/dev/null; } || true
  [[ -z $xvfb_pid ]] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  rm -rf "$tmp"
}
trap cleanup EXIT
display=
for number in $(seq 90 199); do
  [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] || { display=:$number; break; }
done
[[ -n $display ]] || { echo "no free X display between :90 and :199" >&2; exit 1; }
log "Starting Xvfb $display and a session bus"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((try = 0; try < 100; try++)); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
xdpyinfo -display "$display" >/dev/null 2>&1 || { echo "Xvfb $display did not come up" >&2; exit 1; }
# A desktop session has its bus; without one, libdbus would launch a bus for the
# display on behalf of the first program, a cost no start on a desktop pays.
dbus-daemon --session --nofork --print-address=3 3>"$tmp/bus.address" 2>"$tmp/bus.log" &
bus_pid=$!
for ((try = 0; try < 100; try++)); do
  [[ ! -s $tmp/bus.address ]] || break
  kill -0 "$bus_pid" 2>/dev/null || { echo "the session bus did not start" >&2; exit 1; }
  sleep 0.1
done
bus_address=$(cat "$tmp/bus.address")
[[ -n $bus_address ]] || { echo "the session bus gave no address" >&2; exit 1; }

# --- the three cases -------------------------------------------------------------------
# Darvelio reads its files beside its executable, so each case has a directory of its own.
bundled=$tmp/bundled
large=$tmp/large
mkdir "$bundled"
cp "$bin/darvelio" "$source_dir/data/deutsch.txt" "$source_dir/data/esperanto.txt" "$bundled/"
log "Generating 2 x $lines lines"
"$bin/darvelio_generate" "$large" "$lines"
cp "$bin/darvelio" "$large/"
large_bytes=$(($(stat -c %s "$large/deutsch.txt") + $(stat -c %s "$large/esperanto.txt")))

cases=(floor bundled large)
declare -A program=([floor]=$bin/darvelio_bare_window [bundled]=$bundled/darvelio [large]=$large/darvelio)
declare -A title=([floor]="bare Qt window (floor)" [bundled]="bundled dictionary" [large]="2 x 1M lines")

runtime_dir=$tmp/runtime
mkdir -m 700 "$runtime_dir"
measured=(env -u LC_ALL -u LC_COLLATE -u WAYLAND_DISPLAY LANG="$locale_name" DISPLAY="$display"
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime_dir" DBUS_SESSION_BUS_ADDRESS="$bus_address"
  DARVELIO_REPORT_STARTUP=1)

# --- measurements ----------------------------------------------------------------------
log "First results and peak RSS, $runs rounds after a warm-up round, the cases taking turns"
for ((round = 0; round <= runs; round++)); do
  line="round $round:"
  for name in "${cases[@]}"; do
    "${measured[@]}" "$bin/darvelio_startup_timing" "${program[$name]}" >"$tmp/out"
    line+=$(printf '  %s %7.1f ms (CPU %6.1f ms) %6d KiB' "$name" "$(field first_results_ms "$tmp/out")" "$(field cpu_ms "$tmp/out")" \
      "$(field peak_rss_kib "$tmp/out")")
    ((round > 0)) || continue
    field first_results_ms "$tmp/out" >>"$tmp/$name.ms"
    field cpu_ms "$tmp/out" >>"$tmp/$name.cpu"
    field peak_rss_kib "$tmp/out" >>"$tmp/$name.kib"
    echo "$(field deutsch "$tmp/out") + $(field esperanto "$tmp/out")" >"$tmp/$name.entries"
  done
  echo "$line$( ((round > 0)) || echo '   (warm-up)')"
done

# --- summary ---------------------------------------------------------------------------
summary=()
for name in "${cases[@]}"; do
  summary+=("${title[$name]}" "$(median <"$tmp/$name.ms")" "$(minimum <"$tmp/$name.ms")"
    "$(maximum <"$tmp/$name.ms")" "$(median <"$tmp/$name.cpu")" "$(median <"$tmp/$name.kib")"
    "$(maximum <"$tmp/$name.kib")" "$(cat "$tmp/$name.entries")")
done

printf '%s\n' "${summary[@]}" | awk -v bytes="$large_bytes" -v lines="$lines" -v runs="$runs" -v loc="$locale_name" '
  function verdict(ok) { return ok ? "PASS" : "FAIL" }
  function target(name, value, limit, result) { printf "%-44s %14s %16s  %s\n", name, value, limit, result }
  { field[int((NR - 1) / 8), (NR - 1) % 8] = $0 }
  END {
    mib = 1024 * 1024
    printf "\n======================== Darvelio start-up summary ========================\n"
    printf "Xvfb 1280x800x24, LANG=%s; 2 x %d lines are %.1f MiB; %d runs each, medians\n", loc, lines, bytes / mib, runs
    printf "(CPU time: user + system of all the program'"'"'s threads, less disturbed by other load)\n\n"
    printf "%-24s %13s %19s %11s %12s %10s  %s\n", "case", "first results", "(min - max)", "CPU time", "peak RSS",
      "(max)", "entries"
    for (c = 0; c < 3; c++)
      printf "%-24s %10.1f ms %8.1f - %6.1f ms %8.1f ms %8.1f MiB %6.1f MiB  %s\n", field[c, 0], field[c, 1],
        field[c, 2], field[c, 3], field[c, 4], field[c, 5] / 1024, field[c, 6] / 1024, field[c, 7]
    floor_ms = field[0, 1]; bundled_ms = field[1, 1]; large_ms = field[2, 1]
    floor_kib = field[0, 5]; large_peak_kib = field[2, 6]
    limit_kib = 1.8 * bytes / 1024 + floor_kib
    printf "\n"
    target("target", "value", "limit", "result")
    target("bundled first results - floor", sprintf("%.1f ms", bundled_ms - floor_ms), "<= 40 ms",
      verdict(bundled_ms - floor_ms <= 40))
    target("2 x 1M first results", sprintf("%.1f ms", large_ms), "<= 1000 ms", verdict(large_ms <= 1000))
    target("2 x 1M peak RSS (max of runs)", sprintf("%.1f MiB", large_peak_kib / 1024),
      sprintf("<= %.1f MiB", limit_kib / 1024), verdict(large_peak_kib <= limit_kib))
    printf "     (limit: 1.8 x %.1f MiB of files + the floor'"'"'s %.1f MiB)\n", bytes / mib, floor_kib / 1024
    printf "===========================================================================\n"
  }'
