/*
 * Each Update either takes one set trigger and enters its state, or advances the current clip,
 * sends the events passed, applies the pose and follows the state's end. Every state change goes
 * through Enter, which needs a name already in states_. Event handlers run inside these calls and
 * may change state or disable the object, so Update checks again after sending.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

void Animator::AddState(std::string name, AnimationClip clip, std::string next) {
  // Copied before the next line moves the name away. Adding a name again replaces its state but
  // leaves the starting state as it was.
  if (first_.empty()) first_ = name;
  states_[std::move(name)] = State{std::move(clip), std::move(next)};
  // Added to a running object: it starts in its first state now.
  if (state_.empty() && isActiveAndEnabled()) Enter(first_);
}

void Animator::AddTransition(std::string trigger, std::string state) {
  transitions_[std::move(trigger)] = std::move(state);
}

// Triggers form a set, so setting one twice before it is taken still causes one transition.
void Animator::SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }

void Animator::ResetTrigger(std::string_view trigger) {
  if (auto it = triggers_.find(trigger); it != triggers_.end()) triggers_.erase(it);
}

void Animator::Play(std::string_view state) {
  if (!states_.contains(state)) {
    Log::Warning("Animator on " + gameObject().name() + ": no state " + std::string(state));
    return;
  }
  Enter(std::string(state));
}

// The state must exist, as the lookup is not checked. Handlers run last, once the new state, time
// and pose are in place.
void Animator::Enter(const std::string& state) {
  state_ = state;
  time_ = 0;
  const State& s = states_.find(state)->second;
  s.clip.Apply(gameObject(), 0);
  // The range leaves out its start, so -1 lets events at time 0 through.
  SendEvents(s.clip, -1, 0);
}

void Animator::OnEnable() {
  triggers_.clear();
  if (!first_.empty()) Enter(first_);
}

void Animator::Update() {
  if (state_.empty()) return;
  // Triggers are tried in name order and at most one is taken a frame. One without a transition to
  // a known state stays set.
  for (auto it = triggers_.begin(); it != triggers_.end(); ++it) {
    const auto to = transitions_.find(*it);
    if (to == transitions_.end() || !states_.contains(to->second)) continue;
    const std::string target = to->second;
    // Erased before Enter, so a handler that sets the same trigger again keeps it for a later
    // frame.
    triggers_.erase(it);
    Enter(target);
    return;
  }
  const Time& clock = engine().time();
  const std::string current = state_;
  const State& s = states_.find(current)->second;
  // The floor keeps fmod from dividing by zero on an empty clip.
  const float length = std::max(s.clip.length, 1e-6f);
  const float next = time_ + (useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
  SendEvents(s.clip, time_, std::min(next, length));
  // An event handler may have changed the state or switched the object off.
  if (state_ != current || !isActiveAndEnabled()) return;
  if (next < length) {
    time_ = next;
  } else if (s.clip.loop) {
    // With length 1, time 0.9 and a step of 0.3, events in (0.9, 1] went out above; time wraps to
    // 0.2 and those from 0 to 0.2 follow.
    time_ = std::fmod(next, length);
    SendEvents(s.clip, -1, time_);
    if (state_ != current || !isActiveAndEnabled()) return;
  } else {
    // Held at the end, later frames send an empty range, so the last events do not repeat.
    time_ = length;
  }
  s.clip.Apply(gameObject(), time_);
  if (!s.clip.loop && next >= length && !s.next.empty() && states_.contains(s.next)) Enter(s.next);
}

void Animator::SendEvents(const AnimationClip& clip, float from, float to) {
  // The due events are picked before any handler runs, and go out in the clip's own order.
  std::vector<const AnimationEvent*> due;
  for (const AnimationEvent& e : clip.events)
    if (e.time > from && e.time <= to) due.push_back(&e);
  for (const AnimationEvent* e : due) {
    // A handler may deactivate or destroy the object: stop there.
    if (!isActiveAndEnabled()) return;
    for (Component* c : gameObject().GetComponents<Component>()) c->OnAnimationEvent(e->name, e->argument);
  }
}

}  // namespace eng
