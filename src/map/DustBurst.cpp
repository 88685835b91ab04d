/*
 * Throws the puffs out from the centre in a fan, with move, scale and fade tweens of equal length
 * running side by side. When its fade ends, each puff hides itself.
 */
#include "map/DustBurst.h"

#include <cmath>
#include <numbers>

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

namespace game {

void DustBurst::Play() {
  playing_ = true;
  const size_t n = Puffs.size();
  // The callbacks outlive this call, so they hold references they can test in case the burst or a
  // puff is gone by then.
  eng::Ref<DustBurst> self(this);
  for (size_t i = 0; i < n; ++i) {
    eng::Image* puff = Puffs[i].get();
    if (!puff) continue;
    // Spread over the upper half-circle, low and wide like dust off the ground.
    const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    // Only the sideways reach varies, from 63 to 90. Five puffs leave at 18, 54, 90, 126 and 162
    // degrees.
    const float reach = kSpread * eng::Random::Range(0.7f, 1.0f);
    eng::Transform& t = puff->transform();
    // Puts back what an earlier burst moved, grew and faded.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({0.4f, 0.4f, 1});
    puff->SetColor({1, 1, 1, 0.9f});
    puff->gameObject().SetActive(true);
    eng::DOLocalMove(t, {std::cos(angle) * reach, std::sin(angle) * kRise, 0}, kSeconds).SetEase(eng::Ease::OutCubic);
    eng::DOScale(t, kGrowth, kSeconds).SetEase(eng::Ease::OutSine);
    eng::Ref<eng::Image> ref(puff);
    const bool last = i + 1 == n;
    eng::DOFade(*puff, 0, kSeconds).SetEase(eng::Ease::InQuad).OnComplete([ref, self, last] {
      if (ref) ref->gameObject().SetActive(false);
      if (last && self) self->playing_ = false;
    });
  }
}

}  // namespace game
