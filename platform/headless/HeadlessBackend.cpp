#include "platform/headless/HeadlessBackend.h"

#include "platform/desktop/DesktopBackend.h"

namespace ts {

Backend headlessBackend() { return desktopBackend(); }

}  // namespace ts
