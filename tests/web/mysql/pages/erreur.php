<?php
http_response_code(500);
echo '<html><head><title>RES=OK</title></head></html>';
