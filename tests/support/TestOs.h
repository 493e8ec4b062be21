// The desktop's operating-system calls, for tests that save files or open
// links through the engine without a whole backend. Link ts_desktop_services.
#pragma once
#include "platform/desktop/os/DesktopOs.h"

namespace ts::test {

inline OsServices& testOs() {
  static DesktopOs os;
  return os;
}

}  // namespace ts::test
