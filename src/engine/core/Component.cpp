/*
 * Forwards a component's routines, delayed calls and enable changes to the engine, passing itself
 * as owner so that the engine can cancel them with it. Every forwarding call needs an attached
 * game object, since the engine is reached through it.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; no callback runs.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  Engine& e = engine();
  if (enabled) {
    // Wake runs Awake and then enables, whereas EnableComponent returns at once for a component
    // that has not awoken.
    if (!awoken_)
      e.Wake(this);
    else
      e.EnableComponent(this);
  } else {
    e.DisableComponent(this);
  }
  e.RequestRedraw();
}

RoutineHandle Component::StartRoutine(Routine routine) { return engine().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { engine().StopRoutine(handle); }
void Component::StopAllRoutines() { engine().StopRoutinesOf(this); }

void Component::Invoke(std::function<void()> fn, float seconds, std::string name) {
  engine().Invoke(this, std::move(fn), seconds, -1, std::move(name));
}
void Component::InvokeRepeating(std::function<void()> fn, float seconds, float repeatRate, std::string name) {
  // A negative rate marks a one-shot call in the engine, so it is raised to 0 here to keep the
  // call repeating.
  engine().Invoke(this, std::move(fn), seconds, repeatRate < 0 ? 0 : repeatRate, std::move(name));
}
void Component::CancelInvoke() { engine().CancelInvoke(this, {}, true); }
void Component::CancelInvoke(std::string_view name) { engine().CancelInvoke(this, name, false); }
bool Component::IsInvoking() const { return engine().IsInvoking(this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return engine().IsInvoking(this, name, false); }

}  // namespace eng
