<?php
// Loads an exported table file into its MySQL table: the rows of the same parent key replaced.
// Both files are read and checked before anything is deleted; the whole replacement is one
// transaction.
require __DIR__ . '/commun.php';
qv_journal();
try {
    $table = qv_param('nom_table');
    $t = qv_nom($table);
    // The parent's Id: digits, or empty for a table of its own.
    $pere = qv_id('cle_pere', true);
    $noms = explode(';', qv_lit(qv_param('nom_fic_attrs')));
    $codes = explode(';', qv_param('liste_type'));
    $lignes = preg_split("/\r\n|\n|\r/", qv_lit(qv_param('nom_fichier')));
    $entete = explode("\t", array_shift($lignes));
    foreach ($noms as $nom) qv_nom($nom);
    $db = qv_connexion();
    qv_schema($db, $table, $noms, $codes);
    $db->begin_transaction();
    qv_execute($db, "DELETE FROM $t WHERE IFNULL(IdPere, '') = ?", [$pere]);
    $cols = []; $positions = [];
    foreach ($noms as $i => $nom) {
        $p = array_search($nom, $entete, true);
        if ($p === false || $nom === 'Id' || $nom === 'IdPere') continue;
        $cols[] = qv_nom($nom); $positions[] = [$p, $codes[$i] ?? 'C'];
    }
    $cols[] = 'IdPere';
    $sql = "INSERT INTO $t (" . implode(', ', $cols) . ') VALUES (' . implode(', ', array_fill(0, count($cols), '?')) . ')';
    foreach ($lignes as $ligne) {
        $c = explode("\t", $ligne);
        if (count($c) < 2) continue;
        $v = [];
        foreach ($positions as [$p, $code]) $v[] = qv_valeur_sql($code, $c[$p] ?? '');
        $v[] = $pere === '' ? null : $pere;
        qv_execute($db, $sql, $v);
    }
    $db->commit();
    qv_reponse('RES=OK');
} catch (Throwable $e) {
    qv_echec($e);
}
