<?php
// Writes the rows a condition selects into the interface folder, as a table file.
require __DIR__ . '/commun.php';
qv_journal();
try {
    $db = qv_connexion();
    $noms = explode(';', file_get_contents(qv_fichier(qv_param('nom_fic_attrs'))));
    $codes = explode(';', qv_param('liste_type'));
    $valeurs = [];
    $where = qv_filtre(qv_param('liste_filtre'), $valeurs);
    $colonnes = implode(', ', array_map('qv_nom', $noms));
    $s = qv_execute($db, "SELECT $colonnes FROM " . qv_nom(qv_param('nom_table')) . " WHERE $where ORDER BY Id", $valeurs);
    $r = $s->get_result();
    $lignes = ["EnTeTe:ClE_InTeRnE\t" . implode("\t", $noms)];
    $n = 0;
    while ($l = $r->fetch_row()) {
        $cellules = [sprintf('%07d', ++$n)];
        foreach ($l as $i => $v) $cellules[] = qv_valeur_fichier($codes[$i] ?? 'C', $v === null ? null : (string)$v);
        $lignes[] = implode("\t", $cellules);
    }
    $cible = qv_fichier(qv_param('nom_fichier'));
    file_put_contents($cible . '.tmp', implode("\r\n", $lignes));
    rename($cible . '.tmp', $cible);
    qv_reponse('RES=OK');
} catch (Throwable $e) {
    qv_reponse('RES=KO');
}
