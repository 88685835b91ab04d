#pragma once
// One atlas index (<Atlas>.json) read from its text with every value checked
// before use: the atlas name, its pages and its sprites. An index that is not
// one, or whose pages are malformed, is refused whole with the reason; a
// malformed sprite is left out and named in `problems`. Rectangles are whole
// pixels inside the largest page a picture may have (and inside their page
// when the index gives its size), so nothing unchecked reaches an int.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawTypes.h"

namespace eng::sdl {

struct AtlasIndex {
  struct PageEntry {
    std::string file;           // a name inside the index's folder
    int width = 0, height = 0;  // 0 when the index does not say
  };
  struct SpriteEntry {
    std::string name;
    int page = 0;  // into `pages`
    int x = 0, y = 0, width = 0, height = 0;
    SpriteMetrics metrics;  // the size defaults to the rectangle's
  };

  std::string atlas;
  std::vector<PageEntry> pages;
  std::vector<SpriteEntry> sprites;
  std::vector<std::string> problems;  // "sprite 'x' is malformed", one per sprite left out

  // The index in `text`; nothing, with the reason in `error`, when it is refused.
  static std::optional<AtlasIndex> Parse(std::string_view text, std::string* error);
};

}  // namespace eng::sdl
