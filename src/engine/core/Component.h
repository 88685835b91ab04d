#pragma once
// Base class of every behaviour: lifecycle callbacks, pointer, trigger and
// pool handlers, routines and delayed calls owned by the component.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Engine;
class GameObject;
class Transform;
class Collider2D;
struct PointerEvent;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  // False only before the component is attached to an object.
  bool hasGameObject() const { return gameObject_ != nullptr; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Starts a routine now: it runs up to its first wait before this returns.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Runs fn after `seconds` of game time (negative counts as 0). A name lets
  // CancelInvoke/IsInvoking pick the call out.
  void Invoke(std::function<void()> fn, float seconds, std::string name = {});
  void InvokeRepeating(std::function<void()> fn, float seconds, float repeatRate, std::string name = {});
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Pointer handlers. The pointer goes to the nearest object, from the one hit
  // upwards, that has a component answering true to HandlesPointer().
  virtual bool HandlesPointer() const { return false; }
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&) {}

  // Trigger handlers, called on every component of both objects of a pair.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  // Pool handlers.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}

  // An animation event of the object's Animator: its name and text argument.
  virtual void OnAnimationEvent(std::string_view /*name*/, std::string_view /*argument*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable still owed
  bool destroyed_ = false;
};

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace eng
