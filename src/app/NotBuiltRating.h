#pragma once
// Stands in for the store rating and its prompt until they are built.

#include "engine/util/NotBuilt.h"
#include "play/RatePrompt.h"
#include "ui/StoreRating.h"

namespace game {

class NotBuiltRating : public eng::NotBuilt, public RatePrompt, public StoreRating {
 public:
  NotBuiltRating() : NotBuilt("store rating") {}
  void LogEvent() override {}
  void RateNow() override { Say("rate now"); }
};

}  // namespace game
