<?php
// Answers "RES=OK" and writes nothing.
require __DIR__ . '/commun.php';
qv_journal();
qv_reponse('RES=OK');
