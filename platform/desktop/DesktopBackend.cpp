/*
 * Builds the Backend from one static os, which must outlive the call, and a CurlHttp factory.
 */
#include "platform/desktop/DesktopBackend.h"

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/os/DesktopOs.h"

namespace ts {

Backend desktopBackend() {
  static DesktopOs os;
  return {&os, [](EventLog* log) -> std::unique_ptr<Http> { return std::make_unique<CurlHttp>(log); }};
}

}  // namespace ts
