#pragma once
// The two process-wide change notifications of the save data: the active
// level and the gold of a profile changed.

#include <functional>
#include <utility>
#include <vector>

namespace game {

// A list of parameterless listeners; a listener may remove itself (or add
// others) while the list is being raised.
class EventList {
 public:
  using Listener = std::function<void()>;
  // Returns an id for Remove.
  int Add(Listener listener);
  void Remove(int id);
  void Raise() const;
  void Clear() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

class GlobalEventListeners {
 public:
  // Raised by PlayerSaveData::SetActiveLevel.
  static EventList LevelChangedEvent;
  // Raised by PlayerSaveData::SetGold.
  static EventList GoldChangedEvent;
};

}  // namespace game
