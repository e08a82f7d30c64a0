#!/usr/bin/env bash
# Installs what is needed, builds Darvelio from scratch and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-dependencies.sh
build=${DARVELIO_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
