#!/usr/bin/env bash
# Configures and builds everything into build/ (the program folder is build/ itself). In CI
# (CI=true) a compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYFERN_WERROR="$werror"
cmake --build build -j"$(nproc)"
