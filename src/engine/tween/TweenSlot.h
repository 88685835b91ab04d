#pragma once
// The storage of one tween or sequence inside TweenManager's pool. Slots are
// reused, so their containers keep their capacity from one tween to the next.

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/ShakeCurve.h"

namespace eng {

using TweenCallback = std::function<void()>;

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

enum class TweenKind : std::uint8_t { Value, Alpha, Shake, Punch, Path, Call, Sequence };

// Free: in the pool. Active: a top-level tween. Nested: owned by a sequence.
// Doomed: killed during the tween pass, ends when the pass does. Dead: ended,
// waiting to go back to the pool.
enum class SlotState : std::uint8_t { Free, Active, Nested, Doomed, Dead };

template <class T>
struct TweenAccess {
  std::function<T()> get;
  std::function<void(T)> set;
};

using TweenAccessor = std::variant<std::monostate, TweenAccess<float>, TweenAccess<Vec2>, TweenAccess<Vec3>,
                                   TweenAccess<Color>, TweenAccess<int>>;

struct SequenceItem {
  double start = 0;
  double length = 0;
  std::uint32_t tween = kNoSlot;  // kNoSlot for a callback
  TweenCallback callback;
};

struct TweenSlot {
  std::uint32_t generation = 1;
  SlotState state = SlotState::Free;
  TweenKind kind = TweenKind::Value;
  bool sequenceSlot = false;

  const void* target = nullptr;
  double delay = 0;
  double duration = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  bool relative = false;
  bool realtime = false;
  bool snapping = false;
  bool paused = false;

  bool delayDone = false;
  bool started = false;
  bool completeFired = false;
  bool completing = false;  // inside Complete(), so a callback cannot start it again
  bool loopFresh = true;    // a sequence whose playhead sits at the start of a loop not yet played
  double delayElapsed = 0;
  double position = 0;  // time played after the delay, over all loops
  int completedLoops = 0;

  int components = 1;
  float given[4] = {};
  float start[4] = {};
  float change[4] = {};
  TweenAccessor access;

  Vec3 strength;
  bool vectorStrength = false;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
  float elasticity = 1;
  ShakeCurve shake;
  PathCurve path;
  std::vector<Vec3> waypoints;

  std::vector<SequenceItem> items;
  double lastInsert = 0;

  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  bool Alive() const { return state == SlotState::Active || state == SlotState::Nested; }
  bool Finite() const { return loops > 0; }
  double FullDuration() const;
  // Back to the pool's defaults, keeping container capacity and the generation.
  void Reset();
};

}  // namespace eng
