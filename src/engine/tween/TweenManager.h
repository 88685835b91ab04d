#pragma once
// Owns and advances every tween of the game: value tweens through getters and
// setters, fades, shakes, punches, paths, delayed calls and sequences. The
// engine owns one instance, calls Update once per frame and KillTarget when an
// object goes away. Tweens are pooled: no allocation per frame once warm.

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MotionRule.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"

namespace eng {

template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

class TweenManager {
 public:
  static constexpr int kDefaultTweenCapacity = 350;
  static constexpr int kDefaultSequenceCapacity = 50;
  static constexpr int kDefaultVibrato = 10;
  static constexpr float kDefaultRandomness = 90.0f;

  explicit TweenManager(int tweenCapacity = kDefaultTweenCapacity, int sequenceCapacity = kDefaultSequenceCapacity);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Tweens the value behind get/set to endValue. The value type comes from the
  // getter: float, Vec2, Vec3, Color or int (ints round half to even, so a
  // visible-character count from 0 to L shows round(L x eased t)).
  template <class Getter, class Setter>
  Tween To(const void* target, Getter&& get, Setter&& set, TweenValueOf<Getter> endValue, float duration) {
    using V = TweenValueOf<Getter>;
    static_assert(std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> ||
                      std::is_same_v<V, Color> || std::is_same_v<V, int>,
                  "tweened values are float, Vec2, Vec3, Color or int");
    return Create(target,
                  TweenAccess<V>{std::function<V()>(std::forward<Getter>(get)),
                                 std::function<void(V)>(std::forward<Setter>(set))},
                  endValue, duration);
  }

  // Changes only the alpha; the other channels are read again on every update.
  Tween ToAlpha(const void* target, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                float duration);

  // Shakes around the start value and ends on it (linear overall by default).
  Tween Shake(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
              Vec3 strength, int vibrato = kDefaultVibrato, float randomness = kDefaultRandomness, bool fadeOut = true);
  Tween Shake(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
              float strength, int vibrato = kDefaultVibrato, float randomness = kDefaultRandomness,
              bool fadeOut = true);

  // Punches away by `punch` and springs back to the start (linear overall by default).
  Tween Punch(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float duration,
              int vibrato = kDefaultVibrato, float elasticity = 1.0f);

  // Moves along a Catmull-Rom path through the waypoints at constant speed.
  Tween Path(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
             std::span<const Vec3> waypoints, float duration);

  // Runs `callback` after `delay` seconds (as the tween's OnComplete).
  Tween DelayedCall(float delay, TweenCallback callback, bool realtime = false);

  Sequence CreateSequence();

  // Advances game-time tweens by deltaTime and real-time ones by unscaledDeltaTime.
  void Update(float deltaTime, float unscaledDeltaTime);

  // On every live tween of the target, those inside sequences too (they end
  // and leave their sequence playing): returns how many were hit. A null
  // target (delayed calls, sequences without one) is never matched.
  int Kill(const void* target, bool complete = false);
  int Complete(const void* target);
  bool IsTweening(const void* target) const;
  // The target is gone: its tweens end without any callback.
  void KillTarget(const void* target);
  int KillAll(bool complete = false);

  // How much things move; every shake made here follows it.
  MotionRule& motion() { return motion_; }
  const MotionRule& motion() const { return motion_; }

  // Where shakes draw their random numbers; an empty one restores the built-in generator.
  void SetRandomSource(RandomRange random);

  // Live top-level tweens and sequences.
  int ActiveCount() const;
  int TweenCapacity() const { return tweenCapacity_; }
  int SequenceCapacity() const { return sequenceCapacity_; }

  // A target key for things that are not objects; ids start at 1.
  static const void* IdKey(std::uintptr_t id) { return reinterpret_cast<const void*>(id); }

 private:
  friend class Tween;
  friend class Sequence;

  // How a move runs callbacks: all, those of a Complete() call (no OnStart or
  // OnStepComplete of the tween itself), or none (rewinding a sequence).
  enum class Mode : std::uint8_t { Normal, Completing, Silent };

  // Keeps slots from going back to the pool while callbacks may still run.
  class Busy {
   public:
    explicit Busy(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenManager& manager_;
  };

  template <class V>
  Tween Create(const void* target, TweenAccess<V> access, V endValue, float duration);
  Tween CreateShake(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                    Vec3 strength, bool vector, int vibrato, float randomness, bool fadeOut);

  std::uint32_t Allocate(bool sequence, TweenKind kind, const void* target, double duration);
  void AddSlots(bool sequence, int count);
  // Doubles the pool of that kind, with one log line.
  void Grow(bool sequence);
  Tween Handle(std::uint32_t index);
  TweenSlot* Resolve(std::uint32_t index, std::uint32_t generation);
  const TweenSlot* Resolve(std::uint32_t index, std::uint32_t generation) const;
  void Release(std::uint32_t index);
  void Compact();
  // Keeps targetSlots_ in step with the slots' targets.
  void CountTarget(const void* target, int change);
  void Retarget(TweenSlot& s, const void* target);

  void Advance(std::uint32_t index, double dt);
  void Startup(std::uint32_t index);
  void MoveTo(std::uint32_t index, double to, std::uint32_t root, Mode mode);
  void TweenerTo(std::uint32_t index, double to, std::uint32_t root, Mode mode);
  void SequenceTo(std::uint32_t index, double to, std::uint32_t root, Mode mode);
  void RenderSequence(std::uint32_t index, double from, double to, bool fresh, std::uint32_t root, Mode mode);
  void Rewind(std::uint32_t index, std::uint32_t root);
  void GotoChild(std::uint32_t child, double local, std::uint32_t root, Mode mode);
  void ApplyValue(TweenSlot& s);
  void ReadValue(TweenSlot& s, float* out);
  void WriteValue(TweenSlot& s, const float* in);
  bool Running(std::uint32_t index, std::uint32_t root) const;
  void FireStepCallbacks(std::uint32_t index, std::uint32_t root, Mode mode, int finishedLoops);

  void CompleteSlot(std::uint32_t index);
  void KillSlot(std::uint32_t index, bool complete);
  void EndSlot(std::uint32_t index, bool silent);

  MotionRule motion_;
  std::deque<TweenSlot> slots_;  // a deque keeps slots in place while it grows
  std::vector<std::uint32_t> freeTweens_;
  std::vector<std::uint32_t> freeSequences_;
  std::vector<std::uint32_t> active_;  // top-level tweens in creation order
  std::vector<std::uint32_t> doomed_;
  // How many slots in use (not free) aim at each target: the lookups by target
  // skip the scan of every slot for the many targets with none.
  std::unordered_map<const void*, int> targetSlots_;
  int tweenCapacity_ = 0;
  int sequenceCapacity_ = 0;
  int busy_ = 0;
  bool inPass_ = false;
  RandomRange random_;
  std::mt19937 defaultEngine_;
};

}  // namespace eng
