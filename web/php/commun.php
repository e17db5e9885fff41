<?php
// What every page of the program's MySQL side shares: the connection block (server and base
// in the query string, login and password in the POST body, so that no server log keeps
// them), the interface folder, the answer in the page title, the coded quotes.
// Every statement built from a value of the request is prepared; names are checked and
// quoted; Ids are digits. A page connects only to a server and base that the program's
// MySQL settings listed in the interface folder ("bases_sql.txt").
mysqli_report(MYSQLI_REPORT_ERROR | MYSQLI_REPORT_STRICT);
// An error never shows on a page (it would show paths); it goes to the server's log.
ini_set('display_errors', '0');
ini_set('log_errors', '1');

// A failure whose cause the answer may tell: no path, no value of the database.
class QvEchec extends RuntimeException {}

// The exchange folder: QV_INTERFACE, else "interface" beside the served folder. It holds
// table rows and dumps: a folder the web server would serve is refused.
function qv_interface(): string {
    $d = getenv('QV_INTERFACE');
    $racine = qv_racine_servie();
    if ($d === false || $d === '') {
        if ($racine === '') throw new RuntimeException('interface');
        $d = dirname($racine) . '/interface';
    }
    $reel = realpath($d);
    if ($reel === false || !is_dir($reel)) throw new RuntimeException('interface');
    if ($racine !== '' && ($reel === $racine || str_starts_with($reel . '/', $racine . '/')))
        throw new RuntimeException('interface servie');
    return rtrim($reel, '/');
}

function qv_racine_servie(): string {
    $r = $_SERVER['DOCUMENT_ROOT'] ?? '';
    if (!is_string($r) || $r === '') return '';
    $reel = realpath($r);
    return $reel === false ? '' : rtrim($reel, '/');
}

// The query string in the page log, password masked.
function qv_journal(): void {
    $f = getenv('QV_JOURNAL');
    if ($f === false || $f === '') return;
    $q = preg_replace('/(PASSWORD_SQL=)[^&]*/', '$1*****', $_SERVER['QUERY_STRING'] ?? '');
    file_put_contents($f, basename($_SERVER['SCRIPT_NAME']) . '?' . $q . "\n", FILE_APPEND | LOCK_EX);
}

function qv_param(string $cle): string {
    $v = $_GET[$cle] ?? '';
    return is_string($v) ? $v : '';
}

// A login or password: from the POST body only.
function qv_secret(string $cle): string {
    $v = $_POST[$cle] ?? '';
    return is_string($v) ? $v : '';
}

// A record Id is digits only: "1 OR 1=1" compared to an Id would be read as 1 by MariaDB, and
// a final line feed is no digit ("$" alone would let "2\n" through).
function qv_est_id(string $v): bool { return preg_match('/\A[0-9]{1,18}\z/', $v) === 1; }

// The Id of that key; empty only where the request may leave it so.
function qv_id(string $cle, bool $vide_permis = false): string {
    $v = qv_param($cle);
    if ($v === '' && $vide_permis) return '';
    if (!qv_est_id($v)) throw new InvalidArgumentException('id');
    return $v;
}

function qv_reponse(string $texte, string $corps = ''): never {
    header('Content-Type: text/html; charset=windows-1252');
    echo '<html><head><title>' . htmlspecialchars($texte, ENT_QUOTES, 'ISO-8859-1') . '</title></head><body>'
        . $corps . '</body></html>';
    exit;
}

// The answer for a failure: RES=KO, and its cause when it may be told (texts are Latin-1).
function qv_echec(Throwable $e, string $defaut = 'Erreur du serveur'): never {
    if (isset($GLOBALS['qv_db']) && $GLOBALS['qv_db'] instanceof mysqli) {
        try { $GLOBALS['qv_db']->rollback(); } catch (Throwable $x) {}
    }
    $cause = $e instanceof QvEchec ? $e->getMessage() : $defaut;
    qv_reponse('RES=KO', '<p>' . htmlspecialchars($cause, ENT_QUOTES, 'ISO-8859-1') . '</p>');
}

// The file the program's MySQL settings write into the interface folder: one database a line,
// its server ("host" or "host:port") and its base separated by a TAB.
const QV_BASES = 'bases_sql.txt';

// The server and base of the request, when the settings list them: [host, port, base].
// Anything else is refused before any connection.
function qv_base(): array {
    $serveur = qv_param('SERVEUR_SQL');
    $base = qv_param('BASE_SQL');
    $texte = is_file(qv_interface() . '/' . QV_BASES) ? file_get_contents(qv_interface() . '/' . QV_BASES) : false;
    if ($texte === false) throw new QvEchec('Aucune base permise : ' . QV_BASES . ' absent du dossier d\'interface');
    $permise = false;
    foreach (preg_split("/\r\n|\n|\r/", $texte) as $ligne) {
        $c = explode("\t", $ligne);
        if (count($c) >= 2 && $c[0] !== '' && strcasecmp($c[0], $serveur) === 0 && $c[1] === $base) $permise = true;
    }
    if (!$permise || $serveur === '' || $base === '') throw new QvEchec('Serveur ou base non permis');
    $hote = $serveur;
    $port = 3306;
    if (preg_match('/\A(.*):(\d+)\z/', $serveur, $m)) { $hote = $m[1]; $port = (int)$m[2]; }
    if ($hote === '' || $hote[0] === '-') throw new QvEchec('Serveur ou base non permis');
    return [$hote, $port, $base];
}

function qv_connexion(): mysqli {
    [$hote, $port, $base] = qv_base();
    $db = new mysqli($hote, qv_secret('LOGIN_SQL'), qv_secret('PASSWORD_SQL'), $base, $port);
    $db->set_charset('latin1');
    $GLOBALS['qv_db'] = $db;
    return $db;
}

// The whole content of a file of the interface folder, or a failure that names it.
function qv_lit(string $nom): string {
    $chemin = qv_fichier($nom);
    $texte = is_file($chemin) ? file_get_contents($chemin) : false;
    if ($texte === false) throw new QvEchec('Fichier absent ou illisible : ' . $nom);
    return $texte;
}

// A file of the interface folder written whole: a temporary beside it, checked, then renamed.
function qv_ecrit(string $nom, string $texte): void {
    $cible = qv_fichier($nom);
    $provisoire = $cible . '.' . getmypid() . '.en_cours';
    $ecrits = @file_put_contents($provisoire, $texte);
    if ($ecrits !== strlen($texte) || !@rename($provisoire, $cible)) {
        if (is_file($provisoire)) @unlink($provisoire);
        throw new QvEchec('Ecriture impossible : ' . $nom);
    }
}

// A table or column name: letters, digits, "_" and accented letters only, then quoted.
function qv_nom(string $nom): string {
    if ($nom === '' || !preg_match('/\A[A-Za-z0-9_\xC0-\xFF]+\z/', $nom)) throw new InvalidArgumentException('nom');
    return '`' . $nom . '`';
}

// A file name of the interface folder: no folder part, never the list of permitted bases.
function qv_fichier(string $nom): string {
    if ($nom === '' || basename($nom) !== $nom || $nom[0] === '.' || strcasecmp($nom, QV_BASES) === 0 ||
        strpbrk($nom, "\\\0") !== false)
        throw new InvalidArgumentException('fichier');
    return qv_interface() . '/' . $nom;
}

function qv_decode(string $v): string {
    return str_replace(['DbCoTe', 'CoTe', 'EtCoM', 'DiEsE'], ['"', "'", '&', '#'], $v);
}

function qv_type_sql(string $code): string {
    switch ($code) {
        case 'N': return 'DOUBLE NULL';
        case 'D': case 'DATE_MAJ': case 'DATE_OPEN': return 'DATE NULL';
        case 'TEXTE': return 'TEXT NULL';
        default: return 'VARCHAR(255) NULL';
    }
}

// The table made when absent, and the columns it lacks added.
function qv_schema(mysqli $db, string $table, array $noms, array $types): void {
    $t = qv_nom($table);
    $db->query("CREATE TABLE IF NOT EXISTS $t (Id INT AUTO_INCREMENT PRIMARY KEY, IdPere INT NULL) CHARACTER SET latin1");
    $existantes = [];
    $r = $db->query("SHOW COLUMNS FROM $t");
    while ($l = $r->fetch_assoc()) $existantes[strtolower($l['Field'])] = true;
    foreach ($noms as $i => $nom) {
        if (isset($existantes[strtolower($nom)])) continue;
        $db->query("ALTER TABLE $t ADD COLUMN " . qv_nom($nom) . ' ' . qv_type_sql($types[$i] ?? 'C'));
    }
}

// A value as its column stores it: empty dates and numbers as NULL.
function qv_valeur_sql(string $code, string $v): ?string {
    if ($code === 'N') { $v = str_replace([',', ' ', "\xA0"], ['.', '', ''], $v); return $v === '' ? null : $v; }
    if ($code === 'D' || $code === 'DATE_MAJ' || $code === 'DATE_OPEN') {
        if ($v === '') return null;
        if (preg_match('#^(\d{1,2})/(\d{1,2})/(\d{2,4})$#', $v, $m)) {
            $an = strlen($m[3]) <= 2 ? ((int)$m[3] > 50 ? 1900 : 2000) + (int)$m[3] : (int)$m[3];
            return sprintf('%04d-%02d-%02d', $an, $m[2], $m[1]);
        }
        return $v;
    }
    return $v;
}

// A stored value as a table file holds it: dates day/month/year, numbers with ",". A year the
// program reads back from two digits (1951 to 2050) is written with two, as the program
// writes its dates and as its date boxes show them.
function qv_valeur_fichier(string $code, ?string $v): string {
    if ($v === null) return '';
    if (($code === 'D' || $code === 'DATE_MAJ' || $code === 'DATE_OPEN') && preg_match('/^(\d{4})-(\d{2})-(\d{2})$/', $v, $m)) {
        $annee = (int)$m[1] >= 1951 && (int)$m[1] <= 2050 ? substr($m[1], 2) : $m[1];
        return "$m[3]/$m[2]/$annee";
    }
    if ($code === 'N') return str_replace('.', ',', $v);
    return str_replace(["\t", "\r", "\n"], ' ', $v);
}

function qv_execute(mysqli $db, string $sql, array $valeurs): mysqli_stmt {
    $s = $db->prepare($sql);
    if ($valeurs) $s->bind_param(str_repeat('s', count($valeurs)), ...$valeurs);
    $s->execute();
    return $s;
}

function qv_types_colonnes(mysqli $db, string $table): array {
    $types = [];
    $r = $db->query('SHOW COLUMNS FROM ' . qv_nom($table));
    while ($l = $r->fetch_assoc()) {
        $t = strtolower($l['Type']);
        $types[strtolower($l['Field'])] = str_starts_with($t, 'date') ? 'D' : (str_starts_with($t, 'double') || str_starts_with($t, 'int') ? 'N' : 'C');
    }
    return $types;
}

// "nom='valeur',..." or "nom=\"valeur\",...": the assignments, values decoded.
function qv_affectations(string $liste, string $guillemet): array {
    $q = preg_quote($guillemet, '/');
    preg_match_all('/([^=,]+)=' . $q . '([^' . $q . ']*)' . $q . '/', $liste, $m, PREG_SET_ORDER);
    $a = [];
    foreach ($m as $x) $a[trim($x[1])] = qv_decode($x[2]);
    return $a;
}

// A condition of the parameter file, taken apart: "champ op valeur" joined by AND, values
// numbers or quoted texts; anything else is refused.
function qv_filtre(string $filtre, array &$valeurs): string {
    $filtre = trim($filtre);
    if ($filtre === '') return '1=1';
    $parties = preg_split('/\s+AND\s+/i', $filtre);
    $sql = [];
    foreach ($parties as $p) {
        if (!preg_match("/^\s*([A-Za-z0-9_\xC0-\xFF]+)\s*(=|<>|<=|>=|<|>|LIKE)\s*('([^']*)'|\"([^\"]*)\"|-?[0-9]+(\.[0-9]+)?)\s*$/i", $p, $m))
            throw new InvalidArgumentException('filtre');
        $v = $m[3];
        if ($v[0] === "'" || $v[0] === '"') $v = substr($v, 1, -1);
        if (in_array(strtolower($m[1]), ['id', 'idpere'], true) && !qv_est_id($v)) throw new InvalidArgumentException('filtre');
        $valeurs[] = $v;
        $sql[] = qv_nom($m[1]) . ' ' . strtoupper($m[2]) . ' ?';
    }
    return implode(' AND ', $sql);
}
