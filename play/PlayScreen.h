// The play screen "rPlay": its object types and layout.
#pragma once

namespace ts {

class Runtime;

void registerPlayScreen(Runtime& rt);

}  // namespace ts
