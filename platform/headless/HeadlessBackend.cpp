#include "platform/headless/HeadlessBackend.h"

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopBackend.h"

namespace ts {

// The desktop's services; its pictures are delivered at the frame they would
// be in place (waited for), so that a run repeats.
Backend headlessBackend() {
  Backend b = desktopBackend();
  b.makeHttp = [](EventLog* log) -> std::unique_ptr<Http> {
    Http::Limits limits;
    limits.waitForDecodes = true;
    return std::make_unique<CurlHttp>(log, limits);
  };
  return b;
}

}  // namespace ts
