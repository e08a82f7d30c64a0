#!/usr/bin/env bash
# Installs what is needed, then builds Darvelio from scratch three ways and tests each:
# with AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets of the
# dictionary core for a short run each, and last the normal build with every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-dependencies.sh
bash tools/test-sanitized.sh
bash tools/test-fuzz.sh

build=${DARVELIO_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
