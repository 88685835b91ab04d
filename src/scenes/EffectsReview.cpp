/*
 * Each update gathers the playable ordinary cards afresh and turns a key press into one effect
 * played on them. The cannon and sword keys overwrite the boosters' shared target list first and
 * only then start the effect, while the burn goes straight to a spawned object. BuildEffectsScene
 * adds this polling on top of a complete level.
 */
#include "scenes/EffectsReview.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "scenes/LevelScene.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/TableBoosters.h"
#include "table/effects/Cannon.h"
#include "table/effects/CardExplode.h"
#include "table/effects/GoldUse.h"
#include "table/effects/PooledEffect.h"

namespace game {
namespace {

constexpr eng::Vec3 kCannonAt{420, -300, 0};
constexpr eng::Vec3 kGoldAt{0, -200, 0};
constexpr int kGoldShown = 150;

// The face-up ordinary cards that could be played, in table order.
std::vector<Card*> OrdinaryCards(CardBoard& board) {
  std::vector<Card*> cards;
  for (Card* c : board.Mesa)
    if (c->Info.CardType == CardType::Card && c->Info.Flipped && c->PodeCombinar()) cards.push_back(c);
  return cards;
}

}  // namespace

void EffectsReview::Update() {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  const eng::Input& input = engine().input();
  std::vector<Card*> cards = OrdinaryCards(*board);
  std::vector<eng::Ref<Card>>& targets = CardBoard::Seams().boosters->Targets();
  if (input.GetKeyDown("C") && board->Cannon) {
    // Replaces whatever was targeted before; with three playable cards and a limit of five, three
    // are taken.
    targets.assign(cards.begin(), cards.begin() + std::min<size_t>(cards.size(), kCannonTargets));
    board->Cannon->Play(kCannonAt);
  }
  if (input.GetKeyDown("S") && !cards.empty()) {
    targets.assign(1, cards.front());
    board->UsingJusticeSword = true;
  }
  if (input.GetKeyDown("B") && !cards.empty()) {
    eng::GameObject* g = PooledEffect::Spawn(engine(), CardExplode::kPoolEntry, cards.front()->transform().position());
    // A failed spawn and an object without the component both end as null, and the key then does
    // nothing.
    if (auto* burn = g ? g->GetComponent<CardExplode>() : nullptr) burn->Play(cards.front());
  }
  if (input.GetKeyDown("U")) GoldUse::Spawn(kGoldShown, kGoldAt);
}

void BuildEffectsScene(eng::Scene& scene, Services& services) {
  BuildLevelScene(scene, services);
  scene.CreateObject("EffectsReview")->AddComponent<EffectsReview>();
}

}  // namespace game
