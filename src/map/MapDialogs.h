#pragma once
// The map's story script clock: every fixed step it counts down its wait,
// and once nothing is open asks the story whether a step is due. When none
// is, it gives the one-time book hint (the bubble, the pointing arrow and
// the book button growing in), and after that reports the story idle to the
// map (Map.NoDialogs).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class RectTransform;
}

namespace game {

class StoryScript;
class formMapHelp;

class MapDialogs : public eng::Component {
 public:
  static constexpr float kOpenWait = 0.5f;
  static constexpr float kArrowAbove = 200;
  static constexpr float kArrowTurn = 270;
  static constexpr float kArrowScale = 0.8f;
  static constexpr float kArrowGrowSeconds = 0.5f;
  static constexpr float kArrowBob = 50;
  static constexpr float kArrowBobSeconds = 1;
  static constexpr float kArrowShrinkSeconds = 0.3f;
  static constexpr float kBookGrowSeconds = 0.5f;

  static MapDialogs* instance;

  // Seconds; the script acts only at or below 0.
  float DialogWaitTickCount = kOpenWait;
  eng::Ref<game::formMapHelp> formMapHelp;
  eng::Ref<eng::RectTransform> ArrowHelp;
  // The book button on the map.
  eng::Ref<eng::RectTransform> Book;
  // The story steps; none: no step is ever due.
  StoryScript* Script = nullptr;

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void ShowBookHint();
  void EndBookHint(int siblingIndex);
};

}  // namespace game
