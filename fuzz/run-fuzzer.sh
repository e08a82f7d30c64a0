#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzzer on a scratch copy of its seed corpus, so that the committed corpus
# does not grow; an input that breaks the fuzzer is kept in the artifact directory.
#
# Usage: run-fuzzer.sh FUZZER SEED_CORPUS ARTIFACT_DIRECTORY [libFuzzer options...]
set -euo pipefail
fuzzer=$1 seeds=$2 artifacts=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$seeds" "$work/corpus"
mkdir -p "$artifacts"
"$fuzzer" -artifact_prefix="$artifacts/$(basename "$fuzzer")-" "$@" "$work/corpus"
