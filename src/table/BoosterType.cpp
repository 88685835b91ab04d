#include "table/BoosterType.h"

namespace game {

std::optional<BoosterType> BoosterOf(CardType kind) {
  switch (kind) {
    case CardType::Joker: return BoosterType::Joker;
    case CardType::Shuffle: return BoosterType::Shuffle;
    case CardType::ExtraCards: return BoosterType::ExtraCards;
    case CardType::ExtraSlot: return BoosterType::ExtraSlot;
    case CardType::Undo: return BoosterType::Undo;
    case CardType::CrystalBall: return BoosterType::CrystalBall;
    case CardType::Sword: return BoosterType::Sword;
    case CardType::Cannon: return BoosterType::Cannon;
    default: return std::nullopt;
  }
}

}  // namespace game
