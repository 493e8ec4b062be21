// The browser's services: WebOs (navigator.onLine, a new tab for links, the
// IndexedDB folder) and fetch for HTTP.
#pragma once
#include "platform/common/Backend.h"

namespace ts {

Backend webBackend();

}  // namespace ts
