<?php
// Answers in its status text, by script.
echo '<html><head><title>page</title></head><body><script>window.status = "ID=321";</script></body></html>';
