#pragma once
// The program once its command line is read: sets up the engine, the game's
// scenes and prefabs, the platform, loads the start scene, then plays a
// script or runs the game. Returns the process exit code.

#include "app/Options.h"

namespace app {

// Exit codes: 0 fine, 1 a script expectation failed or the run went wrong,
// 2 a bad request (such as an unknown scene).
int RunProgram(const Options& options);

}  // namespace app
