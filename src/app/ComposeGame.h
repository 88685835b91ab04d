#pragma once
// The composition root: builds the game's services for one run and connects
// every seam, then registers the scenes and prefabs that read them. The
// program and the test driver both call it, so tests run the wiring the
// player gets.

#include <memory>

#include "app/Options.h"
#include "app/Platform.h"
#include "scenes/Services.h"

namespace eng {
class Engine;
class Paths;
}  // namespace eng

namespace app {

// The services live as long as the engine's objects: keep them until the
// engine is gone. The edition in `options` must be a known one.
std::unique_ptr<game::Services> ComposeGame(eng::Engine& engine, const Options& options, const eng::Paths& paths,
                                            Platform& platform);

}  // namespace app
