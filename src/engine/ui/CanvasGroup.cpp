/*
 * Folds group settings along the hierarchy, either one object at a time on the way down or from an
 * object up to the top.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

void CanvasGroup::SetAlpha(float a) {
  a = std::clamp(a, 0.0f, 1.0f);
  if (a == alpha_) return;
  alpha_ = a;
  engine().RequestRedraw();
}

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, State s) {
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    // Dropped before this group's own values are folded in: inherited alpha 0.5 with own alpha 0.8
    // gives 0.8, not 0.4.
    if (g->ignoreParentGroups) s = State{};
    s.alpha *= g->alpha_;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
  }
  return s;
}

CanvasGroup::State CanvasGroup::Resolve(const Transform& t) {
  State s;
  bool stopped = false;
  for (const Transform* p = &t; p && !stopped; p = p->parent()) {
    for (const auto& c : p->gameObject().components()) {
      auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || !g->enabled()) continue;
      s.alpha *= g->alpha_;
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
      // The climb ends only after this object's remaining components, so its other groups still
      // count.
      if (g->ignoreParentGroups) stopped = true;
    }
  }
  return s;
}

}  // namespace eng
