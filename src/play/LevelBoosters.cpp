/*
 * Keeps the booster buttons in one list whose order is their order on screen: turning the bar
 * rotates the list, and UpdateCards lays the buttons out from it. ShowUseInfo opens the panel,
 * records the booster in ActiveBooster and has FillAffected gather the cards it may act on.
 * UseBooster then carries the booster out and closes the panel, except for the sword and for a
 * slot that is already unlocked. The panels slide by relative distances, so each opening needs
 * exactly one matching close; ActiveBooster and EsperandoFechar keep count of that.
 */
#include "play/LevelBoosters.h"

#include <algorithm>

#include "core/TablePlayerData.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/GameUtils.h"
#include "engine/util/Localization.h"
#include "play/Level.h"
#include "play/LevelBooster.h"
#include "play/formTryBooster.h"
#include "table/AchievementNames.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/InputBlock.h"
#include "table/Obstacles.h"
#include "table/TableAchievements.h"
#include "table/effects/Cannon.h"

namespace game {

LevelBoosters* LevelBoosters::instance = nullptr;

namespace {

constexpr int kSlots = 3;

// Kinds the sword may cut. FillAffected also asks that such a card be open and bare.
bool SwordTarget(CardType kind) {
  return kind == CardType::Card || kind == CardType::Bomb || kind == CardType::RocketLeft ||
         kind == CardType::RocketRight || kind == CardType::RocketUp || kind == CardType::RocketDown;
}

bool Open(const Card& card) { return card.Info.Flipped && !card.ComCartaEmCima; }
// Water counts as bare, so the sword and the cannon accept a card that has it, while the shuffle
// tests for None and leaves that card out.
bool Bare(const Card& card) { return card.Obstacle() == ObstacleKind::None || card.Obstacle() == ObstacleKind::Water; }

// The offset is added to wherever the element stands, and a null element is skipped, so callers
// can pass panels that are not set.
void Relative(eng::Transform* t, eng::Vec3 by, float seconds, eng::Ease ease) {
  if (t) eng::DOLocalMove(*t, by, seconds).SetRelative().SetEase(ease);
}

eng::GameObject* FirstChild(eng::Transform* t) {
  return t && t->childCount() > 0 ? &t->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

void LevelBoosters::Awake() { instance = this; }

void LevelBoosters::OnDestroy() {
  // A newer bar may already have put itself in `instance`; clearing it then would cut that bar
  // off.
  if (instance == this) instance = nullptr;
}

PlayerSaveData& LevelBoosters::Profile() {
  // Without a Player, callers share one blank profile. The reference stays valid, but what is
  // written to it reaches no player's data.
  static PlayerSaveData nobody;
  return Player ? Player->Profile() : nobody;
}

void LevelBoosters::Start() {
  UpdateCards();
  if (BoosterInfo) {
    BoosterInfo->gameObject().SetActive(false);
    // The position found here is the open one. This panel is pushed 300 down and the use panel 300
    // up, and ShowUseInfo brings both back by the same distance.
    BoosterInfo->SetLocalPosition(BoosterInfo->localPosition() + eng::Vec3(0, -kPanelMove, 0));
  }
  if (BoosterUseInfo) {
    BoosterUseInfo->gameObject().SetActive(false);
    BoosterUseInfo->SetLocalPosition(BoosterUseInfo->localPosition() + eng::Vec3(0, kPanelMove, 0));
  }
}

void LevelBoosters::Update() {
  const float dt = engine().time().deltaTime;
  // Counted before the early return, so the two seconds after which UpdateCards glides instead of
  // jumping also pass while a booster is locked.
  PlayingTickCount += dt;
  const bool locked =
      std::any_of(Boosters.begin(), Boosters.end(), [](const eng::Ref<LevelBooster>& b) { return b && b->Locked; });
  // The bar also holds still while a booster is in use or held up by the try prompt.
  if (locked || ActiveBooster || formTryBooster::FormTryBoosterVisible) {
    // The wait is refilled, not paused: once nothing holds the bar, a full 10 s go by before it
    // turns.
    AutoMoveShopTickCount = kAutoMoveSeconds;
    return;
  }
  AutoMoveShopTickCount -= dt;
  if (AutoMoveShopTickCount < 0) Left();
}

void LevelBoosters::Left() {
  if (Boosters.empty()) return;
  // The last button comes to the front: A B C D becomes D A B C.
  std::rotate(Boosters.rbegin(), Boosters.rbegin() + 1, Boosters.rend());
  AutoMoveShopTickCount = kAutoMoveSeconds;
  UpdateCards();
}

void LevelBoosters::Right(bool _UpdateCards) {
  if (Boosters.empty()) return;
  // The first button goes to the back: A B C D becomes B C D A. TrazPraPrimeiro passes false to
  // turn several steps and lay the bar out once at the end.
  std::rotate(Boosters.begin(), Boosters.begin() + 1, Boosters.end());
  AutoMoveShopTickCount = kAutoMoveSeconds;
  if (_UpdateCards) UpdateCards();
}

void LevelBoosters::UpdateCards() {
  // Running moves are finished first, so that the positions compared below are final and no old
  // move competes with a new one.
  for (const eng::Ref<LevelBooster>& b : Boosters)
    if (b) engine().tweens().Complete(eng::TweenKey(b->transform()));
  auto show = [](const eng::Ref<eng::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
  };
  const int n = static_cast<int>(Boosters.size());
  for (int i = 0; i < n; ++i) {
    LevelBooster* b = Boosters[static_cast<size_t>(i)].get();
    if (!b) continue;
    eng::Transform& t = b->transform();
    const int slot = i - Pos;
    // With Pos at 0 and six buttons, indexes 0 to 2 are left for the loop below and 3 to 5 go to
    // the stack and lose their flowers.
    if (slot >= 0 && slot < kSlots) continue;
    if (t.localPosition() != kStacked) eng::DOLocalMove(t, kStacked, kStackSeconds).SetEase(eng::Ease::InCubic);
    show(b->Flower1, false);
    show(b->Flower2, false);
    show(b->FlowerTop, false);
  }
  int slot = 0;
  // Visible drops empty entries, so `slot` counts real buttons and a missing one leaves no gap.
  // The x positions are 0, 130 and 260.
  for (LevelBooster* b : Visible()) {
    eng::Transform& t = b->transform();
    const eng::Vec3 at{kSlotSpacing * static_cast<float>(slot), kSlotY, 0};
    if (PlayingTickCount > kSlotTweensAfter)
      eng::DOLocalMove(t, at, kSlotSeconds).SetEase(eng::Ease::OutQuad);
    else
      t.SetLocalPosition(at);
    // Slot 0 ends up last, drawn in front.
    t.SetAsFirstSibling();
    // Slot 0 wears Flower1 and Flower2, slot 1 wears Flower2 and FlowerTop, and slot 2 wears none.
    show(b->Flower1, slot == 0);
    show(b->Flower2, slot <= 1);
    show(b->FlowerTop, slot == 1);
    ++slot;
  }
}

std::vector<LevelBooster*> LevelBoosters::Visible() const {
  std::vector<LevelBooster*> out;
  for (int i = Pos; i < Pos + kSlots && i < static_cast<int>(Boosters.size()); ++i)
    if (LevelBooster* b = Boosters[static_cast<size_t>(i)].get()) out.push_back(b);
  return out;
}

void LevelBoosters::TrazPraPrimeiro(LevelBooster& booster, int place) {
  const auto it = std::find_if(Boosters.begin(), Boosters.end(),
                               [&](const eng::Ref<LevelBooster>& b) { return b.get() == &booster; });
  if (it == Boosters.end()) return;
  const int n = static_cast<int>(Boosters.size());
  const int k = static_cast<int>(it - Boosters.begin());
  // The extra `+ n` keeps the remainder from going negative. With 8 buttons, the one at index 1
  // wanted in place 3 gives 1 - 2 = -1, hence 7 turns to the right, which leave it at index 2.
  const int turns = ((k - (place - 1)) % n + n) % n;
  for (int i = 0; i < turns; ++i) Right(false);
  UpdateCards();
}

LevelBooster* LevelBoosters::Find(BoosterType booster) const {
  for (const eng::Ref<LevelBooster>& b : Boosters)
    if (b && b->Booster == booster) return b.get();
  return nullptr;
}

LevelBooster* LevelBoosters::PegaBoosterCard(CardType cardType) const {
  // A kind that stands for no booster falls back to the cannon. The result is still null when the
  // bar has no such button.
  return Find(BoosterOf(cardType).value_or(BoosterType::Cannon));
}

std::vector<LevelBoosters::Slide> LevelBoosters::HudSlides() const {
  auto size = [](const eng::Ref<eng::Transform>& t) {
    return t ? eng::RectTransform::Of(t->gameObject()).size() + eng::Vec2{kHudEdgeRoom, kHudEdgeRoom} : eng::Vec2{};
  };
  // A left panel 200 wide goes by -(200 + 24) = -224. An unset panel yields a null entry, which
  // both users of the list skip.
  return {{UpLeft.get(), {-size(UpLeft).x, 0, 0}},
          {DownLeft.get(), {-size(DownLeft).x, 0, 0}},
          {UpRight.get(), {size(UpRight).x, 0, 0}},
          {UpCenter.get(), {0, size(UpCenter).y, 0}},
          {DownCerter.get(), {0, -size(DownCerter).y, 0}}};
}

eng::Transform* LevelBoosters::ShownEndTurn() const {
  Level* level = Level::instance;
  // A hidden button counts as absent, so it is not moved.
  if (!level || !level->btEndTurn || !level->btEndTurn->gameObject().activeSelf()) return nullptr;
  return &level->btEndTurn->transform();
}

// The slides below add to the current positions, so call this only while the panel is closed.
void LevelBoosters::ShowUseInfo(LevelBooster& booster) {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  // The sword hides this child in FillAffected, so each opening has to switch it on again.
  if (eng::GameObject* use = FirstChild(BoosterUseInfo.get())) use->SetActive(true);
  if (BoosterInfo) BoosterInfo->gameObject().SetActive(true);
  if (BoosterUseInfo) BoosterUseInfo->gameObject().SetActive(true);
  ActiveBooster = &booster;

  Relative(BoostersDialog.get(), {0, -kPanelMove, 0}, kPanelSeconds, eng::Ease::InSine);
  Relative(BoosterInfo.get(), {0, kPanelMove, 0}, kPanelSeconds, eng::Ease::OutSine);
  Relative(BoosterUseInfo.get(), {0, -kPanelMove, 0}, kPanelSeconds, eng::Ease::OutSine);
  for (const Slide& s : HudSlides()) Relative(s.panel, s.away, kPanelSeconds, eng::Ease::InSine);
  Relative(ShownEndTurn(), {0, -kEndTurnMove, 0}, kPanelSeconds, eng::Ease::InSine);

  const eng::Localization& texts = engine().localization();
  if (BoosterNameText) BoosterNameText->SetText(texts.GetTranslation(booster.sprite));
  if (BoosterInfoText) BoosterInfoText->SetText(texts.GetTranslation(booster.info));
  if (BoosterUseInfoText) {
    BoosterUseInfoText->SetText(texts.GetTranslation(booster.useinfo));
    BoosterUseInfoText->SetColor(kInstruction);
  }
  if (BoosterSprite) BoosterSprite->SetSprite(booster.sprite + "_mini");

  const char* refusal = nullptr;
  if (booster.Booster == BoosterType::ExtraSlot && board->Deck2Unlocked) refusal = "alreadyunlocked";
  if (booster.Booster == BoosterType::Undo && !board->CanUseUndowNow()) refusal = "noundo";
  // Emptied before the refusal is acted on, so a refused booster has no cards listed and none
  // remain from the previous opening.
  CardsBoosterVaiAfetar.clear();
  if (refusal) {
    if (BoosterUseInfoText) {
      BoosterUseInfoText->SetText(texts.GetTranslation(refusal));
      BoosterUseInfoText->SetColor(kRefusal);
    }
    return;
  }
  FillAffected(booster);
}

void LevelBoosters::FillAffected(LevelBooster& booster) {
  CardBoard& board = *CardBoard::instance;
  switch (booster.Booster) {
    case BoosterType::Sword:
      // Stays set until DelayedClose clears it. The use button is hidden because the sword acts
      // through the card the player cuts.
      board.UsingJusticeSword = true;
      if (eng::GameObject* use = FirstChild(BoosterUseInfo.get())) use->SetActive(false);
      for (Card* c : board.Mesa)
        if (Open(*c) && SwordTarget(c->Info.CardType) && Bare(*c)) CardsBoosterVaiAfetar.emplace_back(c);
      break;
    case BoosterType::Shuffle:
      // Covered and face-down cards qualify too, unlike for the sword and the cannon.
      for (Card* c : board.Mesa)
        if (c->Info.CardType == CardType::Card && c->Obstacle() == ObstacleKind::None)
          CardsBoosterVaiAfetar.emplace_back(c);
      break;
    case BoosterType::Cannon:
      for (Card* c : board.Mesa)
        if (Open(*c) && c->Info.CardType == CardType::Card && Bare(*c)) CardsBoosterVaiAfetar.emplace_back(c);
      // Puts the targets in random order instead of table order.
      eng::GameUtils::Shuffle(CardsBoosterVaiAfetar);
      break;
    case BoosterType::CrystalBall:
      // Takes the first five face-down cards in table order; the size test relies on ShowUseInfo
      // having emptied the list.
      for (Card* c : board.Mesa)
        if (!c->Info.Flipped && CardsBoosterVaiAfetar.size() < kCrystalBallCards) CardsBoosterVaiAfetar.emplace_back(c);
      break;
    default:
      break;
  }
}

void LevelBoosters::Consume(LevelBooster& booster, bool freeWhenTried) {
  formTryBooster* tried = LevelBoosters::TryPrompt();
  // Compares with the prompt's booster, so it must run before UseBooster clears that field at its
  // end.
  if (freeWhenTried && tried && tried->Booster.get() == &booster) return;
  booster.AddCount(-1);
}

void LevelBoosters::UseBooster() {
  CardBoard* board = CardBoard::instance;
  LevelBooster* booster = ActiveBooster.get();
  if (!board || !booster) return;
  TableAchievements& achievements = *board->seams().achievements;
  bool close = true;
  switch (booster->Booster) {
    case BoosterType::Shuffle:
      board->DoShuffle();
      Consume(*booster, true);
      break;
    case BoosterType::ExtraCards:
      board->PlusCardsBonus(kExtraCards);
      achievements.Add(achievements::kExtraCardsUsed, 1);
      Consume(*booster, false);
      break;
    case BoosterType::ExtraSlot:
      if (board->Deck2Unlocked)
        close = false;
      else
        UseKeySlot(*booster);
      break;
    case BoosterType::Joker:
      board->UseJoker();
      Consume(*booster, false);
      break;
    case BoosterType::Undo:
      // The unit is not taken here, since the routine learns only later whether the undo worked.
      // It gets the booster as an argument because Close clears ActiveBooster.
      StartRoutine(UndoAfterWait(booster));
      break;
    case BoosterType::CrystalBall: {
      for (const eng::Ref<Card>& c : CardsBoosterVaiAfetar)
        if (c && !c->Info.Flipped) c->FlipAnimating();
      for (int i = 0; i < static_cast<int>(kCrystalBallCards); ++i)
        engine().audio().Play("card_flip_bonus", 1, kCrystalBallSoundStep * static_cast<float>(i));
      CardsBoosterVaiAfetar.clear();
      achievements.Add(achievements::kCrystalBallsUsed, 1);
      Consume(*booster, false);
      break;
    }
    case BoosterType::Cannon:
      if (board->Cannon) board->Cannon->Play(BoosterSprite ? BoosterSprite->transform().position() : eng::Vec3{});
      Consume(*booster, false);
      break;
    case BoosterType::Sword:
      // The sword acts when the player cuts a highlighted card.
      close = false;
      break;
  }
  if (close) Close();
  if (LevelBoosters::TryPrompt()) LevelBoosters::TryPrompt()->Booster = nullptr;
}

eng::Routine LevelBoosters::UndoAfterWait(eng::Ref<LevelBooster> booster) {
  co_await eng::WaitRealtime(kUndoWait);
  CardBoard* board = CardBoard::instance;
  // The board may have changed or gone during the wait, so everything is checked again. A unit is
  // taken only when Undo reports success.
  if (!booster || !board || !board->CanUseUndowNow() || !Level::instance) co_return;
  if (Level::instance->Undo()) booster->AddCount(-1);
}

void LevelBoosters::Close() {
  // Only an open panel closes: a second close would move the bar and the HUD twice.
  if (EsperandoFechar || !ActiveBooster) return;
  EsperandoFechar = true;
  // The info panel stands for them all, since the opening slides share one duration. The 1 s wait
  // outlasts their 0.5 s, so the relative way back starts from rest.
  const bool moving = BoosterInfo && engine().tweens().IsTweening(eng::TweenKey(*BoosterInfo));
  StartRoutine(DelayedClose(moving ? kCloseWhileMoving : 0));
}

eng::Routine LevelBoosters::DelayedClose(float _delay) {
  if (_delay > 0) co_await eng::Wait(_delay);
  EsperandoFechar = false;
  CardBoard* board = CardBoard::instance;
  if (board) board->UsingJusticeSword = false;
  if (ActiveBooster) {
    if (eng::Transform* endTurn = ShownEndTurn())
      eng::DOLocalMove(*endTurn, {0, kEndTurnMove, 0}, kPanelSeconds).SetRelative().SetEase(eng::Ease::OutBounce);
    ActiveBooster->UseInfoVisible = false;
  }
  Relative(BoostersDialog.get(), {0, kPanelMove, 0}, kPanelSeconds, eng::Ease::OutSine);
  for (eng::Transform* panel : {BoosterInfo.get(), BoosterUseInfo.get()}) {
    if (!panel) continue;
    // Each panel returns to the hidden place Start gave it: the info panel 300 down, the use panel
    // 300 up.
    const float by = panel == BoosterInfo.get() ? -kPanelMove : kPanelMove;
    eng::DOLocalMove(*panel, {0, by, 0}, kPanelSeconds)
        .SetRelative()
        .SetEase(eng::Ease::InSine)
        .OnComplete([ref = eng::Ref<eng::Transform>(panel)] {
          if (ref) ref->gameObject().SetActive(false);
        });
  }
  for (const Slide& s : HudSlides()) {
    if (!s.panel) continue;
    // An outward slide still running is finished first, so that the opposite offset lands the
    // panel where it began.
    engine().tweens().Complete(eng::TweenKey(*s.panel));
    Relative(s.panel, -s.away, kHudBackSeconds, eng::Ease::OutBounce);
  }
  // Cleared last, because the end-turn button and UseInfoVisible above depend on it. From here
  // Update may count down again.
  ActiveBooster = nullptr;
  engine().audio().Play("sfx_show");
  if (board) board->seams().block->Raise(kCloseBlock);
}

}  // namespace game

namespace game {

void LevelBoosters::UseKeySlot(LevelBooster& booster) {
  CardBoard* board = CardBoard::instance;
  // With no key or lock picture to animate, the unit is taken and the pile unlocked at once.
  if (!booster.itemSprite || !board->Deck2LockedSprite) {
    booster.AddCount(-1);
    board->UnlockDeck2();
    return;
  }
  eng::Transform& key = booster.itemSprite->transform();
  eng::Transform& lock = board->Deck2LockedSprite->transform();
  const eng::Vec3 home = key.localPosition();
  // The target is offset from the lock's own position, while the depth is a fixed value that
  // replaces the lock's z.
  eng::Vec3 at = lock.position() + eng::Vec3(kKeyAtLock.x, kKeyAtLock.y, 0);
  at.z = kKeyDepth;
  const float flight = engine().tweens().motion().FlightSeconds(kKeyFlySeconds);
  eng::DOLocalRotate(key, {0, 0, kKeyTurn}, flight).SetDelay(kKeyFlyAfter);
  eng::Ref<LevelBooster> button(&booster);
  eng::Ref<eng::Transform> keyRef(&key), lockRef(&lock);
  // The callbacks run long after this method returns, so they hold references that can be tested
  // instead of bare pointers.
  eng::DOMove(key, at, flight).SetDelay(kKeyFlyAfter).OnComplete([button, keyRef, lockRef, home] {
    if (!button || !keyRef || !lockRef) return;
    button->engine().audio().Play("sfx-unlock");
    for (eng::Transform* t : {lockRef.get(), keyRef.get()})
      eng::DOShakeRotation(*t, kLockShakeSeconds, {0, 0, kLockShake}, kLockShakeVibrato, kLockShakeRandomness);
    // The drop waits 0.3 s, just as long as the shake lasts. The unit is taken and the pile
    // unlocked when the drop ends, 0.8 s after the key arrives.
    eng::DOLocalMove(*lockRef, {0, -kLockDrop, 0}, kLockDropSeconds)
        .SetRelative()
        .SetDelay(kLockDropAfter)
        .SetEase(eng::Ease::InOutBack)
        .OnComplete([button, keyRef, home] {
          if (keyRef) {
            eng::DOLocalMove(*keyRef, home, kKeyBackSeconds);
            eng::DOLocalRotate(*keyRef, {0, 0, 0}, kKeyBackSeconds);
          }
          if (button) button->AddCount(-1);
          // The board is looked up again here, and is unlocked even if the button or the key has
          // gone by now.
          if (CardBoard::instance) CardBoard::instance->UnlockDeck2();
        });
  });
}

}  // namespace game
