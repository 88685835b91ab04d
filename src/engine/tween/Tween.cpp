/*
 * Implements the tween handle, which holds no tween state but looks up its slot in the manager by
 * index and generation on each call. Setters return the handle even when the slot is gone, so
 * chained calls do nothing instead of failing, and getters then report zero, false or null. Delay,
 * loops and relative mode can change only before the start, while easing, callbacks, target and
 * pausing are open as long as the slot is alive. Complete and Kill leave the work to the manager.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace eng {

TweenSlot* Tween::Slot() const { return manager_ ? manager_->Resolve(index_, generation_) : nullptr; }

bool Tween::IsActive() const {
  const TweenSlot* s = Slot();
  return s && s->Alive();
}

bool Tween::IsPlaying() const {
  const TweenSlot* s = Slot();
  return s && s->Alive() && !s->paused;
}

namespace {

// Slot whose timing can still change: live, not started, not inside a sequence.
TweenSlot* Unstarted(TweenSlot* s) {
  // Time spent in the delay counts as started, so the delay cannot be changed while it is running
  // out.
  return (s && s->state == SlotState::Active && !s->started && s->delayElapsed == 0) ? s : nullptr;
}

}  // namespace

Tween& Tween::SetDelay(float seconds) {
  // Negative and NaN delays become 0.
  if (TweenSlot* s = Unstarted(Slot())) s->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenSlot* s = Slot(); s && s->Alive()) {
    s->ease = ease;
    s->overshoot = overshootOrAmplitude;
    s->period = period;
  }
  return *this;
}

Tween& Tween::SetLoops(int n, LoopType type) {
  if (TweenSlot* s = Unstarted(Slot())) {
    // Zero loops means one play, and any negative count is stored as -1.
    s->loops = n == 0 ? 1 : (n < 0 ? -1 : n);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenSlot* s = Unstarted(Slot())) s->relative = relative;
  return *this;
}

Tween& Tween::SetUpdate(bool realtime) {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->realtime = realtime;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  // The manager makes this change itself, unlike the other setters, which write to the slot
  // directly.
  if (TweenSlot* s = Slot(); s && s->Alive()) manager_->Retarget(*s, target);
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->snapping = snapping;
  return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->onKill = std::move(callback);
  return *this;
}

void Tween::Complete() {
  TweenSlot* s = Slot();
  // Requires the Active state, so a tween nested in a sequence cannot be completed through its own
  // handle.
  if (!s || s->state != SlotState::Active) return;
  // The guard lives until the function returns and so spans the whole CompleteSlot call.
  TweenManager::Busy busy(*manager_);
  manager_->CompleteSlot(index_);
}

void Tween::Kill(bool complete) {
  TweenSlot* s = Slot();
  // As in Complete, a nested tween is left to its sequence.
  if (!s || s->state != SlotState::Active) return;
  TweenManager::Busy busy(*manager_);
  manager_->KillSlot(index_, complete);
}

void Tween::Pause() {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->paused = true;
}

void Tween::Play() {
  if (TweenSlot* s = Slot(); s && s->Alive()) s->paused = false;
}

// Gives the time within the current loop, or over all loops when includeLoops is set.
float Tween::Elapsed(bool includeLoops) const {
  const TweenSlot* s = Slot();
  if (!s || !s->Alive()) return 0.0f;
  // Without a positive duration there are no loops to separate, so the position is returned as it
  // is.
  if (includeLoops || s->duration <= 0) return static_cast<float>(s->position);
  // At the very end the subtraction below could give 0; a finished tween reports a full loop
  // instead.
  if (s->Finite() && s->position >= s->FullDuration()) return static_cast<float>(s->duration);
  // With a duration of 2, a position of 5 and 2 completed loops, this gives 1.
  return static_cast<float>(s->position - s->duration * s->completedLoops);
}

float Tween::Duration(bool includeLoops) const {
  const TweenSlot* s = Slot();
  if (!s || !s->Alive()) return 0.0f;
  if (!includeLoops) return static_cast<float>(s->duration);
  // An endless tween has no total, so its length over all loops is infinity; callers must not
  // assume a finite result.
  return s->Finite() ? static_cast<float>(s->FullDuration()) : std::numeric_limits<float>::infinity();
}

float Tween::Delay() const {
  const TweenSlot* s = Slot();
  return s && s->Alive() ? static_cast<float>(s->delay) : 0.0f;
}

int Tween::CompletedLoops() const {
  const TweenSlot* s = Slot();
  return s && s->Alive() ? s->completedLoops : 0;
}

// Null can mean either that no target is set or that the tween is gone; IsActive tells the two
// apart.
const void* Tween::Target() const {
  const TweenSlot* s = Slot();
  return s && s->Alive() ? s->target : nullptr;
}

}  // namespace eng
