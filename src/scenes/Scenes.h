#pragma once
// The list of scenes the game can load, each built by its builder.

namespace eng {
class SceneManager;
}

namespace game {

struct Services;

// The scene the program starts in when no other is asked for.
inline constexpr const char* kStartScene = "start";

void RegisterScenes(eng::SceneManager& scenes, Services& services);

}  // namespace game
