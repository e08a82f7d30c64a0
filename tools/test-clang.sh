#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the dictionary core and the view logic, without the window, with clang in
# build-clang, any compiler warning failing the build, and runs their tests there.
#
# Usage: tools/test-clang.sh [extra ctest arguments]
#   DARVELIO_CLANG_BUILD_DIR=DIR   build directory (default: build-clang in the source tree)
#   DARVELIO_JOBS=N                parallel build and test jobs (default: 2)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARVELIO_CLANG_BUILD_DIR:-$source_dir/build-clang}
jobs=${DARVELIO_JOBS:-2}

cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DDARVELIO_BUILD_GUI=OFF -DDARVELIO_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" -j"$jobs"

# The data checks read the data files alone, whatever the compiler.
ctest --test-dir "$build_dir" --output-on-failure -j"$jobs" -LE data "$@"
