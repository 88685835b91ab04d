#pragma once
// Group settings for a UI subtree: an alpha that multiplies down the
// hierarchy, whether the elements below take input (interactable) and
// pointer rays (blocksRaycasts). A group with ignoreParentGroups stops the
// groups above it from counting.

#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined state of the enabled groups on `t` and above it.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State Resolve(const Transform& t);
  // Folds one object's groups into a state passed down from its parent.
  static State Apply(const GameObject& object, State inherited);

 private:
  float alpha_ = 1;
};

}  // namespace eng
