#pragma once
// The level the next level scene opens: asked for by --level, by a restart
// or by the map, taken by the level when it wakes. Without a request the
// level is the active profile's, or the first.

#include <optional>

namespace game {

class LevelRequest {
 public:
  void Ask(int level) { level_ = level; }
  std::optional<int> Take() {
    std::optional<int> level = level_;
    level_.reset();
    return level;
  }
  const std::optional<int>& Pending() const { return level_; }

 private:
  std::optional<int> level_;
};

}  // namespace game
