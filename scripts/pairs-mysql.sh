#!/usr/bin/env bash
# Starts, for the demo edition laid out by scripts/run.sh (build/demo), the MySQL side's
# peers on this computer only: MariaDB on 127.0.0.1:3307 in a private data folder, with the
# database "demo" and the account "demo", and PHP's built-in server on 127.0.0.1:8088 serving
# the program's server pages on the demo's interface folder. The account's password comes
# from QV_MYSQL_MDP; type the same one in "Paramètres MySql". Ctrl-C stops both.
set -euo pipefail
cd "$(dirname "$0")/.."
: "${QV_MYSQL_MDP:?set QV_MYSQL_MDP to the password of the demo account}"
racine=$(pwd)
demo="$racine/build/demo"
prive="$racine/build/demo-mysql"
mkdir -p "$demo/Interface" "$prive"
if [ ! -d "$prive/donnees/mysql" ]; then
  mariadb-install-db --no-defaults --datadir="$prive/donnees" --user="$(id -un)" \
    --auth-root-authentication-method=normal --skip-test-db >/dev/null
fi
mariadbd --no-defaults --datadir="$prive/donnees" --socket="$prive/s.sock" --port=3307 \
  --bind-address=127.0.0.1 --user="$(id -un)" --pid-file="$prive/mariadb.pid" --skip-log-bin &
pid_sql=$!
QV_INTERFACE="$demo/Interface" php -S 127.0.0.1:8088 -t "$racine/web/php" &
pid_php=$!
trap 'kill $pid_php $pid_sql 2>/dev/null; wait' EXIT INT TERM
for _ in $(seq 100); do [ -S "$prive/s.sock" ] && break; sleep 0.2; done
mdp=${QV_MYSQL_MDP//\'/\'\'}
mariadb --no-defaults -S "$prive/s.sock" -uroot <<SQL
CREATE DATABASE IF NOT EXISTS demo CHARACTER SET latin1;
CREATE USER IF NOT EXISTS 'demo'@'127.0.0.1' IDENTIFIED BY '$mdp';
ALTER USER 'demo'@'127.0.0.1' IDENTIFIED BY '$mdp';
GRANT ALL ON demo.* TO 'demo'@'127.0.0.1';
SQL
echo "MariaDB 127.0.0.1:3307 et PHP 127.0.0.1:8088 prêts (Ctrl-C pour arrêter)."
wait
