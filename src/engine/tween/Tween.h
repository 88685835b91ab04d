#pragma once
// A safe handle to one tween (or sequence) of a TweenManager. It stays safe to
// use after the tween has ended: every call then does nothing and queries
// answer as for a dead tween. A handle must not outlive its manager.

#include <cstdint>

#include "engine/tween/TweenSlot.h"

namespace eng {

class TweenManager;

class Tween {
 public:
  Tween() = default;

  // Live (not killed, not completed); a tween inside a live sequence counts.
  bool IsActive() const;
  // Live and not paused.
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween&) const = default;

  // Settings that shape the timing (delay, loops, relative) apply only before
  // the tween starts; the others apply at any time.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
  // n = 0 counts as 1, a negative n loops forever.
  Tween& SetLoops(int n, LoopType type = LoopType::Restart);
  Tween& SetRelative(bool relative = true);
  // Real-time tweens advance by the unscaled frame time.
  Tween& SetUpdate(bool realtime);
  Tween& SetTarget(const void* target);
  // Rounds the values (not colours) to whole numbers, half to even.
  Tween& SetSnapping(bool snapping = true);

  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);

  // Jumps to the end (OnUpdate, OnComplete, then OnKill); nothing for endless loops.
  void Complete();
  // Stops where it is with OnKill only; Kill(true) completes first.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  // Time played after the delay; with includeLoops false, within the current loop.
  float Elapsed(bool includeLoops = true) const;
  // One loop, or all of them (infinite for endless loops).
  float Duration(bool includeLoops = true) const;
  float Delay() const;
  int CompletedLoops() const;
  const void* Target() const;

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}
  TweenSlot* Slot() const;

  TweenManager* manager_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace eng
