#pragma once
// Decides each fixed step whether a tutorial hint is due: after the table has
// played a while in quiet, the first hint the player has not seen whose
// condition holds opens its bubble, points its arrows and lifts what it
// explains above the dimmed screen; closing the bubble puts everything back.
// Each hint shows once per player, and none while the player turned hints off.

#include <functional>
#include <string>
#include <vector>

#include "core/PlayerHelp.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

namespace game {

class Card;
class CardBoard;
class TaskBoardHighlight;
class formHelp;

class LevelHelp : public eng::Component {
 public:
  static constexpr float kFirstWait = 1;
  static constexpr float kLiftDelay = 0.5f;  // real seconds
  static constexpr float kArrowDepth = -650;
  static constexpr float kArrowScale = 0.8f;
  static constexpr float kArrowGrowSeconds = 0.5f;
  static constexpr float kArrowShrinkSeconds = 0.3f;
  static constexpr float kTowardsViewer = 650;

  static LevelHelp* instance;

  eng::Ref<eng::GameObject> ArrowHelp;
  eng::Ref<eng::GameObject> ArrowHelp2;
  eng::Ref<Card> CardToBringToFront;
  eng::Ref<eng::Transform> oldParent;
  int oldSiblingIndex = 0;
  bool ShowingHelp = false;
  float WaitHelp = kFirstWait;

  // Wired by the level scene.
  eng::Ref<CardBoard> Board;
  eng::Ref<formHelp> Bubble;
  eng::Ref<eng::Transform> ScoreBar;
  eng::Ref<eng::Transform> StockCounter;
  // The level's task board, set by the board when it is built; the two
  // task-board hints wait until there is one.
  TaskBoardHighlight* TaskBoard = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  struct Hint {
    bool PlayerHelp::*flag;
    const char* term;
    bool tapCloses;
    int y, x;
    bool (LevelHelp::*due)() const;
    // Sets up the highlight; returns the close action.
    std::function<void()> (LevelHelp::*open)();
  };
  static const std::vector<Hint>& Hints();

  bool Quiet() const;
  void Open(const Hint& hint);
  // Moves the bubble above or below the cards the hint lifted when it would cover them.
  void KeepBubbleClear();

  bool StarDue() const;
  bool FirstPlayDue() const;
  bool Task1Due() const;
  bool Task2Due() const;
  bool DeckDue() const;
  bool KeyLockDue() const;
  bool HammerRockDue() const;
  bool WaterFireDue() const;
  bool VineDue() const;
  bool BombDue() const;
  bool RocketDue() const;

  std::function<void()> OpenStar();
  std::function<void()> OpenFirstPlay();
  std::function<void()> OpenTask1();
  std::function<void()> OpenTask2();
  std::function<void()> OpenDeck();
  std::function<void()> OpenKeyLock();
  std::function<void()> OpenHammerRock();
  std::function<void()> OpenWaterFire();
  std::function<void()> OpenVine();
  std::function<void()> OpenBomb();
  std::function<void()> OpenRocket();

  // An arrow at `at` and `depth`, turned `angle` degrees, growing in and
  // bobbing by `bob` over `seconds` for ever; HideArrow shrinks it away.
  void ShowArrow(eng::GameObject& arrow, eng::Vec2 at, float depth, float angle, eng::Vec2 bob, float seconds);
  void HideArrow(eng::GameObject* arrow, std::function<void()> hidden = {});
  // Moves a HUD element into the bubble's holder, half a second (real time) from now.
  void LiftLater(eng::Transform* element);
  void PutBack(eng::Transform* element);

  eng::Ref<eng::Transform> lifted_;
};

}  // namespace game
