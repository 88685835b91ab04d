#pragma once
// The booster bar and its use panel. The bar shows three of the booster
// buttons at a time and turns with its arrows (by itself every 10 s once
// every booster is unlocked). Pressing an owned booster opens the use
// panel: the bar and the HUD slide away, the booster's name and description
// rise from the bottom, its instruction and the use button come down from
// the top, and the cards it will act on shake. Using it carries out the
// booster and takes one unit, by the rules of each booster.

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "table/BoosterType.h"

namespace eng {
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class BuyBooster;
class Card;
class formNewBooster;
class formTryBooster;
class LevelBooster;
class TablePlayerData;
struct PlayerSaveData;

class LevelBoosters : public eng::Component {
 public:
  static constexpr float kAutoMoveSeconds = 10;
  static constexpr float kSlotSpacing = 130;
  static constexpr float kSlotY = -12;
  static constexpr eng::Vec3 kStacked{120, -160, 100};
  static constexpr float kStackSeconds = 0.5f;
  static constexpr float kSlotSeconds = 0.3f;
  // Before this, the slots jump into place.
  static constexpr float kSlotTweensAfter = 2;
  static constexpr float kPanelMove = 300;
  static constexpr float kEndTurnMove = 600;
  static constexpr float kPanelSeconds = 0.5f;
  static constexpr float kHudBackSeconds = 1;
  // The panels slide by their size and the room they keep to the view's edge.
  static constexpr float kHudEdgeRoom = 24;
  static constexpr float kCloseWhileMoving = 1;
  static constexpr float kCloseBlock = 0.1f;
  static constexpr float kUndoWait = 1;
  static constexpr int kExtraCards = 5;
  static constexpr size_t kCrystalBallCards = 5;
  static constexpr float kCrystalBallSoundStep = 0.1f;
  static constexpr eng::Color kRefusal{0.8156863f, 0, 0, 1};
  static constexpr eng::Color kInstruction{0, 0, 0, 1};
  // The second pile's key: it turns and flies to the lock, which shakes and drops.
  static constexpr float kKeyFlyAfter = 0.5f;
  static constexpr float kKeyFlySeconds = 1;
  static constexpr float kKeyTurn = -66;
  static constexpr eng::Vec2 kKeyAtLock{50, -40};
  static constexpr float kKeyDepth = -800;
  static constexpr float kLockShakeSeconds = 0.3f;
  static constexpr float kLockShake = 20;
  static constexpr int kLockShakeVibrato = 30;
  static constexpr float kLockShakeRandomness = 90;
  static constexpr float kLockDrop = 200;
  static constexpr float kLockDropAfter = 0.3f;
  static constexpr float kLockDropSeconds = 0.5f;
  static constexpr float kKeyBackSeconds = 0.5f;

  static LevelBoosters* instance;

  // The booster whose use panel is open, or none.
  eng::Ref<LevelBooster> ActiveBooster;
  float AutoMoveShopTickCount = kAutoMoveSeconds;
  eng::Ref<eng::Transform> BoosterInfo;
  eng::Ref<eng::Text> BoosterInfoText, BoosterNameText;
  // The buttons in slot order.
  std::vector<eng::Ref<LevelBooster>> Boosters;
  eng::Ref<eng::Transform> BoostersDialog;
  eng::Ref<eng::Image> BoosterSprite;
  // The instruction and the use button, which is its first child.
  eng::Ref<eng::Transform> BoosterUseInfo;
  eng::Ref<eng::Text> BoosterUseInfoText;
  // The cards the open booster acts on; the key and the hammer use it too.
  std::vector<eng::Ref<Card>> CardsBoosterVaiAfetar;
  eng::Ref<eng::Transform> DownCerter, DownLeft;
  float PlayingTickCount = 0;
  // The list index shown in the first slot.
  int Pos = 0;
  eng::Ref<eng::Transform> UpCenter, UpLeft, UpRight;
  // The shop the buttons open, and where the player's counts and gold live.
  eng::Ref<game::BuyBooster> Shop;
  eng::Ref<formNewBooster> NewBooster;
  eng::Ref<formTryBooster> TryBooster;
  TablePlayerData* Player = nullptr;
  // The ring the keyboard puts on the button it has chosen.
  eng::Ref<eng::GameObject> FocusRing;

  // The level's try prompt and new-booster dialog, when there is a bar.
  static formTryBooster* TryPrompt() { return instance ? instance->TryBooster.get() : nullptr; }
  static formNewBooster* NewBoosterDialog() { return instance ? instance->NewBooster.get() : nullptr; }

  PlayerSaveData& Profile();
  void ShowUseInfo(LevelBooster& booster);
  void UseBooster();
  void Close();
  void Left();
  void Right(bool _UpdateCards = true);
  void UpdateCards();
  // Turns the bar so that `booster` sits in slot `place` - 1.
  void TrazPraPrimeiro(LevelBooster& booster, int place);
  // The button of the booster a card kind stands for.
  LevelBooster* PegaBoosterCard(CardType cardType) const;
  LevelBooster* Find(BoosterType booster) const;
  // The buttons in the three visible slots.
  std::vector<LevelBooster*> Visible() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::Routine DelayedClose(float _delay);
  eng::Routine UndoAfterWait(eng::Ref<LevelBooster> booster);
  void UseKeySlot(LevelBooster& booster);
  void FillAffected(LevelBooster& booster);
  // The HUD panels that make way for the panel, with the way each goes.
  struct Slide {
    eng::Transform* panel;
    eng::Vec3 away;
  };
  std::vector<Slide> HudSlides() const;
  eng::Transform* ShownEndTurn() const;
  // Counts one unit used, unless the try prompt offered this booster for free.
  void Consume(LevelBooster& booster, bool freeWhenTried);

  bool EsperandoFechar = false;
};

}  // namespace game
