#pragma once
// The burst of cut root pieces left where a root was cut; it stays 5 s and
// then pops away.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {
class Engine;
}

namespace game {

class RootUnlock : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "RootUnlock";
  static constexpr float kStaySeconds = 5.0f;
  static constexpr float kShrinkSeconds = 0.1f;

  static void Spawn(eng::Engine& engine, eng::Vec3 position);
  void OnSpawned() override;
};

}  // namespace game
