/*
 * Holds an object's components and answers typed searches over them, over its subtree and up its
 * chain of parents. Components enter through AddComponent and Attach, which hand ownership to this
 * object, and the searches return plain pointers into that storage. Active state has two parts:
 * the object's own flag, and the result of combining it with the parent's state, which the
 * downward searches use to skip branches.
 */
#pragma once
// An object in a scene: name, tag, active flag, its transform and the
// components it owns.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class Engine;
class Scene;

class GameObject : public Object {
 public:
  GameObject(Engine& engine, Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const { return engine_; }
  // Destroy was asked for and takes effect at the end of the frame.
  bool destroying() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    // T must derive from Component. Ownership moves to components_ in Attach, so the returned
    // pointer is only borrowed and the caller must not delete it.
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // The dynamic_cast also matches classes derived from T, and the earliest attached match wins.
    // Components marked destroyed can still be in the list, so they are passed over.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyed(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyed(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object ends the search for its whole branch, this object included: called on an
    // inactive root without includeInactive, the result is null even if the root itself has a T.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // The same into `out` (cleared first), so a caller can reuse its storage.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    // Starts at this object, then climbs to the root; active state is not checked on the way.
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  friend class SceneManager;
  void Attach(std::unique_ptr<Component> c);
  // Defined in the .cpp because Component is only forward declared here, and the templates above
  // cannot read its fields.
  static bool ComponentDestroyed(const Component* c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyed(c.get())) out.push_back(t);
    // Appends to the one shared list, so the order is this object's components, then each child's
    // branch in turn.
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  // Recomputes activeInHierarchy below a change and sends the callbacks.
  void UpdateActiveInHierarchy();
  // Hands this object and its children to another scene.
  void MoveToScene(Scene& scene);

  Engine& engine_;
  // A pointer rather than a reference because MoveToScene repoints it; it is set from a reference,
  // so scene() can dereference it unchecked.
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  // Declared before components_, so it is destroyed after them and still exists while their
  // destructors run.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // Cached result of activeSelf_, the parent's state and released_; UpdateActiveInHierarchy
  // compares against it to detect a change.
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  // Once set, the object counts as inactive whatever its own flag and parent say.
  bool released_ = false;
};

}  // namespace eng
