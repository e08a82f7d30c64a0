#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Darvelio with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan
# and runs every test there. Any report of a sanitizer fails its test: undefined
# behaviour and memory errors abort at once, leaks fail at the end of the test program.
#
# Usage: tools/test-sanitized.sh [extra ctest arguments]
#   DARVELIO_ASAN_BUILD_DIR=DIR   build directory (default: build-asan in the source tree)
#   DARVELIO_JOBS=N               parallel build and test jobs (default: 2)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARVELIO_ASAN_BUILD_DIR:-$source_dir/build-asan}
jobs=${DARVELIO_JOBS:-2}

cmake -S "$source_dir" --preset sanitize -B "$build_dir"
cmake --build "$build_dir" -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$source_dir/tests/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# valgrind cannot run a program built with AddressSanitizer.
ctest --test-dir "$build_dir" --output-on-failure -j"$jobs" -LE valgrind "$@"
