#!/usr/bin/env bash
# Builds the program, lays the demo edition out beside it (once) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target quorvantalis pretoval tarivo monnexa
demo_dir=build/demo
# Copied at the first start only: the user's work in the demo stays (README).
scripts/place_demo.sh "$demo_dir"
# The program reads dates day first, as a French desktop writes them.
case "${LC_ALL:-${LC_TIME:-${LANG:-C}}}" in
  C|C.*|POSIX|"") export LC_TIME=fr_FR.UTF-8 ;;
esac
cd "$demo_dir"
exec ./quorvantalis "$@"
