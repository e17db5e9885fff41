#!/bin/sh
# A sitting of the benchmarks whose aims are written in their "VISÉE" lines: each run of the
# conversion, opening, save and import benchmarks in turn, three runs by default; then every
# aim of every run, with its median, its best run and the floor measured in the same run (the
# opening's floor is the raw read of the file; the quick filter's, its removal's and the
# period change's is the opening of the same table; the imports' aim is their first series). Each
# benchmark's whole output stays in the folder given (a temporary one otherwise).
#
#   bench/seance.sh [-c CORES] BUILD_FOLDER [RUNS] [OUTPUT_FOLDER]
#
# BUILD_FOLDER is a Release build tree holding bench/ (cmake -DCMAKE_BUILD_TYPE=Release).
# The benchmarks run on the cores the sitting was started on (taskset -c 9-14 bench/seance.sh
# ... keeps them on 9-14), or on CORES, a list as taskset -c takes it (0-5, 2,4,6).
set -eu

usage="usage: $0 [-c CORES] BUILD_FOLDER [RUNS] [OUTPUT_FOLDER]"
coeurs=""
while getopts c: option; do
    case $option in
    c) coeurs=$OPTARG ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
    esac
done
shift $((OPTIND - 1))

construction=${1:?"$usage"}
fois=${2:-3}
sorties=${3:-$(mktemp -d)}
mkdir -p "$sorties"

# Cores named: the sitting itself moves onto them, and every benchmark it starts inherits them.
if [ -n "$coeurs" ]; then
    if ! command -v taskset >/dev/null 2>&1; then
        echo "taskset absent: les cœurs $coeurs ne peuvent être imposés" >&2
        exit 1
    fi
    taskset -pc "$coeurs" $$ >/dev/null || {
        echo "cœurs refusés: $coeurs" >&2
        exit 1
    }
fi
if command -v taskset >/dev/null 2>&1; then
    echo "cœurs: $(taskset -pc $$ | sed 's/.*: //')"
fi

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
    if ! "$programme" "$@" >"$sortie" 2>&1; then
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
