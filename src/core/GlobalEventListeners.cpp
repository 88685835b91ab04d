/*
 * Keeps callbacks under growing ids and calls them in the order they were added. An id is not
 * reused after Remove or Clear, so an old one cannot remove a newer listener.
 */
#include "core/GlobalEventListeners.h"

#include <algorithm>

namespace game {

EventList GlobalEventListeners::LevelChangedEvent;
EventList GlobalEventListeners::GoldChangedEvent;

int EventList::Add(Listener listener) {
  const int id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void EventList::Remove(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void EventList::Raise() const {
  // Walking a copy keeps the iteration valid when a callback changes the list. A listener added
  // during the round waits for the next one.
  const auto snapshot = listeners_;
  for (const auto& entry : snapshot) {
    const int id = entry.first;
    // Looks in the live list, so a listener removed by an earlier callback in this round is
    // skipped although the copy still has it.
    const bool stillListening =
        std::any_of(listeners_.begin(), listeners_.end(), [id](const auto& other) { return other.first == id; });
    if (stillListening && entry.second) entry.second();
  }
}

}  // namespace game
