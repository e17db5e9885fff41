#!/usr/bin/env bash
# Lays the demo edition out in the folder given (build/demo for scripts/run.sh), beside the
# programs of ../bin. The demo is copied only when the folder holds none yet, so that the
# user's work in it stays from one start to the next; removing the folder starts again from
# the shipped demo.
set -euo pipefail
cd "$(dirname "$0")/.."
demo_dir=$1
if [ ! -e "$demo_dir/BD2.bd2" ]; then
  mkdir -p "$demo_dir"
  cp -r demo/. "$demo_dir"/
fi
ln -sf ../bin/quorvantalis "$demo_dir/quorvantalis"
# The "Outils" menu starts the small calculators from the application folder.
for outil in pretoval tarivo monnexa; do
  ln -sf ../bin/$outil "$demo_dir/$outil"
done
