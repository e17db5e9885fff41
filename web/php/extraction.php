<?php
// Writes the rows a condition selects into the interface folder, as a table file; the file
// appears under its name only once written whole.
require __DIR__ . '/commun.php';
qv_journal();
try {
    $noms = explode(';', qv_lit(qv_param('nom_fic_attrs')));
    $codes = explode(';', qv_param('liste_type'));
    $nom_fichier = qv_param('nom_fichier');
    qv_fichier($nom_fichier);
    $valeurs = [];
    $where = qv_filtre(qv_param('liste_filtre'), $valeurs);
    $colonnes = implode(', ', array_map('qv_nom', $noms));
    $table = qv_nom(qv_param('nom_table'));
    $db = qv_connexion();
    $s = qv_execute($db, "SELECT $colonnes FROM $table WHERE $where ORDER BY Id", $valeurs);
    $r = $s->get_result();
    $lignes = ["EnTeTe:ClE_InTeRnE\t" . implode("\t", $noms)];
    $n = 0;
    while ($l = $r->fetch_row()) {
        $cellules = [sprintf('%07d', ++$n)];
        foreach ($l as $i => $v) $cellules[] = qv_valeur_fichier($codes[$i] ?? 'C', $v === null ? null : (string)$v);
        $lignes[] = implode("\t", $cellules);
    }
    qv_ecrit($nom_fichier, implode("\r\n", $lignes));
    qv_reponse('RES=OK');
} catch (Throwable $e) {
    qv_echec($e);
}
