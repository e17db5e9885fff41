<?php
// Brings a MySQL table into line with its schema file: names, LF, type codes.
require __DIR__ . '/commun.php';
qv_journal();
try {
    $texte = qv_lit(qv_param('fichier_schema'));
    $db = qv_connexion();
    [$noms, $types] = array_pad(explode("\n", $texte, 2), 2, '');
    $table = qv_param('nom_table');
    qv_schema($db, $table, explode(';', $noms), explode(';', $types));
    qv_reponse('RES=OK', '<p>Table ' . htmlspecialchars($table, ENT_QUOTES, 'ISO-8859-1') . ' mise &agrave; jour.</p>');
} catch (Throwable $e) {
    qv_echec($e, "Echec de la mise \xE0 jour du sch\xE9ma.");
}
