/*
 * Sends a pooled rocket off in one of four directions and sets off the cards it touches. Play
 * looks up the kind's Orientation, poses the object and starts the flight; OnTriggerEnter2D then
 * acts separately on each collider met.
 */
#include "table/effects/RocketExplode.h"

#include <array>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "table/AchievementNames.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/TableAchievements.h"
#include "table/effects/PooledEffect.h"

namespace game {
namespace {

constexpr float F = RocketExplode::kFlight;
// Play uses just the signs of scale, as flips. RocketLeft turns 180 degrees, which alone would
// show the picture upside down; flipping y makes it an upright mirror image of RocketRight.
constexpr std::array<RocketExplode::Orientation, 4> kOrientations{{
    {CardType::RocketLeft, {0, 0, 180}, {1, -1, 1}, {-F, 0, 0}},
    {CardType::RocketRight, {0, 0, 0}, {1, 1, 1}, {F, 0, 0}},
    {CardType::RocketUp, {0, 0, 90}, {1, -1, 1}, {0, F, 0}},
    {CardType::RocketDown, {0, 0, 270}, {1, 1, 1}, {0, -F, 0}},
}};

}  // namespace

// The result points into a constant table, so it stays valid; other kinds give null.
const RocketExplode::Orientation* RocketExplode::OrientationOf(CardType kind) {
  for (const Orientation& o : kOrientations)
    if (o.kind == kind) return &o;
  return nullptr;
}

void RocketExplode::Play(CardType kind) {
  CardBoard::Seams().achievements->Add(achievements::kRocketsLaunched, 1);
  const Orientation* o = OrientationOf(kind);
  if (!o) return;
  eng::Transform& t = transform();
  t.SetLocalEulerAngles(o->euler);
  // A negative scale would turn the pictures' backs to the camera, so they flip instead.
  t.SetLocalScale({1, 1, 1});
  for (eng::SpriteRenderer* picture : gameObject().GetComponentsInChildren<eng::SpriteRenderer>()) {
    picture->flipX = o->scale.x < 0;
    picture->flipY = o->scale.y < 0;
  }
  // The flight is relative to the start: RocketUp from (100, 50) ends at (100, 2050). The return
  // comes at 6 + 5 = 11 s.
  eng::DOMove(t, t.position() + o->flight, kFlightSeconds).OnComplete([this] {
    PooledEffect::Despawn(gameObject(), kReturnAfter);
  });
  engine().audio().Play("sfx_rocket");
}

void RocketExplode::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().CompareTag(Card::kTag)) return;
  auto* card = other.gameObject().GetComponent<Card>();
  if (!card) return;
  card->BombaVaiExplodir(0);
  engine().audio().Play("sfx_rocket_explode");
}

}  // namespace game
