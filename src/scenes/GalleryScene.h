#pragma once
// The gallery: every sprite of every atlas with its name in a paged grid
// (mouse wheel, PageUp/PageDown, arrow keys, Home/End), every text style
// the game uses, and the sound list, each sound played by a click. The
// reviewer's view of the art.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {
class Scene;
}

namespace game {

inline constexpr const char* kGallerySceneName = "gallery";

// What the gallery shows, read from the shipped data.
struct GalleryContent {
  struct Sprite {
    std::string atlas;
    std::string name;
    eng::Vec2 size;               // world units
    eng::Vec2 pivot{0.5f, 0.5f};  // from the left and from the bottom
  };
  std::vector<Sprite> sprites;      // by atlas, then name
  std::vector<std::string> sounds;  // sorted

  // Reads the atlas indexes (scale 1) and the sound files of a shipped data
  // folder; what cannot be read is logged and left out.
  static GalleryContent Load(const std::filesystem::path& shareFolder);
};

// Builds the gallery of the shipped data folder the program finds beside itself.
void BuildGalleryScene(eng::Scene& scene);
void BuildGalleryScene(eng::Scene& scene, const GalleryContent& content);

}  // namespace game
