#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the dictionary core with clang in build-fuzz and
# runs each of them as a test for a short while (20 s by default) on a scratch copy of
# its seed corpus in fuzz/corpus. An input that breaks a fuzzer is kept under
# build-fuzz/fuzz/artifacts.
#
# Usage: tools/test-fuzz.sh [extra ctest arguments]
#   DARVELIO_FUZZ_BUILD_DIR=DIR   build directory (default: build-fuzz in the source tree)
#   DARVELIO_FUZZ_SECONDS=N       run time of each fuzzer (default: 20)
#   DARVELIO_JOBS=N               parallel build jobs and fuzzers (default: 2)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARVELIO_FUZZ_BUILD_DIR:-$source_dir/build-fuzz}
jobs=${DARVELIO_JOBS:-2}

cmake -S "$source_dir" --preset fuzz -B "$build_dir" -DDARVELIO_FUZZ_SECONDS="${DARVELIO_FUZZ_SECONDS:-20}"
cmake --build "$build_dir" -j"$jobs" --target darvelio_fuzzers

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j"$jobs" -L fuzz "$@"
