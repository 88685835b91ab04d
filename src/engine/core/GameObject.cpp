/*
 * Ties an object to its components, its scene and its place in the tree. A change of the active
 * flag becomes engine calls that wake, enable or disable components, the parent's before those of
 * its children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : engine_(engine), scene_(&scene), name_(std::move(name)), transform_(*this) {}

// Defaulted here, where Component is a complete type, as deleting through the unique_ptrs in
// components_ requires.
GameObject::~GameObject() = default;

bool GameObject::ComponentDestroyed(const Component* c) { return c->destroyed_; }

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  engine_.Register(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
  engine_.RequestRedraw();
}

void GameObject::UpdateActiveInHierarchy() {
  Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_) && !released_;
  // Children read only this flag of their parent, so an unchanged result ends the walk: under an
  // inactive parent, SetActive(true) computes false again and stops here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: a callback may add components to this object.
  if (now) {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      // A component not yet awoken goes to WakeOrQueue whatever its enabled_ flag; an awoken one
      // is enabled only if that flag is set.
      if (!c->awoken_) {
        engine_.WakeOrQueue(c);
      } else if (c->enabled_) {
        engine_.EnableComponent(c);
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      engine_.StopRoutinesOf(c);
      engine_.CancelInvoke(c, {}, true);
      engine_.DisableComponent(c);
    }
  }
  auto children = transform_.children();  // a callback may re-parent
  for (Transform* child : children) child->gameObject().UpdateActiveInHierarchy();
}

void GameObject::MoveToScene(Scene& scene) {
  if (scene_ == &scene) return;
  // The old scene has to give the object up first, so scene_ is switched only afterwards.
  scene.Take(scene_->Release(this));
  scene_ = &scene;
  for (Transform* child : transform_.children()) child->gameObject().MoveToScene(scene);
}

}  // namespace eng
