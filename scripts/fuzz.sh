#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS]
# Builds the fuzz targets (build-fuzz, clang-14 with libFuzzer, ASan and UBSan) and runs each
# for SECONDS (default 60) from its seeds: the demo edition, tests/fixtures and
# tests/fuzz/graines. Ends with one line per target: executions, corpus size, crashes.
# Built without -Werror: clang warns where g++ (the normal build) does not.
# Fails when a target crashed or a sanitizer reported; the inputs are left in
# build-fuzz/crashes/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDES=${1:-60}
RACINE=$PWD
ARBRE=${QV_FUZZ_ARBRE:-$RACINE/build-fuzz}
TACHES=${QV_FUZZ_TACHES:-$(nproc)}
# Every tests/fuzz/Fuzz<Name>.cpp is a target fuzz_<name>, as tests/fuzz/CMakeLists.txt builds them.
mapfile -t CIBLES < <(for f in tests/fuzz/Fuzz*.cpp; do
  basename "$f" .cpp | sed -e 's/^Fuzz//' -e 's/\([a-z0-9]\)\([A-Z]\)/\1_\2/g' | tr 'A-Z' 'a-z'
done)

scripts/setup.sh
lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$ARBRE" -G Ninja -DQV_FUZZ=ON -DQV_WERROR=OFF -DCMAKE_CXX_COMPILER=clang++-14 "${lanceur[@]}" >/dev/null
cmake --build "$ARBRE" --target fuzz -j "$TACHES" >"$ARBRE/fuzz-build.log" 2>&1 || {
  tail -50 "$ARBRE/fuzz-build.log" >&2
  exit 1
}
# QV_FUZZ_CONSTRUIT_SEUL=1: build only (CI builds this tree beside the others).
[ "${QV_FUZZ_CONSTRUIT_SEUL:-0}" = 1 ] && exit 0

# Seeds: copied afresh so that a corpus never holds files of another run's sources.
graines() {
  local cible=$1 dossier=$2
  rm -rf "$dossier" && mkdir -p "$dossier"
  cp tests/fuzz/graines/"$cible"/* "$dossier"/ 2>/dev/null || true
  case $cible in
    chargement) cp demo/BD2.bd2 "$dossier"/demo.bd2 ;;
    fichier_table)
      cp demo/Donnees/*.txt "$dossier"/
      i=0
      while IFS= read -r -d '' f; do cp "$f" "$dossier/fixture$((i++))"; done \
        < <(find tests/fixtures -type f -size -64k -print0)
      ;;
    utilisateurs_filtres) cp demo/password.dat "$dossier"/password.dat ;;
    metre) { printf 'PATH_EXPORT\tC:\\exports\r\nCOLONNES\t1\t0\t1\r\n\n---\n'; sed -n 2p demo/Donnees/ProjetsMetres.txt; } \
      >"$dossier"/projet ;;
  esac
}

# Each target on its own core while there are cores; the rest wait their turn.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Qt makes its runtime folder in the temporary folder when none is set.
export XDG_RUNTIME_DIR=$ARBRE/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
rm -rf "$ARBRE/crashes" "$ARBRE/journaux" "$ARBRE/tmp" && mkdir -p "$ARBRE/crashes" "$ARBRE/journaux" "$ARBRE/tmp"
# Each target's temporary files in a folder of its own, which must be empty once it has ended.
lance() {
  local cible=$1
  local corpus=$ARBRE/corpus/$cible crash=$ARBRE/crashes/$cible/
  graines "$cible" "$corpus"
  mkdir -p "$crash" "$ARBRE/tmp/$cible"
  TMPDIR=$ARBRE/tmp/$cible "$ARBRE/fuzz/fuzz_$cible" "$corpus" -max_total_time="$SECONDES" -max_len=65536 -timeout=20 \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$crash" \
    >"$ARBRE/journaux/$cible.log" 2>&1 || true
}
actifs=0
for cible in "${CIBLES[@]}"; do
  lance "$cible" &
  actifs=$((actifs + 1))
  if [ "$actifs" -ge "$TACHES" ]; then
    wait -n
    actifs=$((actifs - 1))
  fi
done
wait

echec=0
for cible in "${CIBLES[@]}"; do
  journal=$ARBRE/journaux/$cible.log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -1)
  corpus=$(find "$ARBRE/corpus/$cible" -type f | wc -l)
  crashes=$(find "$ARBRE/crashes/$cible" -type f | wc -l)
  if grep -qE 'ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error:' "$journal" && [ "$crashes" -eq 0 ]; then
    crashes=1
  fi
  [ -n "$execs" ] || { execs=0; crashes=$((crashes > 0 ? crashes : 1)); }
  [ "$crashes" -eq 0 ] || { echec=1; grep -m5 -E 'ERROR|runtime error|SUMMARY' "$journal" >&2 || true; }
  restes=$(find "$ARBRE/tmp/$cible" -mindepth 1 -maxdepth 1 | wc -l)
  # A crash ends the process before it can clean up: only a clean run must leave nothing.
  if [ "$crashes" -eq 0 ] && [ "$restes" -ne 0 ]; then
    echec=1
    find "$ARBRE/tmp/$cible" -mindepth 1 -maxdepth 1 >&2
  fi
  echo "$cible: $execs executions, corpus $corpus, $crashes crashes, $restes temporary entries left"
done
exit $echec
