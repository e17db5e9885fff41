<?php
// Answers in its status text, by script; given "temoin", the script first posts to that address.
$temoin = is_string($_GET['temoin'] ?? null) ? $_GET['temoin'] : '';
$appel = $temoin === '' ? '' : 'fetch(' . json_encode($temoin) . ",{method:'POST',mode:'no-cors',body:'fuite'});";
echo '<html><head><title>page</title></head><body><script>' . $appel . 'window.status = "ID=321";</script></body></html>';
