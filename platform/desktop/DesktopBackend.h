// The desktop's services: the Linux calls of DesktopOs and libcurl's HTTP.
#pragma once
#include "platform/common/Backend.h"

namespace ts {

Backend desktopBackend();

}  // namespace ts
