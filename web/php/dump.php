<?php
// Writes a dump of the request's database into the interface folder under "nom_fichier".
// mariadb-dump runs from an argument list, never through a shell; the password reaches it
// through its environment, never its command line. The dump appears under its name only
// once complete, so a failed run leaves the previous one as it was. An interface folder the
// web server serves is refused: the dump would be anyone's to download.
require __DIR__ . '/commun.php';
qv_journal();
$provisoire = '';
try {
    $cible = qv_fichier(qv_param('nom_fichier'));
    [$serveur, $port, $base] = qv_base();
    if (!preg_match('/\A[A-Za-z0-9_$]+\z/', $base)) throw new InvalidArgumentException('base');
    $provisoire = $cible . '.' . getmypid() . '.en_cours';
    $commande = ['mariadb-dump', '--no-defaults', '--host=' . $serveur, '--port=' . $port,
                 '--user=' . qv_secret('LOGIN_SQL'), '--single-transaction', '--skip-dump-date',
                 '--result-file=' . $provisoire, '--databases', $base];
    $env = ['PATH' => getenv('PATH') ?: '/usr/bin:/bin', 'MYSQL_PWD' => qv_secret('PASSWORD_SQL')];
    $p = proc_open($commande, [0 => ['file', '/dev/null', 'r'], 1 => ['file', '/dev/null', 'w'],
                               2 => ['file', '/dev/null', 'w']], $tuyaux, null, $env);
    if (!is_resource($p)) throw new RuntimeException('lancement');
    if (proc_close($p) !== 0 || !is_file($provisoire) || filesize($provisoire) === 0) throw new QvEchec('Echec du dump de la base');
    if (!@rename($provisoire, $cible)) throw new QvEchec('Ecriture impossible : ' . qv_param('nom_fichier'));
    qv_reponse('RES=OK');
} catch (Throwable $e) {
    if ($provisoire !== '' && is_file($provisoire)) @unlink($provisoire);
    qv_echec($e);
}
