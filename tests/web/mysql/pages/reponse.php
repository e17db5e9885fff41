<?php
// Answers in its title the text asked in R.
require __DIR__ . '/commun.php';
qv_journal();
qv_reponse($_GET['R'] ?? '');
