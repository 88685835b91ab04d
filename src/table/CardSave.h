#pragma once
// One card's record, as written in level files and kept live by its card;
// and the in-memory snapshot of where a card was before it went to a waste pile.

#include <string>

#include "engine/base/Math.h"
#include "engine/data/Records.h"
#include "table/CardType.h"
#include "table/Obstacles.h"

namespace game {

struct CardSave {
  game::CardType CardType = game::CardType::Card;
  Naipe CardNaipe = Naipe::Club;
  int32_t CardNumber = 1;
  bool Flipped = false;
  eng::Vec3 Position{};
  eng::Vec3 Rotation{};
  ObstacleKind Obstacle = ObstacleKind::None;
  bool FixedCard = false;
  ENG_RECORD(CardSave, CardType, CardNaipe, CardNumber, Flipped, Position, Rotation, Obstacle, FixedCard);
};

struct CardUndo {
  bool CanUndo = false;
  eng::Vec3 Position{};
  eng::Vec3 Rotation{};
  game::CardPosition CardPosition = game::CardPosition::Deck;
  bool Flipped = false;
};

}  // namespace game
