#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# As root it installs what is missing; otherwise it prints the command to run.
set -euo pipefail

PAQUETS=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-webengine-dev qt6-charts-dev
  libgtest-dev libgmock-dev googletest
  libcrypt-dev
  # FTP: the client library, and the tests' FTP peer with its TLS certificate maker.
  libcurl4-openssl-dev python3-pyftpdlib python3-openssl
  # The fuzz targets (scripts/fuzz.sh): libFuzzer and the sanitizers of clang.
  clang-14 libclang-rt-14-dev
  # Cabinet archives: the library, and the tests' readers and writers of cabinets.
  libgcab-dev gcab cabextract
  xvfb xauth xclip
  # The MySQL side's peers: MariaDB and PHP's built-in server with mysqli.
  mariadb-server mariadb-client php-cli php-mysql
  # Table exchange by e-mail: reading messages, and the tests' SMTP and IMAP peers.
  libgmime-3.0-dev python3-aiosmtpd dovecot-imapd
  # The web zones' test peer (python3 -m http.server).
  python3
  cups-client xdg-utils sqlite3 poppler-utils
  # Printing attached files to a private print server, and reading back label bar codes.
  cups zbar-tools chromium
  # PDF attachments: the viewer of the picture field.
  qt6-pdf-dev
  # Reading letters back in the tests: LibreOffice headless and unrtf.
  libreoffice-writer-nogui unrtf
  # Printing generated pages to PDF in the tests.
  chromium-headless-shell
  # Loan smoothing: the workbook in LibreOffice Calc through its Python bridge.
  libreoffice-calc-nogui python3-uno
  # Modem dialling: the serial port, and the tests' pair of pseudo-terminals.
  qt6-serialport-dev socat
  # Free faces with the metrics of the Windows ones the windows are designed with.
  fonts-liberation2 fonts-urw-base35
  # Qt's own dialogs (colours, files, printing) in French.
  qt6-translations-l10n
  # The take-off XML export read back by a strict XML reader.
  libxml2-utils
  # The generated site's scripts run and checked in the tests.
  nodejs
)

manquants=()
for p in "${PAQUETS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$p")
  fi
done

if [ ${#manquants[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${manquants[@]}"
else
  echo "Paquets manquants. Lancez :" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${manquants[*]}" >&2
  exit 1
fi
