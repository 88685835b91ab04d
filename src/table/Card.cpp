/*
 * Runs a single card: its picture, its links to overlapping cards, the rules for playing it and
 * its moves between piles. Pointer events lead to Click, which sends a table card to a waste pile
 * whose top it matches, or draws from the stock; obstacles, tools and special kinds are handed to
 * CardObstacles and SpecialCards. Trigger events keep the lists of cards above and below, and
 * FixedUpdate reads them to turn over uncovered cards. Piles, statistics and the focused card are
 * shared through CardBoard::instance, which may be null.
 */
#include "table/Card.h"

#include <algorithm>
#include <cctype>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "table/AchievementNames.h"
#include "table/CardActions.h"
#include "table/CardBoard.h"
#include "table/CardLook.h"
#include "table/CardObstacles.h"
#include "table/EditorSelection.h"
#include "table/HintDialog.h"
#include "table/InputBlock.h"
#include "table/LevelControl.h"
#include "table/PlayableCards.h"
#include "table/TableAchievements.h"
#include "table/TableBoosters.h"
#include "table/TablePlayer.h"

namespace game {

std::vector<Card*> Card::ListCards;

namespace {
constexpr eng::Vec3 kFaceUp{0, 0, 0};
constexpr eng::Vec3 kFaceDown{0, 180, 0};
constexpr eng::Vec3 kEmptyStockSlot{-58, 0, -2};
constexpr eng::Vec3 kLabelZPosition{33.3f, 71.7f, -2};
constexpr eng::Vec3 kLabelFixedPosition{16.1f, 56.1f, -2};
constexpr const char* kLabelZPrefab = "Prefabs/CardBoard/CardlabelZ";
constexpr const char* kLabelFixedPrefab = "Prefabs/CardBoard/CardlabelFixed";

// Removes every copy of the card and does nothing when it is absent, so callers need not check
// first. The contact lists can hold a card twice, since OnTriggerEnter2D adds without looking.
void Erase(std::vector<Card*>& list, const Card* card) { std::erase(list, card); }

std::string RankName(int number) {
  switch (number) {
    case 1:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    default:
      return std::to_string(number);
  }
}

const char* SuitMark(Naipe naipe) {
  switch (naipe) {
    case Naipe::Club:
      return "_C";
    case Naipe::Diamond:
      return "_D";
    case Naipe::Heart:
      return "_H";
    case Naipe::Spade:
      return "_S";
  }
  return "_C";
}

// The language mark of a court card's picture.
std::string LanguageMark(int number, const std::string& language) {
  if (number < 11 || number > 13) return "";
  // The German king has no mark of its own: 13 gives "" while 11 and 12 give "_DE".
  if (language.find("German") != std::string::npos) return number == 13 ? "" : "_DE";
  if (language.find("French") != std::string::npos) return "_FR";
  if (language.find("Dutch") != std::string::npos) return "_NL";
  return "";
}

}  // namespace

void Card::SetCardPosition(game::CardPosition position) {
  CardBoard* board = CardBoard::instance;
  if (!board) {
    _cardPosition = position;
    return;
  }
  // The old pile is found through _cardPosition, so the card must leave it before the field
  // changes. A move to the same pile puts the card at the end of the list.
  Erase(board->Pile(_cardPosition), this);
  _cardPosition = position;
  std::vector<Card*>& list = board->Pile(position);
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  if (eng::Transform* pile = board->PileObject(position)) {
    // The card keeps its place and takes its new pile's size (the table may be
    // scaled to fit the view), easing into it from the size it had.
    eng::Transform& t = transform();
    // Read before SetParent, which keeps the world size and so may change the local scale; this is
    // the value the tween returns to.
    const eng::Vec3 scale = t.localScale();
    t.SetParent(pile, true);
    if (t.localScale() != scale) eng::DOScale(t, scale, kToWasteSeconds);
  }
}

void Card::SetCardNumber(int number) {
  Info.CardNumber = number;
  AdjustCardSprite();
}

void Card::SetCardNaipe(Naipe naipe) {
  Info.CardNaipe = naipe;
  AdjustCardSprite();
}

void Card::SetObstacle(ObstacleKind obstacle) {
  CardBoard* board = CardBoard::instance;
  // Tested while Info.Obstacle still holds the old kind. The water count falls only when water
  // gives way to no obstacle, and FirePower is not lowered here.
  if (board && Info.Obstacle == ObstacleKind::Water && obstacle == ObstacleKind::None) board->Stats.WaterCards -= 1;
  if (board && obstacle == ObstacleKind::Fire) board->Stats.TemWaterFire.push_back(this);
  Info.Obstacle = obstacle;
  const ObstacleRule& rule = RuleOf(obstacle);
  if (board && obstacle == ObstacleKind::Water) {
    board->Stats.WaterCards += 1;
    board->Stats.FirePower += 1;
  }
  if (ObstacleSprite) {
    if (rule.picture) {
      ObstacleSprite->SetSprite(rule.name);
      ObstacleSprite->SetColor(eng::Color::White());
      ObstacleSprite->transform().SetLocalScale({1, 1, 1});
    }
    ObstacleSprite->gameObject().SetActive(rule.picture);
  }
  if (FireAnimation && obstacle != ObstacleKind::Fire) FireAnimation->SetActive(false);
}

void Card::Init(CardType _cardtype, int _cardNumber, Naipe _naipe, bool _Flipped, ObstacleKind _Obstacle, bool _Fixed) {
  Info.CardType = _cardtype;
  Info.CardNumber = _cardNumber;
  AdjustCardSprite();
  Info.CardNaipe = _naipe;
  AdjustCardSprite();
  Info.Flipped = _Flipped;
  Info.FixedCard = _Fixed;
  SetObstacle(_Obstacle);
  transform().SetLocalPosition({0, 0, 0});
  // Needed after SetObstacle: only now is the new obstacle known, and one that is always face up
  // overrides the _Flipped passed in.
  AdjustCardSprite();
}

// Rebuilds what the card shows from Info: its side, its front picture, the object's name and the
// back design. It also registers bombs, rockets, keys and hammers with the board's statistics, so
// it does more than draw.
void Card::AdjustCardSprite() {
  CardBoard* board = CardBoard::instance;
  // Flipped true means face up; the base is turned to match on the next line.
  if (RuleOf(Info.Obstacle).alwaysFaceUp) Info.Flipped = true;
  if (Base) Base->transform().SetLocalEulerAngles(Info.Flipped ? kFaceUp : kFaceDown);
  if (frontSprite) frontSprite->SetColor(eng::Color::White());

  std::string name;
  if (Info.CardType == CardType::Card) {
    const std::string language = board ? board->seams().look->Language() : std::string();
    // The queen of hearts gives "Q_H", or "Q_H_DE" when the language contains "German". Without a
    // board the language is empty and no mark is added.
    name = RankName(Info.CardNumber) + SuitMark(Info.CardNaipe) + LanguageMark(Info.CardNumber, language);
  } else if (const char* face = CardTypeFaceName(Info.CardType)) {
    name = face;
    Info.CardNumber = kNoNumber;
    if (board) {
      CoardBoardStatistics& stats = board->Stats;
      if (Info.CardType == CardType::Bomb) stats.TemCardBomb = this;
      if (Info.CardType == CardType::RocketLeft || Info.CardType == CardType::RocketRight ||
          Info.CardType == CardType::RocketUp || Info.CardType == CardType::RocketDown)
        stats.TemCardRocket = this;
      if (Info.CardType == CardType::Key) stats.TemCardKeyLock.push_back(this);
      if (Info.CardType == CardType::Hammer) stats.TemHammerRock.push_back(this);
    }
  } else {
    Info.CardNumber = kNoNumber;
    eng::Log::Error("Card type " + std::to_string(static_cast<int>(Info.CardType)) + " is not a kind of card");
    return;
  }

  if (board) {
    const std::string picture = Info.CardType == CardType::Card ? board->GetCardSprite(name) : board->GetSprite(name);
    if (frontSprite) frontSprite->SetSprite(picture);
  } else if (frontSprite) {
    frontSprite->SetSprite(name);
  }
  _cardSprite = name;
  gameObject().SetName(name);
  const int back = board ? board->seams().look->BackDesign() : 0;
  // Only designs 1 to 3 have a picture here; with another number, or with no board, the back keeps
  // the sprite it has.
  if (backSprite && back >= 1 && back <= 3) backSprite->SetSprite("backcard0" + std::to_string(back));
}

void Card::UpdateGraphics() {
  // Walks a copy, so a card that joins or leaves ListCards meanwhile cannot upset the loop.
  for (Card* card : std::vector<Card*>(ListCards)) card->AdjustCardSprite();
}

bool Card::PodeVirar() const { return RuleOf(Info.Obstacle).turnsOver; }

bool Card::PodeCombinar() const { return RuleOf(Info.Obstacle).playable; }

// Ranks match when they are one apart, whatever the suits: a 6 takes a 5 or a 7, not another 6,
// and ace and king meet. The joker test looks at this card alone, so the waste top must be the one
// asked and the table card the argument.
bool Card::CombinaCom(const Card& card) const {
  if (Info.CardType == CardType::Joker) return true;
  const int a = Info.CardNumber;
  const int b = card.Info.CardNumber;
  if (a == b + 1 || b == a + 1) return true;
  return (a == kAce && b == kKing) || (a == kKing && b == kAce);
}

// Tells whether the card is still covered, after dropping cards above that have since gone to
// another pile. Both sides of such a link are cut. The loop walks a copy because it erases from
// the list itself.
bool Card::CheckComCartasEmCima() {
  if (!ComCartaEmCima) return false;
  for (Card* other : std::vector<Card*>(CartasEmCima)) {
    if (other->_cardPosition != _cardPosition) {
      Erase(CartasEmCima, other);
      Erase(other->CartasEmBaixo, this);
    }
  }
  ComCartaEmCima = !CartasEmCima.empty();
  return ComCartaEmCima;
}

void Card::Click() {
  CardBoard* board = CardBoard::instance;
  if (!board || Flipping() || board->EditorMode || board->seams().block->Blocked()) return;
  // Keys and hammers are worked by press and release, through PressTool and ReleaseTool, not by a
  // click.
  if (Info.CardType == CardType::Key || Info.CardType == CardType::Hammer) return;
  if (CheckComCartasEmCima()) return;
  if (Info.Obstacle == ObstacleKind::Lock) CardObstacles::LockFeedback(*this);
  if (CheckSpecialCards()) return;
  if (PodeCombinar()) {
    // Both calls are made, but each first tests which pile the card is in, so a stock card takes
    // the first path and a table card the second.
    CheckCardDeck();
    CheckCardMesa();
  }
}

bool Card::CheckSpecialCards() { return SpecialCards::Click(*this); }

void Card::CheckCardMesa_UsingJusticeSword() { SpecialCards::SwordCut(*this); }

void Card::BombaVaiExplodir(float _delay) { SpecialCards::Hit(*this, _delay); }

void Card::MoveWildCardToPowerUp(bool ShowUseDialog) { SpecialCards::MoveWildCardToPowerUp(*this, ShowUseDialog); }

void Card::CheckCardMesa() {
  CardBoard* board = CardBoard::instance;
  if (!board || _cardPosition != game::CardPosition::Mesa) return;
  // Tested before the face-up check, so the sword also reaches cards that are still face down.
  if (board->UsingJusticeSword) {
    CheckCardMesa_UsingJusticeSword();
    return;
  }
  // A face-down card shows nothing to play yet.
  if (!Info.Flipped) return;

  // 0 means no match. The first waste pile is tested last, so it wins when both tops accept the
  // card.
  int pile = 0;
  Card* top2 = board->CartaDeckVirado2();
  if (board->Deck2Unlocked && top2 && top2->CombinaCom(*this)) pile = 2;
  Card* top1 = board->CartaDeckVirado();
  if (top1 && top1->CombinaCom(*this)) pile = 1;
  CoardBoardStatistics& stats = board->Stats;
  if (pile == 0) {
    stats.Mistakes += 1;
    Treme();
    return;
  }

  stats.SetCardsCombo(stats.CardsCombo() + 1);
  const int combo = stats.CardsCombo();
  // The tests use "at least", so a combo that runs on past 20 reports that achievement again with
  // each further card.
  if (combo >= 20) board->seams().achievements->SetDone(achievements::kCombo20);
  if (combo >= 32) board->seams().achievements->SetDone(achievements::kCombo32);
  if (combo >= 36) board->seams().achievements->SetDone(achievements::kCombo36);

  // A rooted card has already counted towards the combo, but CutRoot takes over from here: the
  // move to the waste and the score below are skipped.
  if (Info.Obstacle == ObstacleKind::Root) {
    CardObstacles::CutRoot(*this, pile);
    return;
  }
  Play("match1");
  FlipToDeckVirado(pile);
  board->LastCardPosition = transform().position();
  // The first card of a combo scores 100, the second 110 and the fifth 140.
  board->seams().level->ShowScoreBonus(90 + 10 * combo, board->LastCardPosition);
  LiberaCarta();
  board->TotalViradasSemUtilidade = 0;
  stats.SetLastCard(this);
}

// Draws from the stock, first checking whether the player passed over a playable table card. Only
// the first waste pile is compared. The first missed card shakes and counts as one mistake, then
// the loop stops, and the draw goes ahead either way.
void Card::CheckCardDeck() {
  CardBoard* board = CardBoard::instance;
  if (!board || _cardPosition != game::CardPosition::Deck) return;
  if (Card* top = board->CartaDeckVirado()) {
    for (Card* card : std::vector<Card*>(board->Mesa)) {
      // Only ordinary cards are played, so only they can be missed.
      if (card->Info.CardType != CardType::Card || !card->Info.Flipped || card->CheckComCartasEmCima() ||
          !card->PodeCombinar() || !top->CombinaCom(*card))
        continue;
      card->Treme();
      board->Stats.Mistakes += 1;
      Play("sfx_miss");
      board->TotalViradasSemUtilidade = 0;
      const TableSeams& seams = board->seams();
      // The flag is set only when the offer is made. A player without an undo booster keeps it
      // unset, so a later mistake can still bring the offer.
      if (!seams.player->FirstMistakeShown() && seams.player->BoosterCount(BoosterType::Undo) >= 1) {
        seams.player->SetFirstMistakeShown();
        seams.boosters->OfferUndoAfterFirstMistake();
      }
      break;
    }
  }
  board->ViraCartaSeTiverNoDeck();
}

void Card::FlipAnimating() {
  // Changed before the tween starts, because the target angle and the easing are chosen from the
  // new side. FixedUpdate also sees the card as face up at once and does not start a second turn.
  Info.Flipped = !Info.Flipped;
  if (Base) {
    eng::Transform& base = Base->transform();
    const eng::Vec3 e = base.eulerAngles();
    flipTween_ = eng::DORotate(base, {e.x, Info.Flipped ? 0.0f : 180.0f, -e.z}, kFlipSeconds)
                     .SetEase(Info.Flipped ? eng::Ease::OutSine : eng::Ease::InSine);
  }
  Play("card_flip");
}

bool Card::Flipping() const { return flipTween_.IsActive(); }

void Card::FlipToDeckVirado(int _Deck) {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  const TableSeams& seams = board->seams();
  if (seams.hint->Open()) seams.hint->Close();
  if (Info.CardType == CardType::Joker) seams.achievements->Add(achievements::kJokersPlayed, 1);

  // Kept now, because SetCardPosition below overwrites _cardPosition and the animation and refill
  // still need to know the origin.
  const bool fromTable = _cardPosition == game::CardPosition::Mesa;
  if (fromTable) {
    // A play from the table closes the undo of both current waste tops. This must run before the
    // card joins a pile, or it would find this card on top.
    if (Card* top = board->CartaDeckVirado()) top->UndoInfo.CanUndo = false;
    if (Card* top = board->CartaDeckVirado2()) top->UndoInfo.CanUndo = false;
  } else if (Info.CardType != CardType::Joker) {
    board->Stats.CardsInARow = 0;
  }

  board->SetCanUseUndowNow(true);
  // The undo record is taken before the side, pile and position change below, so it holds the
  // state to return to.
  UndoInfo.CanUndo = true;
  UndoInfo.Flipped = Info.Flipped;
  UndoInfo.CardPosition = _cardPosition;
  UndoInfo.Position = transform().position();
  UndoInfo.Rotation = transform().localEulerAngles();

  if (frontSprite) frontSprite->transform().SetLocalEulerAngles({0, 0, 0});
  if (backSprite) backSprite->SetColor(eng::Color::White());
  Info.Flipped = true;
  const bool second = _Deck != 1;
  SetCardPosition(second ? game::CardPosition::DeckVirado2 : game::CardPosition::DeckVirado);
  eng::Transform& t = transform();
  t.SetPosition(t.position() - eng::Vec3(0, 0, kToWasteNearer));

  // The card is already a child of its new pile, so it counts itself: as the third child it lands
  // at z -4, in front of the second at -3.
  const int count = t.parent() ? t.parent()->childCount() : 1;
  eng::DOLocalMove(t, {0, 0, -static_cast<float>(count + 1)}, kToWasteSeconds).SetEase(eng::Ease::InOutSine);
  // When this card is the second child of the second waste pile, the undo granted above is
  // withdrawn again, both on the card and on the board.
  if (second && count == 2) {
    UndoInfo.CanUndo = false;
    board->SetCanUseUndowNow(false);
  }

  if (Base) {
    eng::Transform& base = Base->transform();
    if (fromTable) {
      eng::DOLocalRotate(base, {0, 0, 360}, kSpinSeconds, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::OutBack);
      // Two yoyo loops grow the card and bring it back to the size it started from.
      eng::DOScale(Base->transform(), {kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds)
          .SetEase(eng::Ease::InOutBack)
          .SetLoops(2, eng::LoopType::Yoyo);
    } else {
      eng::DOLocalRotate(base, kFaceUp, kSpinSeconds).SetEase(eng::Ease::OutSine);
      eng::DOScale(Base->transform(), {kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds)
          .SetEase(eng::Ease::InOutSine)
          .SetLoops(2, eng::LoopType::Yoyo);
    }
  }

  ExplodeWater();

  // On level 1 a card that did not come from the table puts a new random card in the stock once
  // the first waste pile holds more than one, so the stock is topped up as it is drawn. The first
  // and last stock entries then change places before the layout.
  if (!fromTable && seams.level->ActiveLevel() == 1 && board->DeckVirado.size() > 1) {
    const CardBoard::Face face = CardBoard::RandomFace();
    Card* extra = board->AddCard(game::CardPosition::Deck, CardType::Card, face.number, face.naipe, false,
                                 ObstacleKind::None, false);
    if (extra && board->Deck.size() > 1) std::swap(board->Deck.front(), board->Deck.back());
    board->AlignCardsDeck();
  }
}

// Deals the card in from beside the stock. Its present place and angles are the target, so the
// layout must be done before this call. The collider stays off until the move ends, and input is
// blocked for the delay plus kFlyBlockExtra.
void Card::FlyFromDeck(float _delay) {
  CardBoard* board = CardBoard::instance;
  SetColliderOn(false);
  eng::Transform& t = transform();
  const eng::Vec3 layout = t.localPosition();
  const eng::Vec3 angles = t.localEulerAngles();
  t.SetLocalEulerAngles({0, 0, 0});
  eng::Vec3 start{kFlyOffsetX, 0, 0};
  if (board && board->DeckObject) {
    const eng::Vec3 stock = board->DeckObject->transform().position();
    start = {stock.x + kFlyOffsetX, stock.y, 0};
  }
  t.SetPosition(start);
  eng::DOLocalMove(t, layout, kFlyMoveSeconds)
      .SetDelay(_delay + kFlyStartDelay)
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([this] { SetColliderOn(true); });
  // A full turn is added to the target, so the card spins once and still ends at its layout angle.
  eng::DOLocalRotate(t, angles + eng::Vec3(0, 0, 360), kFlyTurnSeconds, eng::RotateMode::FastBeyond360)
      .SetDelay(_delay + kFlyTurnDelay)
      .SetEase(eng::Ease::OutElastic);
  if (board) board->seams().block->Raise(_delay + kFlyBlockExtra);
  if (RuleOf(Info.Obstacle).hiddenWhileDealt) {
    if (ObstacleSprite) ObstacleSprite->gameObject().SetActive(false);
    if (FireAnimation) FireAnimation->SetActive(false);
  }
}

void Card::FinishFlyAnimation() { CardObstacles::Reveal(*this); }

void Card::ExplodeWater() { CardObstacles::ExplodeWater(*this); }

void Card::KillFire() { CardObstacles::KillFire(*this); }

void Card::Treme() {
  // A shake still running is finished first, so that OldRotation is taken from the resting angle
  // and not from the middle of a swing.
  if (Tremidinha.IsActive()) Tremidinha.Complete();
  eng::Transform& t = transform();
  OldRotation = t.localEulerAngles();
  Tremidinha = engine()
                   .tweens()
                   .Shake(
                       this, [&t] { return t.localEulerAngles(); }, [&t](eng::Vec3 v) { t.SetLocalEulerAngles(v); },
                       kWrongShakeSeconds, eng::Vec3(0, 0, kWrongShakeStrength), kShakeVibrato, kShakeRandomness, true)
                   .OnComplete([this] {
                     SetColliderOn(true);
                     transform().SetLocalEulerAngles(OldRotation);
                   });
  Play("sfx_wrongcard");
}

// Cuts the link between two cards on both sides and in both directions, so neither keeps a pointer
// to the other, then works out both covered flags afresh.
void Card::EndContact(Card& other) {
  Erase(CartasEmCima, &other);
  Erase(CartasEmBaixo, &other);
  Erase(other.CartasEmCima, this);
  Erase(other.CartasEmBaixo, this);
  ComCartaEmCima = !CartasEmCima.empty();
  other.ComCartaEmCima = !other.CartasEmCima.empty();
  if (other.Depth() == Depth()) {
    _comCartaEmCimaComMesmoZ = false;
    other._comCartaEmCimaComMesmoZ = false;
  }
}

// Takes this card out of its neighbours' lists but leaves its own two lists filled, unlike
// EndContact. Only cards below need their flag renewed, since this card was covering them.
void Card::LiberaCarta() {
  for (Card* below : CartasEmBaixo) {
    Erase(below->CartasEmCima, this);
    below->ComCartaEmCima = !below->CartasEmCima.empty();
  }
  for (Card* above : CartasEmCima) Erase(above->CartasEmBaixo, this);
}

void Card::LiberaCartasEmBaixo() {
  for (size_t i = CartasEmBaixo.size(); i-- > 0;) {
    // EndContact erases from the list being walked, and may remove several copies at once. With A,
    // B, A the step at 2 removes both A's, 1 is then out of range and is skipped, and 0 handles B.
    if (i >= CartasEmBaixo.size()) continue;
    CartasEmBaixo[i]->EndContact(*this);
  }
}

void Card::Mata() {
  if (CardBoard* board = CardBoard::instance) board->TotalViradasSemUtilidade = 0;
  Mata(true);
}

// Takes the card off the table without destroying it: it leaves the Mesa list, drops by
// kRemoveDrop and is switched off. _cardPosition is not changed here.
void Card::Mata(bool LiberaEmBaixo) {
  if (CardBoard* board = CardBoard::instance) Erase(board->Mesa, this);
  eng::Transform& t = transform();
  t.SetPosition(t.position() - eng::Vec3(0, kRemoveDrop, 0));
  gameObject().SetActive(false);
  if (LiberaEmBaixo) LiberaCartasEmBaixo();
}

void Card::MoveBackToDeck() {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  board->SetDraggingCard(nullptr);
  // Must come before AlignCardsDeck, so that the card is in the stock list when the stock is laid
  // out.
  SetCardPosition(game::CardPosition::Deck);
  transform().SetLocalEulerAngles({0, 0, 0});
  Erase(board->EditorSelection, this);
  board->seams().editor->Deselect(*this);
  board->AlignCardsDeck();
}

// Raises the front picture and the obstacle only; the back keeps its layer. MoveBackToDefaultLayer
// undoes it with order 0.
void Card::BringToFrontLayer() {
  for (eng::SpriteRenderer* r : {frontSprite, ObstacleSprite}) {
    if (!r) continue;
    r->sortingLayer = kCanvasMainLayer;
    r->sortingOrder = kFrontLayerOrder;
  }
}

void Card::MoveBackToDefaultLayer() {
  for (eng::SpriteRenderer* r : {frontSprite, ObstacleSprite}) {
    if (!r) continue;
    r->sortingLayer = kDefaultLayer;
    r->sortingOrder = 0;
  }
}

std::string Card::FaceName() const {
  // Takes the letter after the underscore, so the ten of hearts is "10H". Other kinds give their
  // type name in lower case, and a kind without a name gives an empty string.
  if (Info.CardType == CardType::Card) return RankName(Info.CardNumber) + std::string(1, SuitMark(Info.CardNaipe)[1]);
  if (Info.CardType == CardType::CoinCard) return "coin";
  std::string face;
  if (const char* kind = CardTypeName(Info.CardType))
    for (const char* p = kind; *p; ++p) face += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  return face;
}

void Card::Awake() {}

void Card::OnEnable() {
  if (std::find(ListCards.begin(), ListCards.end(), this) == ListCards.end()) ListCards.push_back(this);
}

void Card::Start() {
  CardBoard* board = CardBoard::instance;
  if (board && board->EditorMode) {
    if (!LabelZ) {
      LabelZ = engine().Instantiate(kLabelZPrefab, &transform());
      if (LabelZ) LabelZ->transform().SetLocalPosition(kLabelZPosition);
    }
    if (!LabelFixed) {
      LabelFixed = engine().Instantiate(kLabelFixedPrefab, &transform());
      if (LabelFixed) LabelFixed->transform().SetLocalPosition(kLabelFixedPosition);
    }
  }
  AdjustCardSprite();
}

void Card::OnDisable() {
  Erase(ListCards, this);
  LiberaCarta();
}

void Card::OnDestroy() {
  Erase(ListCards, this);
  // The neighbours hold plain pointers to this card, so they must drop them before it goes. The
  // board, whose piles hold such pointers too, is told last.
  for (Card* other : CartasEmCima) Erase(other->CartasEmBaixo, this);
  for (Card* other : CartasEmBaixo) {
    Erase(other->CartasEmCima, this);
    other->ComCartaEmCima = !other->CartasEmCima.empty();
  }
  if (CardBoard* board = CardBoard::instance) board->Forget(this);
}

void Card::OnSpawned() {
  TremeTween = {};
  Tremidinha = {};
  Exploding = false;
  KillingFire = false;
  PlayingFireSound = false;
  // Set to false first, or SetPicturesShown(true) could return early and leave the renderers of a
  // reused card switched off.
  picturesShown_ = false;
  SetPicturesShown(true);
  if (Smoke) Smoke->SetActive(false);
  if (PlayableMark) PlayableMark->SetActive(false);
  SetColliderOn(true);
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalEulerAngles({0, 0, 0});
}

void Card::OnDespawned() {
  // The target shake loops without end, so it has to be killed before the card is parked.
  TremeTween.Kill();
  Tremidinha.Kill();
  CartasEmCima.clear();
  CartasEmBaixo.clear();
  ComCartaEmCima = false;
  // Parked cards hold no obstacle: the water count only follows cards in play.
  Info.Obstacle = ObstacleKind::None;
}

void Card::SetPicturesShown(bool shown) {
  // FixedUpdate calls this on every step, so the renderers are touched only when the answer
  // changes.
  if (shown == picturesShown_) return;
  picturesShown_ = shown;
  if (frontSprite) frontSprite->SetEnabled(shown);
  if (backSprite) backSprite->SetEnabled(shown);
}

// A card is a target when the active booster says so, or when it is focused and fits the tool in
// use: a lock for the key, a rock for the hammer.
bool Card::IsShakeTarget() const {
  CardBoard* board = CardBoard::instance;
  if (!board) return false;
  if (board->seams().boosters->IsTarget(*this)) return true;
  const bool focused = board->FocusedCard.get() == this;
  if (board->UsingKey() && focused && Info.Obstacle == ObstacleKind::Lock) return true;
  if (board->UsingHammer && focused && IsRock(Info.Obstacle)) return true;
  return false;
}

void Card::StopTargetShake() {
  TremeTween.Kill();
  TremeTween = {};
  // Killing the shake leaves the scale wherever the swing had got to, so it is eased back to 1.
  eng::DOScale(transform(), {1, 1, 1}, kTargetShakeBackSeconds);
}

void Card::UpdateTargetShake() {
  if (TremeTween.IsActive()) {
    StopTargetShake();
    return;
  }
  if (IsShakeTarget() && _cardPosition == game::CardPosition::Mesa) {
    eng::Transform& t = transform();
    TremeTween = engine()
                     .tweens()
                     .Shake(
                         &gameObject(), [&t] { return t.localScale(); }, [&t](eng::Vec3 v) { t.SetLocalScale(v); },
                         kTargetShakeSeconds, eng::Vec3(kTargetShakeStrength, kTargetShakeStrength, 0), kShakeVibrato,
                         kShakeRandomness, true)
                     .SetLoops(-1);
  }
}

void Card::UpdateEditorMarks() {
  CardBoard* board = CardBoard::instance;
  if (!board || !board->EditorMode) return;
  const bool onTable = _cardPosition == game::CardPosition::Mesa;
  if (LabelZ) {
    LabelZ->SetActive(onTable);
    if (auto* label = LabelZ->GetComponent<CardLabel>()) {
      // Nearer cards have lower z, so the sign is turned for the label: -3 reads "3", and a
      // fraction is cut off.
      const float z = -transform().localPosition().z;
      label->text = std::to_string(static_cast<int>(z));
    }
  }
  if (LabelFixed) LabelFixed->SetActive(Info.FixedCard);
  if (Selection) Selection->SetActive(board->seams().editor->Selected(*this));
  if (RedSelection) RedSelection->SetActive(_comCartaEmCimaComMesmoZ);
}

void Card::UpdatePowerUpRise() {
  if (_cardPosition != game::CardPosition::DeckPowerUps) return;
  CardBoard* board = CardBoard::instance;
  eng::Transform& t = transform();
  // A tween that is moving the card has precedence; stepping the height as well would fight it.
  if (engine().tweens().IsTweening(&t)) return;
  const float step = kPowerUpRiseSpeed * engine().time().fixedDeltaTime;
  eng::Vec3 p = t.localPosition();
  // The focused power-up climbs and the others sink, a fixed step at a time, held between 0 and
  // kPowerUpRiseTop.
  if (board && board->FocusedCard.get() == this)
    p.y = std::min(kPowerUpRiseTop, p.y + step);
  else
    p.y = std::max(0.0f, p.y - step);
  t.SetLocalPosition(p);
}

void Card::UpdatePlayableMark() {
  if (!PlayableMark) return;
  const CardBoard* board = CardBoard::instance;
  const bool shown = board && board->seams().look->MarkPlayable() && board->PlayingAMaisDeUmSegundo() &&
                     board->seams().level->IsPlaying() && PlayableCards::CanPlayNow(*board, *this);
  if (PlayableMark->activeSelf() != shown) PlayableMark->SetActive(shown);
}

void Card::FixedUpdate() {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  if (_cardPosition == game::CardPosition::DeckVirado || _cardPosition == game::CardPosition::DeckVirado2) {
    const std::vector<Card*>& pile = board->Pile(_cardPosition);
    const auto it = std::find(pile.begin(), pile.end(), this);
    // The end of the list is the top of the pile: in a pile of five, the card at index 3 has one
    // above it. A card not found counts as 0 and is shown.
    const auto above = it == pile.end() ? 0 : std::distance(it, pile.end()) - 1;
    SetPicturesShown(above < kWasteCardsDrawn);
  } else {
    SetPicturesShown(true);
  }
  UpdateTargetShake();
  if (Info.Obstacle == ObstacleKind::Fire) CardObstacles::FireStep(*this);
  ComCartaEmCima = !CartasEmCima.empty();
  UpdateEditorMarks();
  UpdatePowerUpRise();
  UpdatePlayableMark();
  const TableSeams& seams = board->seams();
  // An uncovered face-down table card turns itself over here, but not while a booster is active or
  // input is blocked, nor when its obstacle forbids turning. The covered flag was renewed above
  // for this test.
  if (board->PlayingAMaisDeUmSegundo() && !seams.boosters->Active() && !seams.block->Blocked() &&
      _cardPosition == game::CardPosition::Mesa && !ComCartaEmCima && !Info.Flipped && PodeVirar())
    FlipAnimating();
  // Cleared last, after UpdateEditorMarks has read it. In the editor OnTriggerStay2D raises it
  // again while the overlap lasts.
  _comCartaEmCimaComMesmoZ = false;
}

void Card::OnPointerEnter(const eng::PointerEvent&) {
  if (CardBoard* board = CardBoard::instance) board->FocusedCard = this;
}

void Card::OnPointerExit(const eng::PointerEvent&) {
  if (CardBoard* board = CardBoard::instance) board->FocusedCard = nullptr;
}

void Card::OnPointerDown(const eng::PointerEvent&) {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  if (engine().events().IsPointerOverUI() && !board->seams().hint->Open()) return;
  // In the editor a press starts a drag, and a stock card is first put on the table at z -1. Click
  // below then returns at once because of EditorMode.
  if (board->EditorMode && !board->DraggingCard()) {
    board->SetDraggingCard(this);
    if (_cardPosition == game::CardPosition::Deck) {
      SetCardPosition(game::CardPosition::Mesa);
      eng::Vec3 p = transform().localPosition();
      transform().SetLocalPosition({p.x, p.y, -1});
    }
  }
  const bool tool = Info.CardType == CardType::Key || Info.CardType == CardType::Hammer;
  // A covered key or hammer falls through to Click, which ignores both kinds, so it cannot be
  // picked up.
  if (tool && !CheckComCartasEmCima()) {
    CardObstacles::PressTool(*this);
    return;
  }
  Click();
}

void Card::OnPointerUp(const eng::PointerEvent&) {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  // While a key is in use the release counts even over the interface, so ReleaseTool still runs
  // when the key is let go there.
  if (engine().events().IsPointerOverUI() && !board->UsingKey() && !board->seams().hint->Open()) return;
  if (board->EditorMode) board->SetDraggingCard(nullptr);
  CardObstacles::ReleaseTool(*this);
}

Card* Card::CardOf(eng::Collider2D& collider) {
  eng::GameObject& g = collider.gameObject();
  if (!g.CompareTag(kTag)) return nullptr;
  return g.GetComponent<Card>();
}

float Card::Depth() const { return transform().localPosition().z; }

void Card::OnTriggerEnter2D(eng::Collider2D& other) {
  Card* card = CardOf(other);
  if (!card || card == this || _cardPosition == game::CardPosition::Deck) return;
  // Lower z is nearer the viewer: for a card at -3, another at -1 lies below. Only this card's own
  // lists are filled here, and stock cards take no links.
  if (card->Depth() > Depth()) {
    CartasEmBaixo.push_back(card);
  } else if (card->Depth() < Depth()) {
    CartasEmCima.push_back(card);
    ComCartaEmCima = true;
  }
  _comCartaEmCimaComMesmoZ = _cardPosition != game::CardPosition::DeckPowerUps && card->Depth() == Depth();
}

void Card::OnTriggerStay2D(eng::Collider2D& other) {
  CardBoard* board = CardBoard::instance;
  if (!board || !board->EditorMode || _cardPosition == game::CardPosition::DeckPowerUps) return;
  Card* card = CardOf(other);
  if (!card || card == this) return;
  if (card->Depth() < Depth()) ComCartaEmCima = true;
  if (card->Depth() == Depth()) _comCartaEmCimaComMesmoZ = true;
}

void Card::OnTriggerExit2D(eng::Collider2D& other) {
  Card* card = CardOf(other);
  if (!card || card == this) return;
  // Unlike the enter event, this has no test of the pile, so links made on the table are also cut
  // after the card has moved elsewhere.
  EndContact(*card);
}

void Card::SetColliderOn(bool on) {
  if (Collider) Collider->SetEnabled(on);
}

void Card::Play(const char* sound, float delay) { engine().audio().Play(sound, 1, delay); }

}  // namespace game
