#!/usr/bin/env bash
# Builds the program, lays the demo edition out beside it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target quorvantalis pretoval tarivo monnexa
demo_dir=build/demo
mkdir -p "$demo_dir"
cp -r demo/. "$demo_dir"/
ln -sf ../bin/quorvantalis "$demo_dir/quorvantalis"
# The "Outils" menu starts the small calculators from the application folder.
for outil in pretoval tarivo monnexa; do
  ln -sf ../bin/$outil "$demo_dir/$outil"
done
# The program reads dates day first, as a French desktop writes them.
case "${LC_ALL:-${LC_TIME:-${LANG:-C}}}" in
  C|C.*|POSIX|"") export LC_TIME=fr_FR.UTF-8 ;;
esac
cd "$demo_dir"
exec ./quorvantalis "$@"
