/*
 * Creates tweens in pooled slots, runs the frame pass over the top-level ones, and ends and
 * recycles them. A create call takes an index from a free list, fills the slot and returns a
 * handle of index and generation; the start value is read later, when the tween first moves.
 * Ending takes two steps: a slot is marked Dead, after waiting as Doomed if killed during a pass,
 * and goes back to its free list when the outermost Busy guard is gone. Slot references are held
 * across callbacks, which that wait and the deque allow.
 */
#include "engine/tween/TweenManager.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace eng {

double TweenSlot::FullDuration() const {
  return loops > 0 ? duration * loops : std::numeric_limits<double>::infinity();
}

// Puts a slot back to its defaults for its next user. The generation and sequenceSlot are left
// alone: the first tells old handles apart, the second picks the free list. A field added to the
// slot needs resetting here, or its value leaks into the next tween.
void TweenSlot::Reset() {
  state = SlotState::Free;
  kind = TweenKind::Value;
  target = nullptr;
  delay = duration = 0;
  loops = 1;
  loopType = LoopType::Restart;
  ease = Ease::OutQuad;
  overshoot = kDefaultOvershoot;
  period = 0;
  relative = realtime = snapping = paused = false;
  delayDone = started = completeFired = completing = false;
  loopFresh = true;
  delayElapsed = position = 0;
  completedLoops = 0;
  components = 1;
  for (int i = 0; i < 4; ++i) given[i] = start[i] = change[i] = 0;
  access = std::monostate{};
  strength = {};
  vectorStrength = false;
  vibrato = TweenManager::kDefaultVibrato;
  randomness = TweenManager::kDefaultRandomness;
  fadeOut = true;
  elasticity = 1;
  shake.Clear();
  path.Clear();
  waypoints.clear();
  items.clear();
  lastInsert = 0;
  onStart = nullptr;
  onUpdate = nullptr;
  onStepComplete = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
}

// Guards nest: a Kill made from a callback during Update brings the count from 2 back to 1, and
// slots are collected when Update's own guard brings it to 0.
TweenManager::Busy::~Busy() {
  if (--manager_.busy_ == 0) manager_.Compact();
}

// Each pool gets at least one slot, since Grow doubles the capacity and could not leave 0. The
// fixed seed makes the built-in random numbers repeat from run to run.
TweenManager::TweenManager(int tweenCapacity, int sequenceCapacity) : defaultEngine_(5489u) {
  AddSlots(false, tweenCapacity > 0 ? tweenCapacity : 1);
  AddSlots(true, sequenceCapacity > 0 ? sequenceCapacity : 1);
  SetRandomSource(nullptr);
}

// Both kinds share slots_, so an index alone does not tell its pool; sequenceSlot does.
void TweenManager::AddSlots(bool sequence, int count) {
  auto& list = sequence ? freeSequences_ : freeTweens_;
  list.reserve(list.size() + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    list.push_back(static_cast<std::uint32_t>(slots_.size()));
    TweenSlot& s = slots_.emplace_back();
    s.sequenceSlot = sequence;
    if (sequence) s.items.reserve(16);
  }
  (sequence ? sequenceCapacity_ : tweenCapacity_) += count;
  const auto total = static_cast<std::size_t>(tweenCapacity_ + sequenceCapacity_);
  active_.reserve(total);
  doomed_.reserve(total);
}

void TweenManager::Grow(bool sequence) {
  AddSlots(sequence, sequence ? sequenceCapacity_ : tweenCapacity_);
  Log::Warning(std::string(sequence ? "Tweens: sequence capacity reached, raised to "
                                    : "Tweens: tween capacity reached, raised to ") +
               std::to_string(sequence ? sequenceCapacity_ : tweenCapacity_));
}

// Sets just the fields below and relies on the rest being at their defaults. The list is a
// reference to a member, so it sees the indices that Grow adds.
std::uint32_t TweenManager::Allocate(bool sequence, TweenKind kind, const void* target, double duration) {
  auto& list = sequence ? freeSequences_ : freeTweens_;
  if (list.empty()) Grow(sequence);
  const std::uint32_t index = list.back();
  list.pop_back();
  TweenSlot& s = slots_[index];
  s.state = SlotState::Active;
  s.kind = kind;
  s.target = target;
  CountTarget(target, 1);
  s.duration = duration;
  active_.push_back(index);
  return index;
}

Tween TweenManager::Handle(std::uint32_t index) { return Tween(this, index, slots_[index].generation); }

// Gives null once the slot was released: Release raises the generation, so a handle with
// generation 4 does not match a slot at 5. A Dead slot still resolves until then, so a result does
// not mean the tween is live.
TweenSlot* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  TweenSlot& s = slots_[index];
  return (s.generation == generation && s.state != SlotState::Free) ? &s : nullptr;
}

const TweenSlot* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) const {
  return const_cast<TweenManager*>(this)->Resolve(index, generation);
}

// Children go back together with their sequence, also those that ended earlier, because Compact
// drops nested slots from active_.
void TweenManager::Release(std::uint32_t index) {
  TweenSlot& s = slots_[index];
  if (s.state == SlotState::Free) return;
  for (const SequenceItem& item : s.items)
    if (item.tween != kNoSlot) Release(item.tween);
  CountTarget(s.target, -1);
  s.Reset();
  ++s.generation;
  (s.sequenceSlot ? freeSequences_ : freeTweens_).push_back(index);
}

// Closes the gaps in active_ in place and keeps the creation order. Dead slots are released;
// nested ones just leave the list, as their sequence moves and releases them. It must not run
// during a loop over active_, which the Busy count prevents.
void TweenManager::Compact() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    const SlotState state = slots_[index].state;
    if (state == SlotState::Active || state == SlotState::Doomed) {
      active_[kept++] = index;
    } else if (state == SlotState::Dead) {
      Release(index);
    }
  }
  active_.resize(kept);
}

// The end value is stored as one to four floats whatever its type, so that playback can work
// component by component.
template <class V>
Tween TweenManager::Create(const void* target, TweenAccess<V> access, V endValue, float duration) {
  const std::uint32_t index = Allocate(false, TweenKind::Value, target, duration);
  TweenSlot& s = slots_[index];
  if constexpr (std::is_same_v<V, float> || std::is_same_v<V, int>) {
    s.components = 1;
    s.given[0] = static_cast<float>(endValue);
  } else if constexpr (std::is_same_v<V, Vec2>) {
    s.components = 2;
    s.given[0] = endValue.x;
    s.given[1] = endValue.y;
  } else if constexpr (std::is_same_v<V, Vec3>) {
    s.components = 3;
    s.given[0] = endValue.x;
    s.given[1] = endValue.y;
    s.given[2] = endValue.z;
  } else {
    s.components = 4;
    s.given[0] = endValue.r;
    s.given[1] = endValue.g;
    s.given[2] = endValue.b;
    s.given[3] = endValue.a;
  }
  s.access = std::move(access);
  return Handle(index);
}

// To is a header template but the body of Create is here, so each value type needs its
// instantiation. A new type also needs a place in To's check, ReadValue and WriteValue.
template Tween TweenManager::Create<float>(const void*, TweenAccess<float>, float, float);
template Tween TweenManager::Create<Vec2>(const void*, TweenAccess<Vec2>, Vec2, float);
template Tween TweenManager::Create<Vec3>(const void*, TweenAccess<Vec3>, Vec3, float);
template Tween TweenManager::Create<Color>(const void*, TweenAccess<Color>, Color, float);
template Tween TweenManager::Create<int>(const void*, TweenAccess<int>, int, float);

Tween TweenManager::ToAlpha(const void* target, std::function<Color()> get, std::function<void(Color)> set,
                            float endAlpha, float duration) {
  const std::uint32_t index = Allocate(false, TweenKind::Alpha, target, duration);
  TweenSlot& s = slots_[index];
  s.components = 1;
  s.given[0] = endAlpha;
  s.access = TweenAccess<Color>{std::move(get), std::move(set)};
  return Handle(index);
}

Tween TweenManager::CreateShake(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                                float duration, Vec3 strength, bool vector, int vibrato, float randomness,
                                bool fadeOut) {
  // The motion rule is applied once, at creation: changing it later leaves existing shakes as they
  // are.
  duration = motion_.ShakeSeconds(duration);
  const std::uint32_t index = Allocate(false, TweenKind::Shake, target, duration);
  TweenSlot& s = slots_[index];
  s.components = 3;
  // The eased fraction times the duration is the time looked up in the shake curve, so another
  // ease would bend the curve's own timing.
  s.ease = Ease::Linear;
  s.strength = strength * motion_.ShakeStrength(1);
  s.vectorStrength = vector;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.fadeOut = fadeOut;
  s.access = TweenAccess<Vec3>{std::move(get), std::move(set)};
  return Handle(index);
}

Tween TweenManager::Shake(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                          Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return CreateShake(target, std::move(get), std::move(set), duration, strength, true, vibrato, randomness, fadeOut);
}

Tween TweenManager::Shake(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                          float strength, int vibrato, float randomness, bool fadeOut) {
  return CreateShake(target, std::move(get), std::move(set), duration, Vec3{strength, strength, strength}, false,
                     vibrato, randomness, fadeOut);
}

Tween TweenManager::Punch(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                          float duration, int vibrato, float elasticity) {
  const std::uint32_t index = Allocate(false, TweenKind::Punch, target, duration);
  TweenSlot& s = slots_[index];
  s.components = 3;
  s.ease = Ease::Linear;
  s.strength = punch;
  s.vibrato = vibrato;
  s.elasticity = elasticity;
  s.access = TweenAccess<Vec3>{std::move(get), std::move(set)};
  return Handle(index);
}

Tween TweenManager::Path(const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                         std::span<const Vec3> waypoints, float duration) {
  const std::uint32_t index = Allocate(false, TweenKind::Path, target, duration);
  TweenSlot& s = slots_[index];
  s.components = 3;
  // Copied because the path is built when the tween starts, and the span's storage may be gone by
  // then.
  s.waypoints.assign(waypoints.begin(), waypoints.end());
  s.access = TweenAccess<Vec3>{std::move(get), std::move(set)};
  return Handle(index);
}

// A tween of zero length whose delay does the waiting: once that is over, the first move is
// already at the end and fires OnComplete. Even with delay 0 the callback waits for an Update.
Tween TweenManager::DelayedCall(float delay, TweenCallback callback, bool realtime) {
  const std::uint32_t index = Allocate(false, TweenKind::Call, nullptr, 0.0);
  TweenSlot& s = slots_[index];
  s.delay = delay > 0 ? delay : 0;
  s.realtime = realtime;
  s.onComplete = std::move(callback);
  return Handle(index);
}

Sequence TweenManager::CreateSequence() {
  const std::uint32_t index = Allocate(true, TweenKind::Sequence, nullptr, 0.0);
  slots_[index].ease = Ease::Linear;
  return Sequence(this, index, slots_[index].generation);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (inPass_) {
    Log::Warning("Tweens: Update called from a tween callback, ignored");
    return;
  }
  Busy busy(*this);
  inPass_ = true;
  // Taken before the loop because callbacks may append tweens to active_; those first move in the
  // next Update.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = active_[i];
    const TweenSlot& s = slots_[index];
    if (s.state != SlotState::Active || s.paused) continue;
    Advance(index, s.realtime ? unscaledDeltaTime : deltaTime);
  }
  // Cleared first so that a kill made from an OnKill below ends its tween at once instead of
  // adding to doomed_ during the loop.
  inPass_ = false;
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    const std::uint32_t index = doomed_[i];
    if (slots_[index].state == SlotState::Doomed) EndSlot(index, false);
  }
  doomed_.clear();
}

// The slot is Dead before anything else runs, so an OnKill that kills the same tween again finds
// nothing to do. Children end first, so their OnKill comes before that of the sequence.
void TweenManager::EndSlot(std::uint32_t index, bool silent) {
  TweenSlot& s = slots_[index];
  if (s.state == SlotState::Dead || s.state == SlotState::Free) return;
  s.state = SlotState::Dead;
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    const std::uint32_t child = s.items[i].tween;
    if (child != kNoSlot) EndSlot(child, silent);
  }
  if (!silent && s.onKill) s.onKill();
}

// During a pass the slot is just marked Doomed: that stops it from moving and makes Running fail,
// while its OnKill waits until the pass is over. Asking to complete an endless tween simply kills
// it, as there is no end to jump to.
void TweenManager::KillSlot(std::uint32_t index, bool complete) {
  TweenSlot& s = slots_[index];
  if (!s.Alive()) return;
  if (complete && s.Finite()) {
    CompleteSlot(index);
    return;
  }
  if (inPass_) {
    s.state = SlotState::Doomed;
    doomed_.push_back(index);
  } else {
    EndSlot(index, false);
  }
}

void TweenManager::CompleteSlot(std::uint32_t index) {
  TweenSlot& s = slots_[index];
  // A nested tween jumps to its own end and leaves its sequence, which plays on.
  if (!s.Alive() || !s.Finite() || s.completing) return;
  // Keeps a callback fired by the jump from starting the same jump again.
  s.completing = true;
  s.delayDone = true;
  // OnStart is skipped, but the start value must still be read to work out the end.
  if (!s.started) Startup(index);
  MoveTo(index, s.FullDuration(), index, Mode::Completing);
  if (s.Alive()) KillSlot(index, false);
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  Busy busy(*this);
  if (!targetSlots_.contains(target)) return 0;
  int hits = 0;
  // Scans the slots and not active_, because nested tweens are not kept there.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    TweenSlot& s = slots_[i];
    if (!s.Alive() || s.target != target) continue;
    ++hits;
    KillSlot(static_cast<std::uint32_t>(i), complete);
  }
  return hits;
}

int TweenManager::Complete(const void* target) {
  if (!target) return 0;
  Busy busy(*this);
  if (!targetSlots_.contains(target)) return 0;
  int hits = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    TweenSlot& s = slots_[i];
    if (!s.Alive() || s.target != target || !s.Finite()) continue;
    ++hits;
    CompleteSlot(static_cast<std::uint32_t>(i));
  }
  return hits;
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target || !targetSlots_.contains(target)) return false;
  // The count also covers ended slots not yet released, so a live one must still be found.
  for (const TweenSlot& s : slots_)
    if (s.Alive() && s.target == target) return true;
  return false;
}

// An entry is erased when its count reaches 0, so finding a target means that at least one slot in
// use has it.
void TweenManager::CountTarget(const void* target, int change) {
  if (!target) return;
  auto it = targetSlots_.try_emplace(target, 0).first;
  it->second += change;
  if (it->second == 0) targetSlots_.erase(it);
}

void TweenManager::Retarget(TweenSlot& s, const void* target) {
  CountTarget(s.target, -1);
  s.target = target;
  CountTarget(target, 1);
}

void TweenManager::KillTarget(const void* target) {
  if (!target) return;
  Busy busy(*this);
  // Called for every object and component destroyed: most have no tween at all.
  if (!targetSlots_.contains(target)) return;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    TweenSlot& s = slots_[i];
    // Doomed slots are included because their OnKill is still to come and could touch the target
    // that is gone.
    if ((s.Alive() || s.state == SlotState::Doomed) && s.target == target) EndSlot(static_cast<std::uint32_t>(i), true);
  }
}

// Walks the top-level list, so a sequence counts as one hit however many tweens it holds.
int TweenManager::KillAll(bool complete) {
  Busy busy(*this);
  int hits = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    if (slots_[index].state != SlotState::Active) continue;
    ++hits;
    KillSlot(index, complete);
  }
  return hits;
}

void TweenManager::SetRandomSource(RandomRange random) {
  if (random) {
    random_ = std::move(random);
  } else {
    random_ = [this](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(defaultEngine_); };
  }
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (std::uint32_t index : active_)
    if (slots_[index].state == SlotState::Active) ++n;
  return n;
}

}  // namespace eng
