/*
 * Shows the tutorial hints, each once per player. FixedUpdate waits for a quiet moment, then takes
 * the first hint in the table whose flag is unset and whose condition holds. Open runs that hint's
 * highlight function, which lifts cards or HUD elements and places arrows, and returns the action
 * that undoes this; the bubble keeps that action for when it closes. KeepBubbleClear then moves
 * the bubble off the lifted cards. The opening functions rely on what their condition has checked,
 * so the two must be changed together.
 */
#include "play/LevelHelp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Main.h"
#include "core/Player.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Localization.h"
#include "play/TaskBoardHighlight.h"
#include "play/formHelp.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/InputBlock.h"
#include "table/Obstacles.h"
#include "ui/Dialogs.h"

namespace game {

LevelHelp* LevelHelp::instance = nullptr;

namespace {

constexpr int kDefault = formHelp::kDefault;
// The bubble keeps this far from the cards it explains, and from the HUD's top band.
constexpr float kBubbleGap = 16;
constexpr float kBubbleHudMargin = 130;
constexpr float kBubbleBottomMargin = 190;
constexpr std::size_t kHammerRockFirst = 7;  // the 8th and 9th cards of the list
constexpr std::size_t kHammerRockLast = 8;

// Null when there is no Main or no player; a result that is not null therefore also proves that
// Main::main is set.
PlayerSaveData* ActivePlayer() {
  Player* player = Main::main ? Main::main->player() : nullptr;
  return player ? &player->SaveData : nullptr;
}

// A point at (dx, dy) from an element's world position, the offset measured
// in its parent's units: the table and the HUD are scaled to fit the screen.
eng::Vec2 Offset(const eng::Transform& t, float dx, float dy) {
  const eng::Vec3 p = t.position();
  // An element without a parent uses scale 1. Under a parent scaled to 0.5, an offset of 60
  // becomes 30 world units.
  const eng::Vec3 scale = t.parent() ? t.parent()->lossyScale() : eng::Vec3{1, 1, 1};
  return {p.x + dx * scale.x, p.y + dy * scale.y};
}

void Lift(Card* card) {
  if (card) card->BringToFrontLayer();
}
void Lower(const eng::Ref<Card>& card) {
  if (card) card->MoveBackToDefaultLayer();
}

}  // namespace

const std::vector<LevelHelp::Hint>& LevelHelp::Hints() {
  // The order is the priority: when several hints are due, the earliest row opens and the others
  // wait for a later turn. The first play is the one hint that a tap does not close.
  static const std::vector<Hint> hints = {
      {&PlayerHelp::GoldenSkull, "help2", true, kDefault, kDefault, &LevelHelp::StarDue, &LevelHelp::OpenStar},
      {&PlayerHelp::HelpLowerHigherCard, "help1", false, 225, kDefault, &LevelHelp::FirstPlayDue,
       &LevelHelp::OpenFirstPlay},
      {&PlayerHelp::Task1, "tutorial_task", true, -50, kDefault, &LevelHelp::Task1Due, &LevelHelp::OpenTask1},
      {&PlayerHelp::Task2, "tutorial_task2", true, 100, kDefault, &LevelHelp::Task2Due, &LevelHelp::OpenTask2},
      {&PlayerHelp::Deck, "tutorial_deck", true, 100, kDefault, &LevelHelp::DeckDue, &LevelHelp::OpenDeck},
      {&PlayerHelp::KeyLock, "helpkeylock", true, -200, kDefault, &LevelHelp::KeyLockDue, &LevelHelp::OpenKeyLock},
      {&PlayerHelp::HammerRock, "helphammerrock", true, -264, kDefault, &LevelHelp::HammerRockDue,
       &LevelHelp::OpenHammerRock},
      {&PlayerHelp::WaterFire, "helpwaterfire", true, -264, kDefault, &LevelHelp::WaterFireDue,
       &LevelHelp::OpenWaterFire},
      {&PlayerHelp::Vine, "helpvine", true, -200, kDefault, &LevelHelp::VineDue, &LevelHelp::OpenVine},
      {&PlayerHelp::Bomb, "helpbomb", true, -60, -100, &LevelHelp::BombDue, &LevelHelp::OpenBomb},
      {&PlayerHelp::Rocket, "helprocket", true, kDefault, kDefault, &LevelHelp::RocketDue, &LevelHelp::OpenRocket},
  };
  return hints;
}

void LevelHelp::Awake() { instance = this; }

void LevelHelp::OnDestroy() {
  // Leaves `instance` alone if a newer object has already taken it in Awake.
  if (instance == this) instance = nullptr;
}

bool LevelHelp::Quiet() const {
  // Board and Bubble are tested first, because the rest of this method and all the conditions read
  // through Board.
  if (!Board || !Bubble || !Board->PlayingAMaisDeUmSegundo() || ShowingHelp) return false;
  if (Board->seams().block && Board->seams().block->Blocked()) return false;
  if (Main::main && Main::main->IsUiBlocked()) return false;
  return Dialogs::Modals.empty();
}

void LevelHelp::FixedUpdate() {
  if (!Quiet()) return;
  // Time counts only in quiet moments, so an interruption pauses the wait without restarting it.
  WaitHelp -= engine().time().fixedDeltaTime;
  if (WaitHelp > 0) return;
  PlayerSaveData* player = ActivePlayer();
  // Reading Main::main without a test is fine here, since a player can only have come from it.
  if (!player || !Main::main->SaveData.ShowHelp) return;
  for (const Hint& hint : Hints()) {
    if (player->PlayerHelp.*hint.flag || !(this->*hint.due)()) continue;
    // Marked as seen before it opens, so later ticks pass over it. The return keeps it to one hint
    // at a time.
    player->PlayerHelp.*hint.flag = true;
    Open(hint);
    return;
  }
}

void LevelHelp::Open(const Hint& hint) {
  // The highlight first: opening the task board would close an open bubble.
  std::function<void()> closed = (this->*hint.open)();
  Bubble->SetTerm(hint.term);
  Bubble->Show(engine().localization().GetTranslation(hint.term), hint.tapCloses, hint.y, hint.x);
  Bubble->OnHelpClosed = std::move(closed);
  // Comes last because it needs the position Show gave the bubble and the layers the highlight
  // gave the cards.
  KeepBubbleClear();
}

void LevelHelp::KeepBubbleClear() {
  eng::RectTransform* base = Bubble ? Bubble->Base.get() : nullptr;
  const eng::Camera* camera = engine().mainCamera();
  const eng::Canvas* canvas = base ? base->gameObject().GetComponentInParent<eng::Canvas>() : nullptr;
  // The view height is a divisor below, so a view without height leaves the bubble where it is.
  if (!base || !camera || !canvas || camera->viewSize().y <= 0) return;
  // Everything in the bubble's units: from its canvas's centre, in reference pixels.
  const eng::Vec2 screen = engine().screenSize();
  const float perUnit = canvas->scaleFactor();
  // Screen pixels per world unit. A screen 1920 high over a view 1280 high gives 1.5.
  const float worldToScreen = screen.y / camera->viewSize().y;
  const eng::Vec2 at = base->anchoredPosition();
  const eng::Vec2 half = base->sizeDelta() * 0.5f;
  float low = 0, high = 0;
  bool covered = false, any = false;
  for (const std::vector<Card*>* pile : {&Board->Mesa, &Board->DeckVirado, &Board->DeckVirado2}) {
    for (const Card* card : *pile) {
      const eng::SpriteRenderer* face = card ? card->frontSprite : nullptr;
      // Cards on other layers are ignored, so the bubble may cover them.
      if (!face || face->sortingLayer != Card::kCanvasMainLayer) continue;
      const eng::Vec2 centre = (camera->WorldToScreenPoint(card->transform().position()) - screen * 0.5f) / perUnit;
      // Half the face's size in bubble units. A face 200 high at scale 1, with 1.5 pixels per
      // world unit and a canvas factor of 1.5, gives 200 * (1.5 / 1.5 * 0.5) = 100.
      const eng::Vec2 extent = face->size() * card->transform().lossyScale().y * (worldToScreen / perUnit * 0.5f);
      // `low` and `high` span all the lifted cards, not just the covered ones. `any` lets the
      // first card set them, as their initial 0 is no real edge.
      low = any ? std::min(low, centre.y - extent.y) : centre.y - extent.y;
      high = any ? std::max(high, centre.y + extent.y) : centre.y + extent.y;
      any = true;
      // Two boxes overlap when their centres are closer than the sum of their half sizes on both
      // axes.
      covered =
          covered || (std::abs(centre.x - at.x) < half.x + extent.x && std::abs(centre.y - at.y) < half.y + extent.y);
    }
  }
  if (!covered) return;
  // Above the lifted cards when the bubble fits there under the HUD, else below
  // them above the bottom row, else as high as the HUD lets it (over the arrow,
  // which draws under the bubble, but never over the cards).
  const float roomTop = eng::Canvas::kReferenceHeight * 0.5f - kBubbleHudMargin;
  const float roomBottom = -eng::Canvas::kReferenceHeight * 0.5f + kBubbleBottomMargin;
  // These are positions for the bubble's centre. With the cards reaching up to 100 and a bubble
  // 160 high, that is 100 + 16 + 80 = 196, and its top edge at 276 must fit under `roomTop`.
  const float above = high + kBubbleGap + half.y;
  const float below = low - kBubbleGap - half.y;
  if (above + half.y <= roomTop) {
    base->SetAnchoredPositionY(above);
  } else if (below - half.y >= roomBottom) {
    base->SetAnchoredPositionY(below);
  } else {
    base->SetAnchoredPositionY(roomTop - half.y);
  }
}

// Conditions.

bool LevelHelp::StarDue() const { return Board->Stats.TotalStars > 0; }

bool LevelHelp::FirstPlayDue() const {
  if (Board->Level != 1 || Board->DeckVirado.empty()) return false;
  // Waits until the first card of the open pile has stopped moving.
  return !engine().tweens().IsTweening(eng::TweenKey(Board->DeckVirado.front()->transform()));
}

// The TaskBoard test also serves OpenTask1, which uses the pointer unchecked; the same holds for
// Task2Due and OpenTask2.
bool LevelHelp::Task1Due() const { return TaskBoard && Board->Level == 1 && Board->SubLevel == "b"; }
bool LevelHelp::Task2Due() const { return TaskBoard && Board->Level == 4; }

bool LevelHelp::DeckDue() const {
  const PlayerSaveData* player = ActivePlayer();
  const LevelProgress* second = player ? player->FindLevel(2) : nullptr;
  // Due once level 2 has been played; a player with no record of that level is not due.
  return second && second->Played;
}

bool LevelHelp::KeyLockDue() const { return !Board->Stats.TemCardKeyLock.empty(); }
bool LevelHelp::HammerRockDue() const { return !Board->Stats.TemHammerRock.empty(); }
bool LevelHelp::WaterFireDue() const { return !Board->Stats.TemWaterFire.empty(); }
// OpenVine takes the front of this list, so it must not be empty.
bool LevelHelp::VineDue() const { return !Board->Stats.TemVine.empty(); }
bool LevelHelp::BombDue() const { return static_cast<bool>(Board->Stats.TemCardBomb); }
bool LevelHelp::RocketDue() const { return static_cast<bool>(Board->Stats.TemCardRocket); }

// Highlights and their close actions.

std::function<void()> LevelHelp::OpenStar() {
  eng::Transform* bar = ScoreBar.get();
  if (bar) ShowArrow(*ArrowHelp, Offset(*bar, -50, -30), kArrowDepth, 45, {-50, -50}, 2);
  // A missing bar needs no test here or in the close action: LiftLater and PutBack both ignore
  // null.
  LiftLater(bar);
  return [this, bar] {
    PutBack(bar);
    HideArrow(ArrowHelp.get());
  };
}

std::function<void()> LevelHelp::OpenFirstPlay() {
  // A member and not a local, so the close action reads it through `this`. It stays null if no
  // card is face up and uncovered.
  CardToBringToFront = nullptr;
  for (Card* card : Board->Mesa)
    if (card->Info.Flipped && !card->ComCartaEmCima) {
      CardToBringToFront = card;
      break;
    }
  eng::Ref<Card> waste = Board->CartaDeckVirado();
  if (CardToBringToFront) {
    // The tip rests on the card's upper right corner and bobs away from it.
    ShowArrow(*ArrowHelp, Offset(CardToBringToFront->transform(), 60, 80), kArrowDepth, 230, {50, 50}, 1);
    Lift(CardToBringToFront.get());
  }
  Lift(waste.get());
  return [this, waste] {
    Lower(waste);
    Lower(CardToBringToFront);
    HideArrow(ArrowHelp.get());
  };
}

std::function<void()> LevelHelp::OpenTask1() {
  TaskBoardHighlight* board = TaskBoard;
  if (!board->IsOpen()) board->Toggle();
  eng::Transform* shape = &board->BoardTransform();
  // The arrow's height is measured from the stock, or from 0 when there is none.
  const float stockY = Board->DeckObject ? Board->DeckObject->transform().position().y : 0;
  ShowArrow(*ArrowHelp, {shape->position().x + 15, stockY + 350}, 0, 90, {0, -50}, 1);
  LiftLater(shape);
  engine().tweens().DelayedCall(
      kLiftDelay,
      [this, board] {
        // If the bubble closes before this delay ends, the close action has already enabled the
        // button, and disabling it now would leave it off.
        if (ShowingHelp) board->SetButtonEnabled(false);
      },
      true);
  return [this, board, shape] {
    PutBack(shape);
    board->SetButtonEnabled(true);
    // The board is toggled only after the arrow has shrunk, when its shape is already back under
    // its own parent.
    HideArrow(ArrowHelp.get(), [board] { board->Toggle(); });
  };
}

std::function<void()> LevelHelp::OpenTask2() {
  eng::Transform* shape = &TaskBoard->BoardTransform();
  const float stockY = Board->DeckObject ? Board->DeckObject->transform().position().y : 0;
  ShowArrow(*ArrowHelp, {shape->position().x + 200, stockY + 430}, kArrowDepth, 145, {-50, 50}, 2);
  LiftLater(shape);
  return [this, shape] {
    HideArrow(ArrowHelp.get());
    PutBack(shape);
  };
}

std::function<void()> LevelHelp::OpenDeck() {
  eng::Transform* counter = StockCounter.get();
  // The arrow sits 100 above the counter, in the units of the counter's parent, and bobs 50
  // further up.
  if (counter) ShowArrow(*ArrowHelp, Offset(*counter, 0, 100), kArrowDepth, 270, {0, 50}, 0.5f);
  LiftLater(counter);
  return [this, counter] {
    HideArrow(ArrowHelp.get());
    PutBack(counter);
  };
}

std::function<void()> LevelHelp::OpenKeyLock() {
  eng::Ref<Card> key, lock;
  for (const eng::Ref<Card>& card : Board->Stats.TemCardKeyLock) {
    if (!card) continue;
    // Only the first key and the first lock of the list are shown. Either may be missing, and then
    // its arrow is not shown.
    if (!key && card->Info.CardType == CardType::Key) key = card;
    if (!lock && card->Obstacle() == ObstacleKind::Lock) lock = card;
  }
  for (const eng::Ref<Card>* card : {&key, &lock}) Lift(card->get());
  if (key) ShowArrow(*ArrowHelp, Offset(key->transform(), 0, 130), kArrowDepth, 270, {0, 50}, 0.5f);
  if (lock) ShowArrow(*ArrowHelp2, Offset(lock->transform(), 0, 130), kArrowDepth, 270, {0, 50}, 0.5f);
  return [this, key, lock] {
    HideArrow(ArrowHelp.get());
    HideArrow(ArrowHelp2.get());
    Lower(key);
    Lower(lock);
  };
}

std::function<void()> LevelHelp::OpenHammerRock() {
  std::vector<eng::Ref<Card>> moved;
  const auto& list = Board->Stats.TemHammerRock;
  // A list of eight cards gives only index 7, and a shorter one gives nothing to move.
  for (std::size_t i = kHammerRockFirst; i <= kHammerRockLast && i < list.size(); ++i) {
    if (!list[i]) continue;
    eng::Transform& t = list[i]->transform();
    // These cards come nearer along z instead of changing layer. The close action adds the same
    // distance back, and only to the cards recorded in `moved`.
    t.SetPosition(t.position() - eng::Vec3{0, 0, kTowardsViewer});
    moved.push_back(list[i]);
  }
  return [moved] {
    for (const eng::Ref<Card>& card : moved) {
      if (!card) continue;
      eng::Transform& t = card->transform();
      t.SetPosition(t.position() + eng::Vec3{0, 0, kTowardsViewer});
    }
  };
}

std::function<void()> LevelHelp::OpenWaterFire() {
  std::vector<eng::Ref<Card>> lifted;
  eng::Ref<Card> fire;
  for (const eng::Ref<Card>& card : Board->Stats.TemWaterFire) {
    if (!card) continue;
    if (card->Obstacle() == ObstacleKind::Water) lifted.push_back(card);
    // Each fire card replaces the one before, so just the last in the list is lifted, after all
    // the water cards.
    if (card->Obstacle() == ObstacleKind::Fire) fire = card;
  }
  if (fire) lifted.push_back(fire);
  for (const eng::Ref<Card>& card : lifted) Lift(card.get());
  return [lifted] {
    for (const eng::Ref<Card>& card : lifted) Lower(card);
  };
}

std::function<void()> LevelHelp::OpenVine() {
  // Needs a list that is not empty, which VineDue has checked.
  eng::Ref<Card> vine = Board->Stats.TemVine.front();
  Lift(vine.get());
  return [vine] { Lower(vine); };
}

std::function<void()> LevelHelp::OpenBomb() {
  for (Card* card : Board->Mesa)
    if (card->Info.CardType == CardType::Bomb) Lift(card);
  eng::Ref<CardBoard> board = Board;
  return [board] {
    if (!board) return;
    // Walks the table afresh, so it lowers the bombs lying there at closing time and does not
    // touch those that have left.
    for (Card* card : board->Mesa)
      if (card->Info.CardType == CardType::Bomb) card->MoveBackToDefaultLayer();
  };
}

std::function<void()> LevelHelp::OpenRocket() {
  eng::Ref<Card> rocket = Board->Stats.TemCardRocket;
  if (rocket) ShowArrow(*ArrowHelp, Offset(rocket->transform(), 0, 130), kArrowDepth, 270, {0, 50}, 0.5f);
  // Lift accepts null, so only the arrow, which needs the card's position, is guarded.
  Lift(rocket.get());
  return [this, rocket] {
    HideArrow(ArrowHelp.get());
    Lower(rocket);
  };
}

// Arrows and lifted HUD elements.

void LevelHelp::ShowArrow(eng::GameObject& arrow, eng::Vec2 at, float depth, float angle, eng::Vec2 bob,
                          float seconds) {
  eng::Transform& t = arrow.transform();
  // Ends an earlier bob or shrink on this arrow: a shrink left running would finish by switching
  // the arrow off.
  engine().tweens().Kill(eng::TweenKey(t));
  arrow.SetActive(true);
  t.SetPosition({at.x, at.y, depth});
  t.SetLocalEulerAngles({0, 0, angle});
  t.SetLocalScale({0, 0, 0});
  eng::DOScale(t, kArrowScale, kArrowGrowSeconds).SetEase(eng::Ease::OutBack);
  // The bob is an offset from the starting point, and `seconds` is the time of one way: {0, 50}
  // with 0.5 rises 50 and is back after 1 s. It repeats until HideArrow or another ShowArrow kills
  // it.
  eng::DOMove(t, {bob.x, bob.y, 0}, seconds)
      .SetRelative()
      .SetEase(eng::Ease::InOutSine)
      .SetLoops(-1, eng::LoopType::Yoyo);
}

void LevelHelp::HideArrow(eng::GameObject* arrow, std::function<void()> hidden) {
  if (!arrow) return;
  eng::Transform& t = arrow->transform();
  // The bob loops without end, so it must be killed before the shrink starts.
  engine().tweens().Kill(eng::TweenKey(t));
  eng::Ref<eng::GameObject> ref = arrow;
  // `hidden` runs when the shrink ends, even if the arrow itself has gone by then.
  eng::DOScale(t, 0, kArrowShrinkSeconds).SetEase(eng::Ease::InBack).OnComplete([ref, hidden = std::move(hidden)] {
    if (ref) ref->SetActive(false);
    if (hidden) hidden();
  });
}

void LevelHelp::LiftLater(eng::Transform* element) {
  if (!element) return;
  eng::Ref<eng::Transform> ref = element;
  engine().tweens().DelayedCall(
      kLiftDelay,
      [this, ref] {
        // If the help has closed during the delay, PutBack has already run and nothing would
        // return the element, so the lift is dropped.
        if (!ref || !Bubble || !Bubble->Holder || !ShowingHelp) return;
        // There is room for one lifted element at a time; a second lift would overwrite the place
        // the first must return to.
        oldParent = ref->parent();
        oldSiblingIndex = ref->GetSiblingIndex();
        lifted_ = ref;
        ref->SetParent(Bubble->Holder.get());
        ref->SetLocalScale({1, 1, 1});
        ref->SetAsLastSibling();
      },
      true);
}

void LevelHelp::PutBack(eng::Transform* element) {
  // Does nothing unless this very element was lifted, which covers a bubble closed before the
  // delay ended.
  if (!element || lifted_.get() != element || !oldParent) return;
  lifted_ = nullptr;
  // The parent goes first, because the saved index counts among that parent's children.
  element->SetParent(oldParent.get());
  element->SetSiblingIndex(oldSiblingIndex);
}

}  // namespace game
