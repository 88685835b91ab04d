#pragma once
// Playing a level from the keyboard. The arrow keys move a focus ring over
// the cards that can be played now and the stock; Space or Return plays the
// focused card (or turns the stock), and the focus then moves on to the next
// playable card. U uses the undo booster. B moves the focus into the booster
// bar (Left and Right choose a booster, Space or Return presses it, and again
// uses it once its panel is open) and back to the table. Keys are read once
// a frame; while a dialog is open, or in the frame one closed, the keys are
// the dialog's (over a hint bubble, which leaves the table playable, only
// Return is).

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class ProbeRegistry;
}  // namespace eng

namespace game {

class Card;
class CardBoard;
class LevelBooster;

class LevelKeyboard : public eng::Component {
 public:
  // In front of the focused card.
  static constexpr float kRingNearer = 1;

  static LevelKeyboard* instance;

  eng::Ref<game::CardBoard> Board;
  // A world picture over the focused card or the stock's top card.
  eng::Ref<eng::GameObject> FocusRing;

  // What has the focus: a card's face ("7H"), "stock", "booster:Undo", or "".
  std::string Focus() const;
  static void RegisterProbes(eng::ProbeRegistry& probes);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  enum class Where { Nothing, Card, Stock, Booster };
  // The playable cards with the stock last, each with the place it is at.
  struct Stop {
    Card* card;  // null for the stock
    eng::Vec3 at;
  };
  std::vector<Stop> Stops() const;
  bool ReadKeys() const;
  void Move(eng::Vec2 direction);
  void Play();
  void Undo();
  void ToggleBar();
  void MoveInBar(int step);
  void PressBooster();
  // Keeps the focus on something that can still be played; after a play,
  // the next playable card to the right of `from` (then from the left).
  void Refocus(float from);
  void FocusFirst();
  void ShowRings();

  Where where_ = Where::Nothing;
  eng::Ref<Card> card_;
  eng::Ref<LevelBooster> booster_;
  bool dialogLastFrame_ = false;
  // The player moved the focus onto the stock (else it went there for want of a playable card).
  bool stockChosen_ = false;
};

}  // namespace game
