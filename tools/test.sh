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

# The configurations are the presets of CMakePresets.json, in these scripts' directories.
cmake --preset packager -B "$packager_build"
cmake --build "$packager_build" -j"$(nproc)"

DARVELIO_ASAN_BUILD_DIR=$build-asan bash tools/test-sanitized.sh
DARVELIO_FUZZ_BUILD_DIR=$build-fuzz bash tools/test-fuzz.sh

cmake --preset default -B "$build"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
