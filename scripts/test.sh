#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DQV_WERROR=ON >/dev/null
cmake --build build -j "$(nproc)"
cd build
rc=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300 || rc=$?
if [ "$rc" != 0 ]; then
  ../scripts/echecs.sh .
fi
exit "$rc"
