#pragma once
// The program once its command line is read: sets up the engine, the game's
// scenes and prefabs, the platform, loads the start scene, then plays a
// script or runs the game. Returns the process exit code.

#include <functional>
#include <memory>

#include "app/Options.h"
#include "app/Platform.h"

namespace eng {
class Engine;
class Paths;
}  // namespace eng

namespace app {

// Makes the window system for a run; null means the virtual-clock platform.
using PlatformFactory = std::function<std::unique_ptr<Platform>(eng::Engine&, const Options&, const eng::Paths&)>;

// Exit codes: 0 fine, 1 a script expectation failed or the run went wrong,
// 2 a bad request (such as an unknown scene).
int RunProgram(const Options& options, const PlatformFactory& makePlatform = {});

}  // namespace app
