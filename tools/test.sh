#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, then builds Darvelio from scratch four ways: as a packager
# does (no tests, and none of the test frameworks visible), with AddressSanitizer and
# UndefinedBehaviorSanitizer and every test, the fuzz targets of the dictionary core for
# a short run each, and last the normal build with every test, which ends with CTest's
# summary.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-dependencies.sh test

build=${DARVELIO_BUILD_DIR:-build}
packager_build=$build-packager
rm -rf "$build" "$packager_build" "$build-asan" "$build-fuzz"

cmake -S . -B "$packager_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$packager_build" -j"$(nproc)"

DARVELIO_ASAN_BUILD_DIR=$build-asan bash tools/test-sanitized.sh
DARVELIO_FUZZ_BUILD_DIR=$build-fuzz bash tools/test-fuzz.sh

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
