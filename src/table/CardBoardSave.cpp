/*
 * Checks a round's layout, deals it onto the board and captures the board back into a layout.
 * PreLoadLevel calls Problem before it keeps a layout; FinishLoading does not check again. Dealing
 * has a fixed order: clear the board, place the table cards, shuffle their faces, then build the
 * stock from faces the table lacks. Presets use the same records but only reposition cards already
 * in the stock.
 */
#include "table/CardBoardSave.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/util/Random.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/LevelControl.h"
#include "table/TablePlayer.h"

namespace game {
namespace {

// Refreshes each card's own Info with its current local pose before copying it. Appends without
// clearing, so capturing twice into one layout doubles its cards.
void CaptureInto(std::vector<CardSave>& out, const std::vector<Card*>& cards) {
  for (Card* card : cards) {
    card->Info.Position = card->transform().localPosition();
    card->Info.Rotation = card->transform().localEulerAngles();
    out.push_back(card->Info);
  }
}

bool InRange(const eng::Vec3& v, float limit) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::abs(v.x) <= limit &&
         std::abs(v.y) <= limit && std::abs(v.z) <= limit;
}

// Why one card record cannot be placed, or "".
std::string CardProblem(const CardSave& card) {
  const int kind = static_cast<int>(card.CardType);
  if (!CardTypeName(card.CardType)) return "kind " + std::to_string(kind) + " is not a kind of card";
  const int suit = static_cast<int>(card.CardNaipe);
  if (suit < 0 || suit > 3) return "suit " + std::to_string(suit) + " is not 0 to 3";
  const bool ordinary = card.CardType == CardType::Card;
  const bool face = card.CardNumber >= kAce && card.CardNumber <= kKing;
  // An ordinary card needs a real face; other kinds may also carry kNoNumber.
  if (!face && (ordinary || card.CardNumber != kNoNumber))
    return "number " + std::to_string(card.CardNumber) + (ordinary ? " is not 1 to 13" : " is not -1 or 1 to 13");
  if (!InRange(card.Position, CardBoardSave::kMaxCoordinate)) return "the position is out of range";
  // With the largest float as limit, only infinities and NaN fail.
  if (!InRange(card.Rotation, std::numeric_limits<float>::max())) return "the angle is not a number";
  return "";
}

}  // namespace

std::string CardBoardSave::Problem() const {
  if (Mesa.size() > kMaxTableCards)
    return std::to_string(Mesa.size()) + " table cards, more than " + std::to_string(kMaxTableCards);
  for (size_t i = 0; i < Mesa.size(); ++i)
    if (std::string problem = CardProblem(Mesa[i]); !problem.empty())
      return "table card " + std::to_string(i + 1) + ": " + problem;
  return "";
}

// Level 7, position (-120.8, 45.6) gives "7_-120_45_" plus the kind's name.
std::string CardBoardSave::FoundItemKey(int level, eng::Vec3 position, CardType kind) {
  const char* name = CardTypeName(kind);
  return std::to_string(level) + "_" + std::to_string(static_cast<int>(position.x)) + "_" +
         std::to_string(static_cast<int>(position.y)) + "_" + (name ? name : "");
}

void CardBoardSave::FinishLoading(CardBoard& board, bool ResetDeck) const {
  board.Background = Background;
  board.RemoveAllCards(ResetDeck);
  const TableSeams& seams = board.seams();
  for (const CardSave& record : Mesa) {
    CardType kind = record.CardType;
    int number = record.CardNumber;
    Naipe naipe = record.CardNaipe;
    // While playing, an item already found is dealt as a random ordinary card instead. The key
    // uses the record's position and kind, so moving an item in the layout makes it count as not
    // found.
    if (static_cast<int>(kind) > static_cast<int>(CardType::RocketDown) && seams.level->IsPlaying() &&
        seams.player->HasFoundItem(FoundItemKey(seams.level->ActiveLevel(), record.Position, record.CardType))) {
      kind = CardType::Card;
      const CardBoard::Face face = CardBoard::RandomFace();
      number = face.number;
      naipe = face.naipe;
    }
    Card* card =
        board.AddCard(CardPosition::Mesa, kind, number, naipe, record.Flipped, record.Obstacle, record.FixedCard);
    if (!card) continue;
    card->transform().SetLocalPosition(record.Position);
    card->transform().SetLocalEulerAngles(record.Rotation);
  }
  // Must come before the stock is built, because the loop below leaves out the faces the table
  // ends up with.
  board.FazShuffle();
  if (!ResetDeck) return;

  for (int number = 1; number <= 13; ++number) {
    for (int suit = 0; suit < 4; ++suit) {
      const Naipe naipe = static_cast<Naipe>(suit);
      const bool onTable = std::any_of(board.Mesa.begin(), board.Mesa.end(), [&](const Card* c) {
        return c->Info.CardNumber == number && c->Info.CardNaipe == naipe;
      });
      if (!onTable) board.AddCard(CardPosition::Deck, CardType::Card, number, naipe, false, ObstacleKind::None, false);
    }
  }
  const eng::Scene* scene = board.engine().scenes().activeScene();
  if (scene && scene->name() == "level") {
    // With 20 distinct faces on the table, 32 remain and 7 random ones are dropped; with 30, 22
    // remain and 3 are added below.
    while (static_cast<int>(board.Deck.size()) > CardBoard::kStockSize) {
      const int i = eng::Random::Range(0, static_cast<int>(board.Deck.size()) - 1);
      Card* card = board.Deck[static_cast<size_t>(i)];
      // Leaves the list before the object is released, so Deck holds no pointer to a card that is
      // gone.
      board.Deck.erase(board.Deck.begin() + i);
      if (eng::SpawnPool* pool = board.engine().pools().Get(CardBoard::kPool);
          pool && pool->IsSpawned(&card->gameObject()))
        pool->Despawn(&card->gameObject());
      else
        board.engine().Destroy(&card->gameObject());
    }
    // These extra faces are drawn freely and may repeat one on the table or in the stock.
    while (static_cast<int>(board.Deck.size()) < CardBoard::kStockSize) {
      const CardBoard::Face face = CardBoard::RandomFace();
      board.AddCard(CardPosition::Deck, CardType::Card, face.number, face.naipe, false, ObstacleKind::None, false);
    }
  }
  board.AlignCardsDeck();
}

bool CardBoardSave::FinishLoadingPreset(CardBoard& board, std::vector<Card*>& selection) const {
  // Runs backwards and rechecks the index, since moving a card back may shrink the selection
  // itself.
  for (size_t i = selection.size(); i-- > 0;)
    if (i < selection.size()) selection[i]->MoveBackToDeck();
  selection.clear();
  for (const CardSave& record : Mesa) {
    if (board.Deck.empty()) break;
    Card* card = board.Deck.back();
    // Has to take the card off Deck, or the next record would pick the same card again. Records
    // beyond the stock's size are left unplaced.
    card->SetCardPosition(CardPosition::Mesa);
    card->transform().SetLocalPosition(record.Position);
    card->transform().SetLocalEulerAngles(record.Rotation);
    selection.push_back(card);
  }
  return true;
}

void CardBoardSave::RecreatePlayerPowerUps(CardBoard& board) {
  const std::vector<CardSave> saved = board.seams().player->PowerUps();
  for (const CardSave& record : saved) {
    Card* card = board.AddCard(CardPosition::DeckPowerUps, record.CardType, record.CardNumber, record.CardNaipe,
                               record.Flipped, record.Obstacle, false);
    // The free place is asked for once the card exists, and is set as a world position, unlike the
    // local poses of table cards.
    if (card) card->transform().SetPosition(board.DeckPowerUpsFreePosition());
  }
}

// Stock and waste are captured too, but the record declaration lists only Background and Mesa.
void CardBoardSave::GetSaveData(const CardBoard& board) {
  Background = board.Background;
  CaptureInto(Deck, board.Deck);
  CaptureInto(Mesa, board.Mesa);
  CaptureInto(DeckVirado, board.DeckVirado);
}

void CardBoardSave::GetPresetData(const std::vector<Card*>& selection) { CaptureInto(Mesa, selection); }

}  // namespace game
