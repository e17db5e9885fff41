#!/bin/sh
# A sitting of the benchmarks whose aims are written in their "VISÉE" lines: each run of the
# conversion, opening, save and import benchmarks in turn, three runs by default, on six
# cores when taskset is there; then every aim of every run, with its median, its best run
# and the floor measured in the same run. Each benchmark's whole output stays in the folder
# given (a temporary one otherwise).
#
#   bench/seance.sh BUILD_FOLDER [RUNS] [OUTPUT_FOLDER]
#
# BUILD_FOLDER is a Release build tree holding bench/ (cmake -DCMAKE_BUILD_TYPE=Release).
set -eu

construction=${1:?"usage: $0 BUILD_FOLDER [RUNS] [OUTPUT_FOLDER]"}
fois=${2:-3}
sorties=${3:-$(mktemp -d)}
mkdir -p "$sorties"

coeurs=""
if command -v taskset >/dev/null 2>&1; then coeurs="taskset -c 0-5"; fi

# name, then the program and its arguments, under the build folder
lance() {
    nom=$1
    shift
    programme="$construction/$1"
    shift
    if [ ! -x "$programme" ]; then
        echo "absent: $programme" >&2
        exit 1
    fi
    sortie="$sorties/$nom.$run.txt"
    debut=$(date +%s)
    if ! $coeurs "$programme" "$@" >"$sortie" 2>&1; then
        echo "ÉCHEC de $nom (série $run), voir $sortie" >&2
    fi
    echo "  $nom: $(($(date +%s) - debut)) s"
}

run=1
while [ "$run" -le "$fois" ]; do
    echo "série $run"
    lance conversion bench/conversion/bench_conversion
    lance ouverture bench/ouverture/bench_ouverture
    lance enregistrement bench/tableur/bench_tableur enregistrement
    lance imports bench/imports/bench_imports
    run=$((run + 1))
done

echo
echo "Visées (médiane, meilleur; plancher de la même série entre parenthèses); sorties dans $sorties"
for nom in conversion ouverture enregistrement imports; do
    run=1
    while [ "$run" -le "$fois" ]; do
        grep "^VISÉE" "$sorties/$nom.$run.txt" | sed "s/^VISÉE/série $run:/" || echo "série $run: $nom sans visée"
        run=$((run + 1))
    done
done
