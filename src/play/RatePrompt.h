#pragma once
// The prompt that asks the player to rate the game, counted per level played.

namespace game {

class RatePrompt {
 public:
  virtual ~RatePrompt() = default;
  virtual void LogEvent() = 0;
};

}  // namespace game
