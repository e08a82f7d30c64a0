#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the dictionary core against its targets on one pair of generated files of
# 1M lines each:
#   load+sort of both files   <= 0.05 x the time of GNU sort -f over the same files
#                                (median of the ratios of interleaved rounds)
#   lookup in both lists      <= 1.5 us median, the search word's key included
#   peak RSS of load+sort     <= 1.2 x the files' size + the RSS of loading empty files
# The sorted lists and the lookups are first checked against a plain sort and a plain
# bisection by CompareEntries (the lookup benchmark aborts if they differ).
# Prints PASS or FAIL for each and exits 0 either way; non-zero only when something
# failed to build or run.
#
# Usage: bench/run-benchmarks.sh [BUILD_DIRECTORY]     (default: build-bench in the source tree)
#   DARVELIO_RUNS=N   timed rounds (default 5), after one warm-up round that is not counted
#   DARVELIO_JOBS=N   parallel build jobs (default 2)
set -euo pipefail

export LC_ALL=C  # for this script's own numbers; each measured command gets its locale below
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=benchmark-helpers.sh
source "$source_dir/bench/benchmark-helpers.sh"
build_dir=${1:-$source_dir/build-bench}
runs=${DARVELIO_RUNS:-5}
lines=1000000
locale_name=de_DE.UTF-8
# Our program finds its collation in LANG; LC_ALL and LC_COLLATE would come first.
ours=(env -u LC_ALL -u LC_COLLATE LANG=$locale_name)
german_sort=(env LC_ALL=$locale_name sort -f)

configure_and_build "$build_dir" -DDARVELIO_BUILD_GUI=OFF \
  darvelio_generate darvelio_load_timing darvelio_benchmark
bin=$build_dir/bin
require_german_locale

# --- data ----------------------------------------------------------------------------
tmp=$(mktemp -d "${TMPDIR:-/tmp}/darvelio-bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
data=$tmp/data
empty=$tmp/empty
mkdir "$empty"
: >"$empty/deutsch.txt"
: >"$empty/esperanto.txt"
log "Generating 2 x $lines lines"
"$bin/darvelio_generate" "$data" "$lines"
file_bytes=$(($(stat -c %s "$data/deutsch.txt") + $(stat -c %s "$data/esperanto.txt")))

# --- helpers -------------------------------------------------------------------------
timed_output=$tmp/out
sort_both_files() {
  "${german_sort[@]}" "$data/deutsch.txt" >/dev/null
  "${german_sort[@]}" "$data/esperanto.txt" >/dev/null
}
load_ours() { "${ours[@]}" "$bin/darvelio_load_timing" "$1"; }

# --- (a), (b), (d): load+sort against sort -f, alternating, and peak memory ------------
log "Load+sort (ours) and sort -f, $runs rounds after a warm-up round"
for ((round = 0; round <= runs; round++)); do
  ours_ms=$(timed_ms load_ours "$data")
  inner_ms=$(awk -v s="$(field seconds "$tmp/out")" 'BEGIN { printf "%.1f", s * 1000 }')
  rss_kib=$(field peak_rss_kib "$tmp/out")
  counts="$(field deutsch "$tmp/out")+$(field esperanto "$tmp/out")"
  sort_ms=$(timed_ms sort_both_files)
  printf 'round %d: ours %8.1f ms (inside %8.1f ms, peak RSS %d KiB, %s entries)   sort -f %8.1f ms%s\n' \
    "$round" "$ours_ms" "$inner_ms" "$rss_kib" "$counts" "$sort_ms" "$( ((round > 0)) || echo '   (warm-up)')"
  ((round > 0)) || continue
  awk -v o="$ours_ms" -v s="$sort_ms" 'BEGIN { printf "%.4f\n", o / s }' >>"$tmp/ratio"
  echo "$ours_ms" >>"$tmp/ours_ms"
  echo "$inner_ms" >>"$tmp/inner_ms"
  echo "$rss_kib" >>"$tmp/rss_kib"
  echo "$sort_ms" >>"$tmp/sort_ms"
done
for ((round = 1; round <= runs; round++)); do
  timed_ms load_ours "$empty" >/dev/null
  field peak_rss_kib "$tmp/out" >>"$tmp/baseline_kib"
done

# --- lookup ----------------------------------------------------------------------------
log "Lookup benchmark (it generates the same 1M-line files: same generator, same seed)"
"${ours[@]}" "$bin/darvelio_benchmark" --benchmark_filter="BM_LookUpInBothLists/$lines/" \
  --benchmark_out="$tmp/lookup.csv" --benchmark_out_format=csv
lookup_us=$(awk -F, '/_median"/ {
    scale = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1000000 : 1
    printf "%.3f", $3 * scale }' "$tmp/lookup.csv")
[[ -n $lookup_us ]] || { echo "no median in the lookup benchmark's output" >&2; exit 1; }

# --- summary ---------------------------------------------------------------------------
# The spread as the standard deviation over the mean: the CSV's own cv row is not the
# plain fraction (its value is scaled by the time unit and the repetitions).
lookup_cv=$(awk -F, '/_mean"/ { mean = $3 } /_stddev"/ { deviation = $3 }
    END { if (mean > 0) printf "%.1f", 100 * deviation / mean }' "$tmp/lookup.csv")
awk -v ours="$(median <"$tmp/ours_ms")" -v ours_min="$(minimum <"$tmp/ours_ms")" -v ours_max="$(maximum <"$tmp/ours_ms")" \
  -v inner="$(median <"$tmp/inner_ms")" -v sorted="$(median <"$tmp/sort_ms")" \
  -v sort_min="$(minimum <"$tmp/sort_ms")" -v sort_max="$(maximum <"$tmp/sort_ms")" \
  -v ratio="$(median <"$tmp/ratio")" -v ratio_min="$(minimum <"$tmp/ratio")" -v ratio_max="$(maximum <"$tmp/ratio")" \
  -v lookup="$lookup_us" -v lookup_cv="${lookup_cv:-?}" \
  -v peak="$(maximum <"$tmp/rss_kib")" -v baseline="$(median <"$tmp/baseline_kib")" -v bytes="$file_bytes" \
  -v lines="$lines" -v runs="$runs" -v loc="$locale_name" '
  function verdict(ok) { return ok ? "PASS" : "FAIL" }
  function row(name, value, target, result) { printf "%-42s %26s %12s  %s\n", name, value, target, result }
  BEGIN {
    mib = 1024 * 1024
    memory_ratio = (peak - baseline) * 1024 / bytes
    printf "\n========================= Darvelio benchmark summary =========================\n"
    printf "data: 2 x %d lines, %.1f MiB together; collation %s; %d interleaved rounds, medians (min - max)\n\n",
      lines, bytes / mib, loc, runs
    row("measure", "value", "target", "result")
    row("load+sort both files, ours (process)", sprintf("%.1f ms (%.1f - %.1f)", ours, ours_min, ours_max), "", "")
    row("  of which LoadDictionaryLists", sprintf("%.1f ms", inner), "", "")
    row("sort -f of both files", sprintf("%.1f ms (%.0f - %.0f)", sorted, sort_min, sort_max), "", "")
    row("ratio ours / sort -f, per round", sprintf("%.4f (%.4f - %.4f)", ratio, ratio_min, ratio_max), "<= 0.0500",
      verdict(ratio <= 0.05))
    row("lookup in both lists, median", sprintf("%.3f us (cv %s %%)", lookup, lookup_cv), "<= 1.5 us", verdict(lookup <= 1.5))
    row("peak RSS of load+sort (max of runs)", sprintf("%.1f MiB", peak / 1024), "", "")
    row("baseline RSS, two empty files", sprintf("%.1f MiB", baseline / 1024), "", "")
    row("size of the two files", sprintf("%.1f MiB", bytes / mib), "", "")
    row("(peak - baseline) / size", sprintf("%.3f", memory_ratio), "<= 1.200", verdict(memory_ratio <= 1.2))
    printf "==============================================================================\n"
  }'
