#pragma once
// The effects review: the level scene with keys that start the effects a
// player only reaches through the boosters, on the cards of the table: C the
// cannon at the first five playable ordinary cards, S the sword aimed at
// the first of them (a click on it cuts it), B that card burning away, U the
// gold-spent figure. The reviewer's (and the screenshots') view of them;
// everything else is played as in a level. `--level 920 --scene effects`
// opens the level with every obstacle and special card.

#include "engine/core/Component.h"

namespace eng {
class Scene;
}

namespace game {

struct Services;

inline constexpr const char* kEffectsSceneName = "effects";

class EffectsReview : public eng::Component {
 public:
  static constexpr int kCannonTargets = 5;
  void Update() override;
};

void BuildEffectsScene(eng::Scene& scene, Services& services);

}  // namespace game
