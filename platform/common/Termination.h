// SIGTERM (a system shutting down, a task manager) ends the run the way
// closing the window does: the handler only raises a flag, and the frame loop
// stops at the next check and lets the game finish its saves.
#pragma once

namespace ts {

// Installs the handler. Blocking reads are not restarted after the signal, so
// a headless run waiting for its next script line stops too.
void catchTermination();
bool terminationRequested();

}  // namespace ts
