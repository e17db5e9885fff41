#!/usr/bin/env bash
# Starts, for the demo edition laid out by scripts/run.sh (build/demo), the FTP account its
# Internet settings send the generated site to: pyftpdlib (Debian's python3) on
# 127.0.0.1:2121 with the account "demo" on build/demo-ftp, and a web server on
# 127.0.0.1:8089 showing what arrived there ("Visu.Site"). The account's
# password comes from QV_FTP_MDP; type the same one in "Paramètres Internet". Ctrl-C stops both.
set -euo pipefail
cd "$(dirname "$0")/.."
: "${QV_FTP_MDP:?set QV_FTP_MDP to the password of the demo FTP account}"
racine="$(pwd)/build/demo-ftp"
mkdir -p "$racine"
/usr/bin/python3 tests/web/pair_ftp.py "$racine" demo "$QV_FTP_MDP" --port 2121 &
pid_ftp=$!
/usr/bin/python3 -m http.server 8089 --bind 127.0.0.1 --directory "$racine" >/dev/null 2>&1 &
pid_web=$!
trap 'kill $pid_web $pid_ftp 2>/dev/null; wait' EXIT INT TERM
echo "FTP 127.0.0.1:2121 (demo) et site 127.0.0.1:8089 prêts (Ctrl-C pour arrêter)."
wait
