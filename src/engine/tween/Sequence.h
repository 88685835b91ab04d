#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks played
// as one tween. The tweens put in it belong to it and are no longer updated on
// their own. Items can be added until the sequence starts.

#include <utility>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the current end.
  Sequence& Append(Tween tween);
  // At the start of the last inserted item.
  Sequence& Join(Tween tween);
  // At time p.
  Sequence& Insert(float p, Tween tween);
  // At 0, after moving everything else back by its length.
  Sequence& Prepend(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  // Runs when the playhead passes p.
  Sequence& InsertCallback(float p, TweenCallback callback);

  Sequence& SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
  }
  Sequence& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f) {
    Tween::SetEase(ease, overshootOrAmplitude, period);
    return *this;
  }
  Sequence& SetLoops(int n, LoopType type = LoopType::Restart) {
    Tween::SetLoops(n, type);
    return *this;
  }
  Sequence& SetUpdate(bool realtime) {
    Tween::SetUpdate(realtime);
    return *this;
  }
  Sequence& SetTarget(const void* target) {
    Tween::SetTarget(target);
    return *this;
  }
  Sequence& OnStart(TweenCallback c) {
    Tween::OnStart(std::move(c));
    return *this;
  }
  Sequence& OnUpdate(TweenCallback c) {
    Tween::OnUpdate(std::move(c));
    return *this;
  }
  Sequence& OnStepComplete(TweenCallback c) {
    Tween::OnStepComplete(std::move(c));
    return *this;
  }
  Sequence& OnComplete(TweenCallback c) {
    Tween::OnComplete(std::move(c));
    return *this;
  }
  Sequence& OnKill(TweenCallback c) {
    Tween::OnKill(std::move(c));
    return *this;
  }

 private:
  friend class TweenManager;
  Sequence(TweenManager* manager, std::uint32_t index, std::uint32_t generation) : Tween(manager, index, generation) {}
  // Slot of this sequence when it can still take items, else null.
  TweenSlot* Editable() const;
  void Place(double at, Tween tween, bool prepend);
};

}  // namespace eng
