#!/usr/bin/env bash
# Builds the calculator when needed (Release, in build/) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target looprange >/dev/null
cd "$OLDPWD"
exec "$(dirname "$0")/../build/looprange"
