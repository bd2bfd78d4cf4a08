#!/usr/bin/env bash
# Builds and runs every test: the core tests and the end-to-end tests of the real window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure --timeout 600 "$@"
