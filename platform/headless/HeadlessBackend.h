// The headless runs' services. They run on the desktop's system: its storage
// folder and durable saves, and libcurl for the file:// and local test
// servers' feeds. What would make a run depend on the machine is switched off
// in the device settings instead (the network reads as off unless a script
// says otherwise, links are only recorded).
#pragma once
#include "platform/common/Backend.h"

namespace ts {

Backend headlessBackend();

}  // namespace ts
