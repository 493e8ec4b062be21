// A short demo of the runtime layer: sprites that move, turn, scale and fade,
// text in several languages, and a 2x view that a tap switches on and off.
#pragma once

namespace ts {

class Runtime;

// Defines the demo's objects and the screen "rDemo", and makes it the first screen.
void registerDemoScreen(Runtime& rt);

}  // namespace ts
