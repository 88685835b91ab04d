#pragma once
// The game's own mouse cursor, retired: it switches its object off whenever
// it finds itself shown, so the system pointer is the only one.

#include "engine/core/Component.h"

namespace game {

class GameCursor : public eng::Component {
 public:
  void Update() override;
};

}  // namespace game
