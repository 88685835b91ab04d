/*
 * Flies a number of points up to the score counter and credits them when they land. Spawn takes an
 * object from the board's pool and adds its points to PointsInFlight, OnSpawned starts the tweens,
 * and Arrive moves the points into the board's score and returns the object to the pool.
 */
#include "play/ScoreBonusText.h"

#include <string>

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Ease.h"
#include "play/Level.h"
#include "table/CardBoard.h"

namespace game {

int ScoreBonusText::PointsInFlight = 0;

bool ScoreBonusText::Spawn(int _score, eng::Vec3 _position) {
  eng::Engine* engine = CardBoard::instance ? &CardBoard::instance->engine() : nullptr;
  eng::SpawnPool* pool = engine ? engine->pools().Get(CardBoard::kPool) : nullptr;
  if (!pool || !pool->HasEntry(kPoolEntry)) {
    // No pool to show it: the points are credited at once.
    if (CardBoard::instance) CardBoard::instance->Stats.Score += _score;
    return false;
  }
  // Starts lower by the same distance that OnSpawned makes it rise, so the rise ends at the
  // position asked for.
  _position.y -= kStartBelow;
  eng::GameObject* object = pool->Spawn(kPoolEntry, _position, eng::Quat{});
  auto* bonus = object ? object->GetComponent<ScoreBonusText>() : nullptr;
  if (!bonus) return false;
  if (bonus->text) bonus->text->SetText(std::to_string(_score));
  bonus->transform().SetLocalScale({1, 1, 1});
  bonus->Score = _score;
  PointsInFlight += _score;
  return true;
}

eng::Vec3 ScoreBonusText::Target() {
  Level* level = Level::instance;
  return level && level->ScoreCounter ? level->ScoreCounter->position() : eng::Vec3{};
}

void ScoreBonusText::OnSpawned() {
  eng::Transform& t = transform();
  // A pooled object is used again, so tweens left from its last flight must end before new ones
  // start; an old one could call Arrive too early.
  engine().tweens().Kill(eng::TweenKey(t));
  if (text) {
    engine().tweens().Kill(eng::TweenKey(*text));
    text->SetAlpha(0);
    eng::DOFade(*text, 1, kFadeInSeconds);
  }
  eng::DOMoveY(t, kStartBelow, kRiseSeconds).SetRelative();
  const eng::Vec3 target = Target();
  // Only x and y head for the counter; the text keeps its own depth.
  eng::DOMove(t, {target.x, target.y, t.position().z}, engine().tweens().motion().FlightSeconds(kFlySeconds))
      .SetDelay(kFlyDelay)
      .SetEase(eng::Ease::InOutQuint)
      .SetSnapping()
      .OnComplete([this] { Arrive(); });
  eng::DOScale(t, kGrowTo, kGrowSeconds).SetDelay(kFlyDelay).SetEase(eng::Ease::OutBack);
  eng::DOScale(t, 0.0f, kShrinkSeconds).SetDelay(kShrinkDelay);
}

void ScoreBonusText::Arrive() {
  if (CardBoard::instance) CardBoard::instance->Stats.Score += Score;
  // The count falls even when the board is gone, so it does not stay raised. Clearing Score
  // afterwards makes a second arrival add nothing.
  PointsInFlight -= Score;
  Score = 0;
  if (eng::SpawnPool* pool = engine().pools().Get(CardBoard::kPool)) pool->Despawn(&gameObject());
}

}  // namespace game
