#pragma once
// The list of the maker's other games.

namespace game {

class MoreGames {
 public:
  virtual ~MoreGames() = default;
  virtual void Show() = 0;
};

}  // namespace game
