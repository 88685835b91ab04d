#pragma once
// The actions a widget runs when something happens to it (a click, a new
// value). Actions configured in the layout (persistent, added by scene
// builders) run first and survive RemoveAllListeners; actions added at run
// time can be removed one by one or all together.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UIEvent {
 public:
  using Action = std::function<void(Args...)>;
  using Handle = uint64_t;

  // An action of the layout; the name says what it calls (for inspection).
  void AddPersistentListener(Action action, std::string name = {}) {
    persistent_.push_back({0, std::move(action), std::move(name)});
  }
  Handle AddListener(Action action) {
    runtime_.push_back({++next_, std::move(action), {}});
    return next_;
  }
  void RemoveListener(Handle handle) {
    std::erase_if(runtime_, [&](const Entry& e) { return e.handle == handle; });
  }
  // Removes the actions added at run time; layout actions stay.
  void RemoveAllListeners() { runtime_.clear(); }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  const std::string& GetPersistentMethodName(int index) const {
    return persistent_.at(static_cast<size_t>(index)).name;
  }
  int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

  // Runs the layout actions, then the run-time ones, as they stood when the
  // call began (an action may add or remove others).
  void Invoke(Args... args) {
    std::vector<Action> calls;
    calls.reserve(persistent_.size() + runtime_.size());
    for (const Entry& e : persistent_) calls.push_back(e.action);
    for (const Entry& e : runtime_) calls.push_back(e.action);
    for (Action& a : calls)
      if (a) a(args...);
  }

 private:
  struct Entry {
    Handle handle;
    Action action;
    std::string name;
  };
  std::vector<Entry> persistent_;
  std::vector<Entry> runtime_;
  Handle next_ = 0;
};

}  // namespace eng
