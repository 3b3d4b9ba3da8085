#!/usr/bin/env bash
# Builds everything (Release, in build/) and runs every test. Arguments go to
# CMake's configure step (.ci/run: -DLOOPRANGE_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
