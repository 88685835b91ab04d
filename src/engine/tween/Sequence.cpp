/*
 * Edits a sequence's timeline while it has not started. The public methods check Editable, work
 * out a time and hand tweens to Place, which takes over the tween's slot and records an item;
 * callbacks become items without a slot. The slot's items stay sorted by start time, duration is
 * the end of the timeline, and lastInsert is where Join puts the next tween. After appending
 * tweens of 1 s and 2 s, duration is 3 and a Join starts at 1.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

TweenSlot* Sequence::Editable() const {
  TweenSlot* s = Slot();
  if (!s || s->kind != TweenKind::Sequence) return nullptr;
  if (s->state != SlotState::Active || s->started || s->delayElapsed > 0) {
    // A handle whose slot is no longer alive is refused silently; the warning is for live
    // sequences.
    if (s->Alive()) Log::Warning("Tweens: a sequence cannot change once it has started or is nested");
    return nullptr;
  }
  return s;
}

namespace {

void InsertItem(std::vector<SequenceItem>& items, SequenceItem item, bool front) {
  // upper_bound puts an item after those with the same start, so equal times keep their insertion
  // order. A prepended item goes before them all.
  auto at = front ? items.begin()
                  : std::upper_bound(items.begin(), items.end(), item.start,
                                     [](double t, const SequenceItem& i) { return t < i.start; });
  items.insert(at, std::move(item));
}

void Shift(TweenSlot& s, double by) {
  for (SequenceItem& item : s.items) item.start += by;
  s.duration += by;
  s.lastInsert += by;
}

}  // namespace

void Sequence::Place(double at, Tween tween, bool prepend) {
  TweenSlot* s = Editable();
  if (!s) return;
  // The item stores only a slot index, which has meaning only within the same manager.
  TweenSlot* t = tween.manager_ == manager_ ? tween.Slot() : nullptr;
  if (!t || t == s || t->state != SlotState::Active || t->started || t->delayElapsed > 0) {
    Log::Warning("Tweens: only a live tween that has not started can go into a sequence");
    return;
  }
  if (!t->Finite()) {
    Log::Warning("Tweens: an endless tween in a sequence plays once");
    // Must happen before the length is taken, as an endless tween has no finite one.
    t->loops = 1;
  }
  // Leaving the Active state also stops the tween from being placed in a second sequence, because
  // the check above demands Active.
  t->state = SlotState::Nested;
  const double length = t->delay + t->FullDuration();
  if (prepend) {
    // Everything moves back first, so that the new item can occupy 0 up to its length.
    Shift(*s, length);
    at = 0;
  }
  at = std::max(0.0, at);
  InsertItem(s->items, SequenceItem{at, length, tween.index_, nullptr}, prepend);
  s->lastInsert = at;
  // An item that ends inside the timeline leaves the duration alone: 1 s inserted at 0.5 into 3 s
  // still gives 3, but inserted at 5 gives 6.
  s->duration = std::max(s->duration, at + length);
}

Sequence& Sequence::Append(Tween tween) {
  if (TweenSlot* s = Editable()) Place(s->duration, tween, false);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (TweenSlot* s = Editable()) Place(s->lastInsert, tween, false);
  return *this;
}

Sequence& Sequence::Insert(float p, Tween tween) {
  if (Editable()) Place(p, tween, false);
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  if (Editable()) Place(0, tween, true);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // lastInsert is untouched, so a Join after an interval still starts with the last placed tween.
  if (TweenSlot* s = Editable()) s->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (TweenSlot* s = Editable()) Shift(*s, std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (TweenSlot* s = Editable()) InsertCallback(static_cast<float>(s->duration), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float p, TweenCallback callback) {
  if (TweenSlot* s = Editable()) {
    const double at = std::max(0.0f, p);
    // The item has zero length and no slot, and lastInsert does not move, so callbacks do not
    // affect where Join places a tween.
    InsertItem(s->items, SequenceItem{at, 0, kNoSlot, std::move(callback)}, false);
    s->duration = std::max(s->duration, at);
  }
  return *this;
}

}  // namespace eng
