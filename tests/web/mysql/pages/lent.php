<?php
// Answers only after a delay longer than the tests' time-out.
sleep(5);
echo '<html><head><title>RES=OK</title></head></html>';
