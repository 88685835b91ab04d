/*
 * Moves four cards between a shared stack at {0, 0} and the places they had in the layout. Awake
 * records those places, each OnEnable starts the dealing routine, and HideCards stops it and sends
 * the cards back.
 */
#include "ui/Logo.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
// How long card 4, 3, 2 and 1 take to go back onto the stack.
constexpr float kHideSeconds[4] = {0.4f, 0.3f, 0.2f, 0.1f};
}  // namespace

eng::RectTransform* Logo::CardAt(int index) const {
  const eng::Ref<eng::RectTransform>* cards[4] = {&Card1, &Card2, &Card3, &Card4};
  return cards[index]->get();
}

eng::Vec2 Logo::RestPosition(int index) const {
  const eng::Vec2 rest[4] = {Card1Position, Card2Position, Card3Position, Card4Position};
  return rest[index];
}

void Logo::Awake() {
  eng::Vec2* rest[4] = {&Card1Position, &Card2Position, &Card3Position, &Card4Position};
  // Must happen before AnimateCards stacks the cards, or the stack itself would be recorded as
  // their place.
  for (int i = 0; i < 4; ++i)
    if (eng::RectTransform* card = CardAt(i)) *rest[i] = card->anchoredPosition();
}

void Logo::Start() {
  if (!MoveLogoPosition) return;
  eng::Vec3 p = transform().position();
  // Lifted by the distance the relative tween then takes away, so the logo lands at its layout
  // position.
  p.y += kDropDistance;
  transform().SetPosition(p);
  eng::DOMoveY(transform(), -kDropDistance, kDropSeconds)
      .SetRelative()
      .SetEase(eng::Ease::OutBack)
      .SetDelay(kDropDelay);
}

void Logo::OnEnable() { deal_ = StartRoutine(AnimateCards()); }

eng::Routine Logo::AnimateCards() {
  for (int i = 0; i < 4; ++i)
    if (eng::RectTransform* card = CardAt(i)) card->SetAnchoredPosition({0, 0});
  co_await eng::Wait(Speed);
  for (int i = 0; i < 4; ++i) {
    if (eng::RectTransform* card = CardAt(i)) {
      eng::Engine* engine = &this->engine();
      // Each deal outlasts the gap to the next, so the cards overlap: at Speed 1 they start at
      // 1.0, 1.2, 1.4 and 1.6 seconds and each takes 0.6. The sound waits for OnStart to match the
      // card's movement.
      eng::DOAnchorPos(*card, RestPosition(i), Speed * kDealShare).SetEase(eng::Ease::OutBounce).OnStart([engine] {
        engine->audio().Play(kCardSound);
      });
    }
    co_await eng::Wait(Speed * kGapShare);
  }
}

void Logo::HideCards() {
  // A deal still under way would throw cards out again after the collapse.
  StopRoutine(deal_);
  for (int i = 3; i >= 0; --i) {
    eng::RectTransform* card = CardAt(i);
    if (!card) continue;
    // Stopping the routine does not end tweens it already started; one left running would pull the
    // card against the collapse.
    engine().tweens().Kill(eng::TweenKey(*card));
    // Indexed by card, so card 4 takes 0.1 seconds and card 1 takes 0.4.
    eng::DOAnchorPos(*card, {0, 0}, kHideSeconds[i]).SetEase(eng::Ease::InBack);
  }
}

}  // namespace game
