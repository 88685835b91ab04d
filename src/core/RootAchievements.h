#pragma once
// The achievements as the root runs them: started once with the game, then
// checked every two seconds of game time.

namespace game {

class RootAchievements {
 public:
  virtual ~RootAchievements() = default;
  virtual void Start() = 0;
  virtual void Check() = 0;
};

}  // namespace game
