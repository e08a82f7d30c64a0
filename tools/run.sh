#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds Darvelio as a packager does (the
# preset "packager", without the tests) and starts it on the bundled dictionary.
# Arguments go to the program (for example --hide).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-dependencies.sh run
build=${DARVELIO_BUILD_DIR:-build-run}
cmake --preset packager -B "$build"
cmake --build "$build" -j"$(nproc)" --target darvelio
exec "$build/bin/darvelio" "$@"
