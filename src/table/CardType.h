#pragma once
// The kinds of card, the suits and the piles, stored as their integer values
// in level files, save data and everywhere else.

#include <cstdint>

namespace game {

enum class CardType : int32_t {
  Card = 0,
  Bomb = 1,
  Joker = 2,
  Key = 3,
  Hammer = 4,
  RocketLeft = 5,
  RocketRight = 6,
  RocketUp = 7,
  RocketDown = 8,
  CoinCard = 9,
  Shuffle = 10,
  ExtraCards = 11,
  ExtraSlot = 12,
  Undo = 13,
  CrystalBall = 14,
  Sword = 15,
  Cannon = 16,
};

enum class Naipe : int32_t { Club = 0, Diamond = 1, Heart = 2, Spade = 3 };

enum class CardPosition : int32_t { Deck = 0, Mesa = 1, DeckVirado = 2, DeckVirado2 = 3, DeckPowerUps = 4 };

inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kNoNumber = -1;

// "CoinCard" for CardType::CoinCard; nullptr for a value outside the enumeration.
const char* CardTypeName(CardType type);
// The face picture of a kind other than Card ("card_bomb"); nullptr for Card or an unknown kind.
const char* CardTypeFaceName(CardType type);
bool IsBlack(Naipe naipe);

}  // namespace game
