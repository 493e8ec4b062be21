/*
 * Turns SIGTERM into a flag that the run polls through terminationRequested().
 */
#include "platform/common/Termination.h"

#include <csignal>

namespace ts {

namespace {
// volatile sig_atomic_t is a type that a signal handler may write.
volatile std::sig_atomic_t requested = 0;

extern "C" void onTerminate(int) { requested = 1; }
}  // namespace

void catchTermination() {
  struct sigaction action {};
  action.sa_handler = onTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART
  sigaction(SIGTERM, &action, nullptr);
}

bool terminationRequested() { return requested != 0; }

}  // namespace ts
