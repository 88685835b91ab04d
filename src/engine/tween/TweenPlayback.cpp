// TweenManager: moving tweens and sequences along their timelines.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace eng {
namespace {

// One microsecond of slack, so that rounding in summed frame times cannot leave a delay or an end
// just short: 0.9999995 of 1 counts as 1.
constexpr double kTimeEpsilon = 1e-6;

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, floored to -3 with a rest of
// 0.5, gives -2.
float RoundHalfEven(float v) {
  const float down = std::floor(v);
  const float rest = v - down;
  if (rest > 0.5f) return down + 1.0f;
  if (rest < 0.5f) return down;
  return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

// Zero-based loop at a position. The very end belongs to the last loop: with duration 2 and 3
// loops, 5 and 6 both give 2. The endless limit stays one below the int maximum so that adding 1
// cannot overflow.
int LoopAt(const TweenSlot& s, double position) {
  if (s.duration <= 0) return s.loops > 0 ? s.loops - 1 : 0;
  if (s.loops > 0 && position >= s.FullDuration()) return s.loops - 1;
  const double k = std::floor(position / s.duration);
  const double last = s.loops > 0 ? s.loops - 1 : std::numeric_limits<int>::max() - 1;
  return static_cast<int>(std::clamp(k, 0.0, last));
}

// Counts finished loops, so unlike LoopAt the end gives the full count: position 6 gives 3 in the
// same case.
int CompletedLoopsAt(const TweenSlot& s, double position) {
  if (s.loops > 0 && position >= s.FullDuration()) return s.loops;
  if (s.duration <= 0) return 0;
  return LoopAt(s, position);
}

}  // namespace

// Asked after callbacks, which may have killed the tween being moved or the root whose move is
// under way. A sequence passes its own index, so a killed child does not stop it.
bool TweenManager::Running(std::uint32_t index, std::uint32_t root) const {
  return slots_[index].Alive() && slots_[root].Alive();
}

void TweenManager::ReadValue(TweenSlot& s, float* out) {
  if (auto* a = std::get_if<TweenAccess<float>>(&s.access)) {
    out[0] = a->get();
  } else if (auto* a2 = std::get_if<TweenAccess<Vec2>>(&s.access)) {
    const Vec2 v = a2->get();
    out[0] = v.x;
    out[1] = v.y;
  } else if (auto* a3 = std::get_if<TweenAccess<Vec3>>(&s.access)) {
    const Vec3 v = a3->get();
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
  } else if (auto* c = std::get_if<TweenAccess<Color>>(&s.access)) {
    const Color v = c->get();
    out[0] = v.r;
    out[1] = v.g;
    out[2] = v.b;
    out[3] = v.a;
  } else if (auto* i = std::get_if<TweenAccess<int>>(&s.access)) {
    out[0] = static_cast<float>(i->get());
  }
}

void TweenManager::WriteValue(TweenSlot& s, const float* in) {
  if (auto* a = std::get_if<TweenAccess<float>>(&s.access)) {
    a->set(s.snapping ? RoundHalfEven(in[0]) : in[0]);
  } else if (auto* a2 = std::get_if<TweenAccess<Vec2>>(&s.access)) {
    Vec2 v{in[0], in[1]};
    if (s.snapping) v = {RoundHalfEven(v.x), RoundHalfEven(v.y)};
    a2->set(v);
  } else if (auto* a3 = std::get_if<TweenAccess<Vec3>>(&s.access)) {
    Vec3 v{in[0], in[1], in[2]};
    if (s.snapping) v = {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)};
    a3->set(v);
  } else if (auto* c = std::get_if<TweenAccess<Color>>(&s.access)) {
    c->set(Color{in[0], in[1], in[2], in[3]});
  } else if (auto* i = std::get_if<TweenAccess<int>>(&s.access)) {
    i->set(static_cast<int>(RoundHalfEven(in[0])));
  }
}

// Runs when the tween first moves, so the start is the value at that time and not at creation.
// With start 10 and given 15 the change is 5, or 15 if relative.
void TweenManager::Startup(std::uint32_t index) {
  TweenSlot& s = slots_[index];
  s.started = true;
  switch (s.kind) {
    case TweenKind::Value:
      ReadValue(s, s.start);
      for (int c = 0; c < s.components; ++c) s.change[c] = (s.relative ? s.given[c] : s.given[c] - s.start[c]);
      break;
    case TweenKind::Alpha: {
      float color[4] = {};
      ReadValue(s, color);
      s.start[0] = color[3];
      s.change[0] = s.relative ? s.given[0] : s.given[0] - s.start[0];
      break;
    }
    case TweenKind::Shake:
      ReadValue(s, s.start);
      s.shake.BuildShake(static_cast<float>(s.duration), s.strength, s.vectorStrength, s.vibrato, s.randomness,
                         s.fadeOut, random_);
      break;
    case TweenKind::Punch:
      ReadValue(s, s.start);
      s.shake.BuildPunch(static_cast<float>(s.duration), s.strength, s.vibrato, s.elasticity);
      break;
    case TweenKind::Path: {
      ReadValue(s, s.start);
      // Relative waypoints are offsets from the start, not from one another. They are changed in
      // place, so running this twice would shift them twice.
      const Vec3 from{s.start[0], s.start[1], s.start[2]};
      if (s.relative)
        for (Vec3& w : s.waypoints) w += from;
      s.path.Build(from, s.waypoints);
      break;
    }
    case TweenKind::Call:
    case TweenKind::Sequence:
      break;
  }
}

void TweenManager::ApplyValue(TweenSlot& s) {
  if (s.kind == TweenKind::Call || s.kind == TweenKind::Sequence) return;
  const int loop = LoopAt(s, s.position);
  // Stays 1 at the very end and for zero length, which also avoids dividing by 0.
  double u = 1.0;
  if (s.duration > 0 && !(s.loops > 0 && s.position >= s.FullDuration()))
    u = (s.position - static_cast<double>(loop) * s.duration) / s.duration;
  // Mirrored before easing, so the way back retraces the way out; at the end of 2 yoyo loops u is
  // 0 again.
  if (s.loopType == LoopType::Yoyo && (loop % 2) == 1) u = 1.0 - u;
  const float f = EvaluateEase(s.ease, static_cast<float>(u), static_cast<float>(s.duration), s.overshoot, s.period);
  // Adds one whole change per earlier loop: start 0, change 10, loop 2 and f 0.5 give 25. Shakes,
  // punches and paths do not use it.
  const float increments = s.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
  float value[4] = {};
  switch (s.kind) {
    case TweenKind::Value:
      for (int c = 0; c < s.components; ++c) value[c] = s.start[c] + s.change[c] * (increments + f);
      break;
    case TweenKind::Alpha:
      ReadValue(s, value);
      value[3] = s.start[0] + s.change[0] * (increments + f);
      break;
    case TweenKind::Shake:
    case TweenKind::Punch: {
      const Vec3 offset = s.shake.Evaluate(f * static_cast<float>(s.duration));
      value[0] = s.start[0] + offset.x;
      value[1] = s.start[1] + offset.y;
      value[2] = s.start[2] + offset.z;
      break;
    }
    case TweenKind::Path: {
      const Vec3 p = s.path.Evaluate(f);
      value[0] = p.x;
      value[1] = p.y;
      value[2] = p.z;
      break;
    }
    case TweenKind::Call:
    case TweenKind::Sequence:
      return;
  }
  WriteValue(s, value);
}

// Time left over when the delay ends is played at once: delay 0.5, elapsed 0.48 and dt 0.03 leave
// 0.01 to move. Later loops do not wait again.
void TweenManager::Advance(std::uint32_t index, double dt) {
  TweenSlot& s = slots_[index];
  if (!s.delayDone) {
    s.delayElapsed += dt;
    if (s.delayElapsed + kTimeEpsilon < s.delay) return;
    dt = std::max(0.0, s.delayElapsed - s.delay);
    s.delayDone = true;
  }
  if (!s.started) {
    // Called before Startup reads the start value, so a value set in OnStart is the one the tween
    // starts from.
    if (s.onStart) {
      s.onStart();
      if (!s.Alive()) return;
    }
    Startup(index);
  }
  MoveTo(index, s.position + dt, index, Mode::Normal);
  // A tween killed by its own callbacks is Doomed by now, and Update ends it after the pass.
  if (s.state == SlotState::Active && s.Finite() && s.position >= s.FullDuration()) EndSlot(index, false);
}

// After a move: OnUpdate, OnStepComplete per finished loop, then OnComplete
// once at the end. Any callback may kill the tween; the rest are then skipped.
void TweenManager::FireStepCallbacks(std::uint32_t index, std::uint32_t root, Mode mode, int finishedLoops) {
  TweenSlot& s = slots_[index];
  const bool atEnd = s.Finite() && s.position >= s.FullDuration();
  if (mode == Mode::Silent) {
    // A silent rewind to the start arms OnComplete again for the next loop; a silent move to the
    // end uses it up without a call.
    s.completeFired = atEnd;
    return;
  }
  if (s.onUpdate) {
    s.onUpdate();
    if (!Running(index, root)) return;
  }
  if (mode == Mode::Normal) {
    // The count can exceed 1 after a long frame; after a backward move it can be negative, and
    // nothing fires.
    for (int i = 0; i < finishedLoops && s.onStepComplete; ++i) {
      s.onStepComplete();
      if (!Running(index, root)) return;
    }
  }
  if (!atEnd) {
    s.completeFired = false;
  } else if (!s.completeFired) {
    s.completeFired = true;
    if (s.onComplete) s.onComplete();
  }
}

void TweenManager::MoveTo(std::uint32_t index, double to, std::uint32_t root, Mode mode) {
  if (slots_[index].kind == TweenKind::Sequence)
    SequenceTo(index, to, root, mode);
  else
    TweenerTo(index, to, root, mode);
}

// Jumps straight to a time, forwards or backwards. With duration 1, a move from 0.9 to 3.2 writes
// the value once but reports 3 finished loops.
void TweenManager::TweenerTo(std::uint32_t index, double to, std::uint32_t root, Mode mode) {
  TweenSlot& s = slots_[index];
  int newLoops = 0;
  if (s.duration <= 0 && !s.Finite()) {
    // An endless loop of zero length: one loop per update, always at its end.
    s.position = 0;
    newLoops = 1;
  } else {
    const double full = s.FullDuration();
    to = std::clamp(to, 0.0, full);
    if (full - to <= kTimeEpsilon) to = full;
    s.position = to;
    const int done = CompletedLoopsAt(s, to);
    newLoops = done - s.completedLoops;
    s.completedLoops = done;
  }
  ApplyValue(s);
  FireStepCallbacks(index, root, mode, newLoops);
}

void TweenManager::SequenceTo(std::uint32_t index, double to, std::uint32_t root, Mode mode) {
  TweenSlot& s = slots_[index];
  // Completing holds back callbacks of the sequence itself; its children still play theirs.
  const Mode childMode = mode == Mode::Silent ? Mode::Silent : Mode::Normal;
  const double d = s.duration;
  const bool yoyo = s.loopType == LoopType::Yoyo;
  int finished = 0;
  if (d <= 0) {
    // Every loop takes no time: each one plays its callbacks once.
    const int remaining = s.Finite() ? s.loops - s.completedLoops : 1;
    for (int i = 0; i < remaining; ++i) {
      if (i > 0 && !yoyo) Rewind(index, root);
      RenderSequence(index, 0, 0, true, root, childMode);
      if (!Running(index, root)) return;
      ++finished;
    }
    if (s.Finite()) s.completedLoops = s.loops;
    s.position = s.Finite() ? s.FullDuration() : 0;
  } else {
    const double full = s.FullDuration();
    to = std::clamp(to, 0.0, full);
    if (full - to <= kTimeEpsilon) to = full;
    const double from = s.position;
    // A finished sequence has completedLoops equal to loops, one past the last valid index.
    int k = s.Finite() ? std::min(s.completedLoops, s.loops - 1) : s.completedLoops;
    if (to >= from) {
      double cur = from;
      // Plays a long step loop by loop so that no item is skipped: with d 2, going from 1.5 to 4.5
      // renders 1.5 to 2, then 0 to 2, then 0 to 0.5, and finishes 2 loops.
      for (;;) {
        const double loopStart = k * d;
        const double loopEnd = loopStart + d;
        const bool last = s.Finite() && k == s.loops - 1;
        // The second test covers rounding that puts loopEnd slightly above full.
        const bool reachesEnd = to >= loopEnd || (last && to >= full);
        const double target = reachesEnd ? loopEnd : to;
        double a = std::clamp(cur - loopStart, 0.0, d);
        double b = std::clamp(target - loopStart, 0.0, d);
        // Odd yoyo loops run from d down to 0, so RenderSequence gets a backward stretch.
        if (yoyo && (k % 2) == 1) {
          a = d - a;
          b = d - b;
        }
        const bool fresh = s.loopFresh;
        s.loopFresh = false;
        RenderSequence(index, a, b, fresh, root, childMode);
        if (!Running(index, root)) return;
        if (!reachesEnd) break;
        ++finished;
        s.completedLoops = k + 1;
        if (last) break;
        ++k;
        cur = loopEnd;
        // Children return to their start before the next loop, while a yoyo leaves them at the
        // turning point. A fresh loop may fire callbacks at time 0; a yoyo has already fired those
        // on its way back.
        if (!yoyo) {
          Rewind(index, root);
          if (!Running(index, root)) return;
          s.loopFresh = true;
        }
      }
    } else {
      const int kTo = LoopAt(s, to);
      auto local = [&](double p, int loop) {
        const double l = std::clamp(p - loop * d, 0.0, d);
        return (yoyo && (loop % 2) == 1) ? d - l : l;
      };
      if (kTo == k) {
        RenderSequence(index, local(from, k), local(to, k), false, root, childMode);
      } else {
        // An earlier loop is rebuilt and not played backwards: children rewind, then move silently
        // to the wanted time, so callbacks in between do not fire.
        Rewind(index, root);
        if (!Running(index, root)) return;
        RenderSequence(index, 0, local(to, kTo), false, root, Mode::Silent);
      }
      if (!Running(index, root)) return;
      s.completedLoops = kTo;
    }
    s.position = to;
  }
  FireStepCallbacks(index, root, mode, finished);
}

void TweenManager::RenderSequence(std::uint32_t index, double from, double to, bool fresh, std::uint32_t root,
                                  Mode mode) {
  TweenSlot& s = slots_[index];
  const double d = s.duration;
  auto eased = [&](double t) {
    if (d <= 0) return 0.0;
    if (s.ease == Ease::Linear) return t;
    return d * EvaluateEase(s.ease, static_cast<float>(t / d), static_cast<float>(d), s.overshoot, s.period);
  };
  const double ea = eased(from);
  const double eb = eased(to);
  const std::size_t n = s.items.size();
  // Direction is judged after easing, because an ease that overshoots can run the timeline back
  // while time goes on.
  if (eb >= ea) {
    for (std::size_t i = 0; i < n; ++i) {
      SequenceItem& item = s.items[i];
      if (item.tween == kNoSlot) {
        // The range leaves out its start and includes its end, so a callback at 1.0 fires in the
        // step from 0.9 to 1.0 and not again from 1.0 to 1.1. A fresh loop has no earlier step, so
        // its start counts too.
        const bool passed = (ea < item.start || (fresh && item.start <= ea)) && item.start <= eb;
        if (mode != Mode::Silent && passed && item.callback) {
          item.callback();
          if (!Running(index, root)) return;
        }
        continue;
      }
      const TweenSlot& child = slots_[item.tween];
      if (child.state != SlotState::Nested) continue;
      // A child not yet reached stays unstarted, so its start value is read when its turn comes.
      if (!child.started && eb < item.start) continue;
      GotoChild(item.tween, std::clamp(eb - item.start, 0.0, item.length), root, mode);
      if (!Running(index, root)) return;
    }
  } else {
    // Later items are undone first, so where several tweens write one value, the earliest has the
    // last word.
    for (std::size_t i = n; i-- > 0;) {
      SequenceItem& item = s.items[i];
      if (item.tween == kNoSlot) {
        // Going back, the range includes eb and leaves out ea, so a callback at the turning point
        // does not fire twice.
        const bool passed = eb <= item.start && item.start < ea;
        if (mode != Mode::Silent && passed && item.callback) {
          item.callback();
          if (!Running(index, root)) return;
        }
        continue;
      }
      const TweenSlot& child = slots_[item.tween];
      if (child.state != SlotState::Nested || !child.started) continue;
      GotoChild(item.tween, std::clamp(eb - item.start, 0.0, item.length), root, mode);
      if (!Running(index, root)) return;
    }
  }
}

// Children stay started, so their start values are not read again and the next loop plays from the
// same ones.
void TweenManager::Rewind(std::uint32_t index, std::uint32_t root) {
  TweenSlot& s = slots_[index];
  for (std::size_t i = s.items.size(); i-- > 0;) {
    const std::uint32_t child = s.items[i].tween;
    if (child == kNoSlot) continue;
    const TweenSlot& c = slots_[child];
    if (c.state != SlotState::Nested || !c.started) continue;
    GotoChild(child, 0, root, Mode::Silent);
    if (!Running(index, root)) return;
  }
}

// The child's delay is part of its local time: local 0.7 with delay 0.5 moves it to 0.2. An
// unstarted child is not touched until its delay is over.
void TweenManager::GotoChild(std::uint32_t child, double local, std::uint32_t root, Mode mode) {
  TweenSlot& c = slots_[child];
  if (!c.started) {
    if (local + kTimeEpsilon < c.delay) return;
    c.delayDone = true;
    if (mode != Mode::Silent && c.onStart) {
      c.onStart();
      if (!Running(child, root)) return;
    }
    Startup(child);
  }
  MoveTo(child, std::max(0.0, local - c.delay), root, mode);
}

}  // namespace eng
