#pragma once
// How long a test waits for what it expects (a window, a timer's tick, a file, a peer's
// answer): the wait ends as soon as the thing is there, so the deadline only bounds a failure
// and stays far above what a loaded machine takes.
inline constexpr int DelaiAttente = 60000;
