// How a backend starts the game: it makes the runtime, lets the game register
// its object types and screens, and runs the frames.
#pragma once
#include <functional>

namespace ts {

class Runtime;
struct Options;

using RegisterGame = std::function<void(Runtime&)>;

int runHeadless(const Options& options, const RegisterGame& registerGame);
int runDesktop(const Options& options, const RegisterGame& registerGame);

}  // namespace ts
