<?php
// Stand-in for the online backup service's authorisation page, run by `php -S ... ROUTER`:
// every request is granted, with the FTP access of QV_ACCES_FTP ("host;user;password;base")
// and the backup folder QV_DOSSIER_SAUVEGARDE. The backup date is today's unless the
// document root holds a date.txt. Each query string is appended to requetes.txt there.
$racine = $_SERVER['DOCUMENT_ROOT'];
file_put_contents("$racine/requetes.txt", ($_SERVER['QUERY_STRING'] ?? '') . "\n", FILE_APPEND);
$date = is_file("$racine/date.txt") ? trim(file_get_contents("$racine/date.txt")) : date('ymd');
$acces = getenv('QV_ACCES_FTP');
$dossier = getenv('QV_DOSSIER_SAUVEGARDE');
$ip = $_SERVER['REMOTE_ADDR'];
header('Content-Type: text/html; charset=utf-8');
echo "<html><head><title>OUI|ID|$dossier|$date||$acces|$ip</title></head><body></body></html>";
