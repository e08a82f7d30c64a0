#!/usr/bin/env bash
# Installs what is needed, builds Darvelio and starts it on the bundled dictionary.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-dependencies.sh
build=${DARVELIO_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)" --target darvelio
exec "$build/bin/darvelio" "$@"
