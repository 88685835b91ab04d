/*
 * Counts pointer events and answers each click with a log line, a sound and a short sideways hop.
 * At most one hop runs: a click stops the old routine before starting the next, so quick clicks
 * can leave the box between its usual places.
 */
#include "scenes/DemoBox.h"

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace game {

// Direction follows the click count, so the next click after a reset hops right again.
void DemoBox::ResetCounts() {
  clicks_ = 0;
  enters_ = 0;
  exits_ = 0;
}

void DemoBox::OnPointerEnter(const eng::PointerEvent&) {
  hovered_ = true;
  ++enters_;
}

void DemoBox::OnPointerExit(const eng::PointerEvent&) {
  hovered_ = false;
  ++exits_;
}

void DemoBox::OnPointerClick(const eng::PointerEvent&) {
  ++clicks_;
  eng::Log::Info("Demo: " + gameObject().name() + " clicked " + std::to_string(clicks_) + " times");
  engine().audio().Play(kClickSound);
  // A hop in progress is cut short where it is; the new one starts from there.
  StopRoutine(hop_);
  hop_ = StartRoutine(Hop(clicks_ % 2 == 1 ? kHopDistance : -kHopDistance));
}

void DemoBox::OnDisable() { moving_ = false; }

eng::Routine DemoBox::Hop(float dx) {
  moving_ = true;
  eng::Transform& t = transform();
  const eng::Vec3 from = t.localPosition();
  const eng::Vec3 to = from + eng::Vec3(dx, 0, 0);
  float elapsed = 0;
  while (elapsed < kHopSeconds) {
    co_await eng::NextFrame();
    elapsed += engine().time().deltaTime;
    // Held at 1 so that a long last frame lands exactly on the target.
    float k = elapsed >= kHopSeconds ? 1.0f : elapsed / kHopSeconds;
    t.SetLocalPosition(eng::Vec3::Lerp(from, to, k));
  }
  moving_ = false;
}

}  // namespace game
