<?php
// Creates, updates and deletes rows: "ID=" and the new Id for ADD, "RES=OK" or "RES=KO".
// Every Id is digits; anything else is refused with RES=KO before a statement runs.
require __DIR__ . '/commun.php';
qv_journal();
try {
    $db = qv_connexion();
    $op = qv_param('operation');
    switch ($op) {
        case 'ADD':
        case 'ADD_SI_ABSENT':
            $t = qv_nom(qv_param('nom_table'));
            $pere = qv_id('id_pere', $op === 'ADD');
            if ($op === 'ADD_SI_ABSENT') {
                $s = qv_execute($db, "SELECT Id FROM $t WHERE IdPere = ?", [$pere]);
                if ($s->get_result()->fetch_row()) qv_reponse('RES=OK');
            }
            qv_execute($db, "INSERT INTO $t (IdPere) VALUES (?)", [$pere === '' ? null : $pere]);
            qv_reponse('ID=' . $db->insert_id);
        case 'MAJ':
            $table = qv_param('nom_table');
            $id = qv_id('id_instance');
            $fichier = qv_param('fichier_maj');
            if ($fichier !== '') {
                $lignes = explode("\n", qv_lit($fichier), 2);
                if (trim($lignes[0]) !== $id) throw new QvEchec('Fichier de mise a jour d\'un autre enregistrement : ' . $fichier);
                $a = qv_affectations($lignes[1] ?? '', '"');
            } else {
                $a = qv_affectations(qv_param('liste_maj'), "'");
            }
            $types = qv_types_colonnes($db, $table);
            $sets = []; $valeurs = [];
            foreach ($a as $nom => $v) {
                // Only the table's own columns, never its keys.
                $cle = strtolower($nom);
                if (!isset($types[$cle]) || $cle === 'id' || $cle === 'idpere') throw new InvalidArgumentException('colonne');
                $sets[] = qv_nom($nom) . ' = ?';
                $valeurs[] = qv_valeur_sql($types[strtolower($nom)] ?? 'C', $v);
            }
            if ($sets) {
                $valeurs[] = $id;
                qv_execute($db, 'UPDATE ' . qv_nom($table) . ' SET ' . implode(', ', $sets) . ' WHERE Id = ?', $valeurs);
            }
            qv_reponse('RES=OK');
        case 'DEL':
            qv_execute($db, 'DELETE FROM ' . qv_nom(qv_param('nom_table')) . ' WHERE Id = ?', [qv_id('id_instance')]);
            qv_reponse('RES=OK');
        case 'DEL_FILS':
            qv_execute($db, 'DELETE FROM ' . qv_nom(qv_param('nom_table_fils')) . ' WHERE IdPere = ?', [qv_id('id_pere')]);
            qv_reponse('RES=OK');
        case 'DEL_PFILS':
            $f = qv_nom(qv_param('nom_table_fils'));
            $pf = qv_nom(qv_param('nom_table_pfils'));
            qv_execute($db, "DELETE FROM $pf WHERE IdPere IN (SELECT Id FROM $f WHERE IdPere = ?)", [qv_id('id_pere')]);
            qv_reponse('RES=OK');
    }
    qv_reponse('RES=KO');
} catch (Throwable $e) {
    qv_echec($e);
}
