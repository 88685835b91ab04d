/*
 * Passes control between nested routines by symmetric transfer while RoutineEntry::leaf follows
 * the innermost one. Awaiting a child gives it the parent's entry and a continuation, and the
 * child's end hands control back there.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    if (p.entry) p.entry->leaf = p.continuation;
    return p.continuation;
  }
  // A routine nobody awaits has no continuation; the no-op handle returns control to its resumer.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineEntry* entry = parent.promise().entry;
  child.promise().entry = entry;
  child.promise().continuation = parent;
  if (entry) entry->leaf = child;
  return child;
}

namespace detail {
void SuspendFor(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until) {
  RoutineEntry* entry = h.promise().entry;
  if (!entry) return;
  entry->leaf = h;
  entry->owner->engine().SuspendRoutine(entry, kind, seconds, std::move(until));
}
}  // namespace detail

}  // namespace eng
