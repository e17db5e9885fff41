#!/bin/sh
# Builds and runs the writer of the demo's plan pictures and PDF plan.
set -e
ici=$(cd "$(dirname "$0")" && pwd)
sortie=${TMPDIR:-/tmp}/demo_plans.$$
g++ -std=c++20 -fPIC -O1 "$ici/demo_plans/demo_plans.cpp" -o "$sortie" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$sortie" "$ici/../demo"
rm -f "$sortie"
