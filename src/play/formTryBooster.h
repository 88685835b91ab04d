#pragma once
// The prompt that invites the player to try a booster: right after its
// first booster card was taken, or after the player's first mistake (with
// the Undo booster). Its button is lifted out of the bar into the prompt,
// above the prompt's shade, with an arrow bobbing over it; pressing it
// puts it back and opens its use panel.

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "ui/Dialog.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace game {

class LevelBooster;

class formTryBooster : public Dialog {
 public:
  static constexpr float kArrowSlotX = 14;
  static constexpr eng::Vec3 kArrowBob{50, -50, 0};
  static constexpr float kArrowBobSeconds = 1;

  // The prompt is shown.
  static bool FormTryBoosterVisible;

  // The arrow that bobs towards the button, and the frame over the bar's slots it sits in.
  eng::Ref<eng::Transform> ArrowHelp;
  eng::Ref<eng::Transform> ArrowBooster;
  // The booster offered, or none.
  eng::Ref<LevelBooster> Booster;
  eng::Ref<eng::Text> label;
  eng::Ref<eng::Transform> oldParent;
  int oldIndex = 0;
  // Where the lifted button is held, drawn over the shade.
  eng::Ref<eng::Transform> Button;

  void Show(LevelBooster& _Booster, bool Mistake, float _Delay, int ArrowOffSet);
  // The lifted button was pressed.
  void ShowInfo();
  void RetornBoosterOldPos();

  void OnDestroy() override;

 private:
  eng::Ref<LevelBooster> lifted_;
  eng::Vec3 arrowRest_;
};

}  // namespace game
