#!/usr/bin/env bash
# Runs a copy of the demo edition set to the online backup service ("EN_LIGNE"), with every
# peer it talks to on 127.0.0.1: the stand-in authorisation page (php -S, port 8090), the
# service's FTP account "sauvegarde" (pyftpdlib, port 2122, build/demo-enligne-ftp) and a
# mail account "demo" (aiosmtpd on port 2525 delivering to a Maildir that dovecot serves over
# IMAP on port 2143) set as the demo user's "Compte de messagerie". Both accounts take the
# password QV_FTP_MDP, typed in "Compte de messagerie" once the program runs.
# The copy is laid out at the first start only, as scripts/run.sh lays out build/demo: the
# user's work in it stays from one start to the next; removing build/demo-enligne starts
# again from the shipped demo. Its MySQL settings name the server pages and the interface
# folder that scripts/pairs-mysql.sh serves (build/demo/Interface), with "Php dump" set.
# Needs a build of the program (scripts/run.sh); closing the program stops the peers.
set -euo pipefail
cd "$(dirname "$0")/.."
: "${QV_FTP_MDP:?set QV_FTP_MDP to the password of the demo accounts}"
[ -x build/bin/quorvantalis ] || { echo "build/bin/quorvantalis absent: lancez d'abord scripts/run.sh" >&2; exit 1; }
base="$(pwd)/build"
demo="$base/demo-enligne"
mkdir -p "$demo" "$base/demo-enligne-ftp" "$base/demo-enligne-page" "$base/demo-enligne-mail"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait' EXIT INT TERM

/usr/bin/python3 tests/web/pair_ftp.py "$base/demo-enligne-ftp" sauvegarde "$QV_FTP_MDP" --port 2122 >/dev/null &
pids+=($!)
QV_ACCES_FTP="127.0.0.1:2122;sauvegarde;$QV_FTP_MDP;" QV_DOSSIER_SAUVEGARDE=demo \
  php -S 127.0.0.1:8090 -t "$base/demo-enligne-page" scripts/autorisation_sauvegarde.php >/dev/null 2>&1 &
pids+=($!)
ports="$base/demo-enligne-mail/ports"
entree="$base/demo-enligne-mail/entree"
rm -f "$ports" "$entree"
mkfifo "$entree"
# The mail peer lives as long as its input stays open: this script holds it until it ends.
/usr/bin/python3 tests/backup/pair_messagerie.py "$base/demo-enligne-mail" demo "$QV_FTP_MDP" 2525 2143 \
  <"$entree" >"$ports" &
pids+=($!)
exec 3>"$entree"
for _ in $(seq 300); do [ -s "$ports" ] && break; sleep 0.1; done
read -r smtp imap <"$ports" || { echo "le serveur de messagerie n'a pas démarré" >&2; exit 1; }

premiere=0
[ -e "$demo/BD2.bd2" ] || premiere=1
scripts/place_demo.sh "$demo"
if [ "$premiere" = 1 ]; then
  sed -i 's|^ARCHIVAGE\tOUI\r$|ARCHIVAGE\tOUI\tEN_LIGNE\thttp://127.0.0.1:8090/autorise.php\r|' "$demo/BD2.bd2"
  # The MySQL side is the one of scripts/pairs-mysql.sh: its pages read and write the
  # interface folder of build/demo, where the dump of "Sauvegarder" lands.
  interface="$base/demo/Interface"
  sed -i -e "s|^PATH_INTERFACE\(_INT\)\?\t.*\r\$|PATH_INTERFACE\1\t$interface\r|" \
    -e 's|^BASE_SQL\(_INT\)\?\t\(.*\)\r$|BASE_SQL\1\t\2\r\nPHP_DUMP\1\thttp://127.0.0.1:8088/dump.php\r|' \
    "$demo/ParamInt.dat"
  mkdir -p "$demo/DEFAUT"
  # No password in this file: the shell cannot scramble it, so it is typed once in
  # "Compte de messagerie", which stores it scrambled. The local peers speak no TLS: the
  # account allows it.
  ( umask 077; printf 'SMTP=smtp://127.0.0.1:%s\r\nIMAP=imap://127.0.0.1:%s\r\nUTILISATEUR=demo\r\nADRESSE=demo@demo.invalid\r\nSANS_TLS=OUI' \
      "$smtp" "$imap" >"$demo/DEFAUT/messagerie.txt" )
fi
echo "Sauvegarde en ligne: page 127.0.0.1:8090, FTP 127.0.0.1:2122; messagerie SMTP $smtp, IMAP $imap."
echo "Tapez le mot de passe QV_FTP_MDP dans \"Compte de messagerie\" avant d'envoyer ou de relever le courrier."
case "${LC_ALL:-${LC_TIME:-${LANG:-C}}}" in
  C|C.*|POSIX|"") export LC_TIME=fr_FR.UTF-8 ;;
esac
(cd "$demo" && ./quorvantalis "$@")
