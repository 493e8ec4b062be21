// What a platform backend hands the host beside its window: its calls of the
// operating system and the HTTP client it makes (one for the game, and one for
// each part that fetches on its own, such as the house ads). Each backend has
// one function that returns it: desktopBackend(), headlessBackend(),
// webBackend().
#pragma once
#include <functional>
#include <memory>

#include "engine/net/Http.h"
#include "engine/os/OsServices.h"

namespace ts {

class EventLog;

struct Backend {
  OsServices* os = nullptr;  // lives as long as the program
  std::function<std::unique_ptr<Http>(EventLog* log)> makeHttp;
};

}  // namespace ts
