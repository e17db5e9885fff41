#!/usr/bin/env bash
# Prints again the failures of the last test run of a build tree (its folder given), with
# the lines that explain each: a long run's log is often read from its end only.
set -euo pipefail
journal="$1/Testing/Temporary/LastTest.log"
[ -f "$journal" ] || exit 0
awk '
  / Test: / { nom = $3 }
  /^Output:/ { sortie = 1; n = 0; next }
  /^<end of output>/ { sortie = 0; next }
  sortie && !(n == 0 && /^-+$/) { ligne[++n] = $0 }
  /^Test Failed\./ {
    print "== " nom " =="
    # Each failure with the lines that explain it, within a bound.
    reste = 0; montres = 0
    for (i = 1; i <= n && montres < 150; i++) {
      if (ligne[i] ~ /: Failure$|^\[  FAILED  \]/) reste = 8
      if (reste > 0) { print ligne[i]; montres++; reste-- }
    }
    # A crash or a time-out says nothing of the kind: its last lines instead.
    if (montres == 0) for (i = (n > 30 ? n - 29 : 1); i <= n; i++) print ligne[i]
  }
' "$journal" >&2
