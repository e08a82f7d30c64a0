#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Darvelio with entries of megabytes, as the user sees it, under an Xvfb server
# and a session bus of its own: the bundled dictionary (normal), and the same with one
# Esperanto line of 50 MB and twenty German lines of a million spaces (giant), which
# sort first, so that both result windows show them from the start on. None of them
# has a separator: each is all translation, searched to its end for one. For each: the
# first frame that shows the settled window and the peak RSS (darvelio_startup_timing),
# and the time from a navigation key (Down and Up in turns) to the end of the redraw
# that follows it (darvelio_redraw_timing). Targets:
#   giant first frame        <= normal first frame + 1000 ms
#   giant redraw, slowest    <= 16 ms
#   giant peak RSS           <= the giant files' size + 150 MiB
# Prints PASS or FAIL for each and exits 0 either way; non-zero only when something
# failed to build, crashed or showed nothing.
#
# Usage: bench/run-giant-entry-benchmark.sh [BUILD_DIRECTORY]   (default: build-startup in the source tree)
#   DARVELIO_RUNS=N   measured rounds (default 5), after one warm-up round that is not counted
#   DARVELIO_KEYS=N   navigation keys per round (default 20)
#   DARVELIO_JOBS=N   parallel build jobs (default 2)
set -euo pipefail

export LC_ALL=C  # for this script's own numbers; each measured program gets its locale below
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=benchmark-helpers.sh
source "$source_dir/bench/benchmark-helpers.sh"
build_dir=${1:-$source_dir/build-startup}
runs=${DARVELIO_RUNS:-5}
keys=${DARVELIO_KEYS:-20}
locale_name=de_DE.UTF-8

configure_and_build "$build_dir" "" \
  darvelio darvelio_startup_timing darvelio_redraw_timing
bin=$build_dir/bin
require_german_locale

tmp=$(mktemp -d "${TMPDIR:-/tmp}/darvelio-giant.XXXXXX")
cleanup() {
  stop_x_and_bus
  rm -rf "$tmp"
}
trap cleanup EXIT
start_x_and_bus "$tmp"

# --- the two cases ---------------------------------------------------------------------
# Darvelio reads its files beside its executable, so each case has a directory of its own.
normal=$tmp/normal
giant=$tmp/giant
mkdir "$normal" "$giant"
cp "$bin/darvelio" "$source_dir/data/deutsch.txt" "$source_dir/data/esperanto.txt" "$normal/"
cp "$bin/darvelio" "$giant/"
log "Writing the giant entries"
python3 - "$source_dir/data" "$giant" <<'PYTHON'
import sys
data, giant = sys.argv[1:]
with open(f"{data}/esperanto.txt", "rb") as bundled, open(f"{giant}/esperanto.txt", "wb") as out:
    out.write(bundled.read().rstrip(b"\r\n") + b"\n")
    out.write(("aaa " + "longa traduko kun ĉ kaj ŭ " * (50 * 2**20 // 28) + "\n").encode())
with open(f"{data}/deutsch.txt", "rb") as bundled, open(f"{giant}/deutsch.txt", "wb") as out:
    out.write(bundled.read().rstrip(b"\r\n") + b"\n")
    out.write((b" " * 10**6 + b"\n") * 20)
PYTHON
giant_bytes=$(($(stat -c %s "$giant/deutsch.txt") + $(stat -c %s "$giant/esperanto.txt")))

runtime_dir=$tmp/runtime
mkdir -m 700 "$runtime_dir"
measured=(env -u LC_ALL -u LC_COLLATE -u WAYLAND_DISPLAY LANG="$locale_name" DISPLAY="$display"
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime_dir" DBUS_SESSION_BUS_ADDRESS="$bus_address")

# --- measurements ----------------------------------------------------------------------
log "First frame, peak RSS and redraws after $keys keys, $runs rounds after a warm-up round, the cases taking turns"
out=$tmp/out
# Each round starts with the other case: memory that a program gave back shortly before
# is cheaper for the next one to touch on this kind of machine.
cases=(normal giant)
for ((round = 0; round <= runs; round++)); do
  line="round $round:"
  for ((turn = 0; turn < ${#cases[@]}; turn++)); do
    name=${cases[(turn + round) % ${#cases[@]}]}
    "${measured[@]}" "$bin/darvelio_startup_timing" "$tmp/$name/darvelio" >"$out"
    first_frame=$(field first_frame_ms "$out")
    peak=$(field peak_rss_kib "$out")
    "${measured[@]}" "$bin/darvelio_redraw_timing" "$keys" "$tmp/$name/darvelio" >"$out"
    line+=$(printf '  %s %7.1f ms %6.1f MiB, redraw %5.1f ms (max %5.1f)' "$name" "$first_frame" \
      "$(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }')" "$(field redraw_median_ms "$out")" \
      "$(field redraw_max_ms "$out")")
    ((round > 0)) || continue
    echo "$first_frame" >>"$tmp/$name.first_frame_ms"
    echo "$peak" >>"$tmp/$name.peak_rss_kib"
    field redraw_median_ms "$out" >>"$tmp/$name.redraw_median_ms"
    field redraw_max_ms "$out" >>"$tmp/$name.redraw_max_ms"
  done
  echo "$line$( ((round > 0)) || echo '   (warm-up)')"
done

# --- summary ---------------------------------------------------------------------------
for name in "${cases[@]}"; do
  printf '%s\n' "$(median <"$tmp/$name.first_frame_ms")" "$(maximum <"$tmp/$name.peak_rss_kib")" \
    "$(median <"$tmp/$name.redraw_median_ms")" "$(maximum <"$tmp/$name.redraw_max_ms")"
done | awk -v bytes="$giant_bytes" -v runs="$runs" -v keys="$keys" -v loc="$locale_name" '
  function verdict(ok) { return ok ? "PASS" : "FAIL" }
  function target(name, value, limit, result) { printf "%-32s %14s %18s  %s\n", name, value, limit, result }
  { value[NR] = $0 }
  END {
    mib = 1024 * 1024
    printf "\n========================= Darvelio giant-entry summary =========================\n"
    printf "Xvfb 1280x800x24, LANG=%s; the giant files are %.1f MiB; %d rounds of %d keys\n", loc, bytes / mib, runs, keys
    printf "first frame: median; peak RSS: max of the rounds; redraw: median and slowest of all keys\n\n"
    printf "%-8s %12s %10s %15s %14s\n", "case", "first frame", "peak RSS", "redraw median", "redraw slowest"
    split("normal giant", names, " ")
    for (c = 0; c < 2; c++)
      printf "%-8s %9.1f ms %6.1f MiB %12.1f ms %11.1f ms\n", names[c + 1], value[4 * c + 1], value[4 * c + 2] / 1024,
        value[4 * c + 3], value[4 * c + 4]
    limit_kib = bytes / 1024 + 150 * 1024
    printf "\n"
    target("target", "value", "limit", "result")
    target("giant first frame - normal", sprintf("%.1f ms", value[5] - value[1]), "<= 1000 ms", verdict(value[5] - value[1] <= 1000))
    target("giant redraw, slowest", sprintf("%.1f ms", value[8]), "<= 16 ms", verdict(value[8] <= 16))
    target("giant peak RSS", sprintf("%.1f MiB", value[6] / 1024), sprintf("<= %.1f MiB", limit_kib / 1024),
      verdict(value[6] <= limit_kib))
    printf "==================================================================================\n"
  }'
