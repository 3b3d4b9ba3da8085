#!/usr/bin/env bash
# Runs the clang-tidy checks of .clang-tidy over our sources (and the
# headers they include from our folders), a file to each processor, with
# the compile commands of a configured build; fails on any finding. The
# checks are few and cheap: the time goes into parsing each file once.
#
#   tools/check-tidy.sh [build-folder]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: configure the build first" >&2
  exit 1
fi
ours="^$PWD/(textio|model|propagation|dialogue|chart|studies|python|validation|bench|fuzz|tests)/"
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -header-filter="$ours" "$ours"
