#pragma once
// Plays an object's animations as states: one state at a time, changed by
// named triggers (each leads to a state) or by a state's end (to its next
// state). A trigger stays set until a transition takes it, as the game's
// designers expect. Events on a clip reach OnAnimationEvent on every
// component of the object when the play passes their time. Game time by
// default; unscaled time for menus shown while the game is paused.
// Deactivating the object rewinds it to its first state.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"

namespace eng {

class Animator : public Component {
 public:
  // The first state added is the one the object starts in.
  void AddState(std::string name, AnimationClip clip, std::string next = {});
  // From any state, `trigger` leads to `state`.
  void AddTransition(std::string trigger, std::string state);

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const { return triggers_.contains(std::string(trigger)); }
  // Starts a state from its beginning now.
  void Play(std::string_view state);

  const std::string& state() const { return state_; }
  // Seconds into the current state's clip (within its loop).
  float stateTime() const { return time_; }
  bool useUnscaledTime = false;

  void OnEnable() override;
  void Update() override;

 private:
  struct State {
    AnimationClip clip;
    std::string next;
  };
  void Enter(const std::string& state);
  // Sends the events in (from, to] of the clip.
  void SendEvents(const AnimationClip& clip, float from, float to);

  std::map<std::string, State, std::less<>> states_;
  std::map<std::string, std::string, std::less<>> transitions_;
  std::set<std::string, std::less<>> triggers_;
  std::string first_;
  std::string state_;
  float time_ = 0;
};

}  // namespace eng
