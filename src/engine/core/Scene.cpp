/*
 * Keeps a scene's two lists in step: objects_ owns the GameObjects through unique_ptr, while
 * roots_ holds plain pointers to transforms that have no parent. CreateObject and Take add to both
 * as needed, and the two Release forms hand ownership back to the caller. Find matches the first
 * name against the roots and leaves the rest of the path to Transform::Find.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name, int handle) : engine_(engine), name_(std::move(name)), handle_(handle) {}

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  // The parent's scene wins over the one this was called on, so a new child is owned by the same
  // scene as its parent.
  Scene& home = parent ? parent->gameObject().scene() : *this;
  auto object = std::make_unique<GameObject>(engine_, home, std::move(name));
  GameObject* raw = object.get();
  home.objects_.push_back(std::move(object));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
    raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  } else {
    home.AddRoot(&raw->transform_);
  }
  engine_.RequestRedraw();
  return raw;
}

std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->released_) out.push_back(o.get());
  return out;
}

GameObject* Scene::Find(std::string_view path, bool includeInactive) const {
  // "a/b/c" splits into "a", matched here, and "b/c", passed on below. If the rest is not found
  // under one root, the next root of that name is tried.
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (Transform* r : roots_) {
    GameObject& g = r->gameObject();
    if (g.name() != first || g.destroying()) continue;
    if (!includeInactive && !g.activeInHierarchy()) continue;
    if (slash == std::string_view::npos) return &g;
    if (Transform* t = r->Find(path.substr(slash + 1))) {
      if (includeInactive || t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
  }
  return nullptr;
}

void Scene::AddRoot(Transform* t, int index) {
  // The default -1 and indices past the end both append: with 3 roots, 7 becomes 3.
  if (index < 0 || index > static_cast<int>(roots_.size())) index = static_cast<int>(roots_.size());
  roots_.insert(roots_.begin() + index, t);
}

void Scene::RemoveRoot(Transform* t) { roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end()); }

void Scene::Take(std::unique_ptr<GameObject> object) {
  if (!object) return;
  // Must run before the move below, which leaves object empty. A child is reached through its
  // parent, so it gets no root entry.
  if (!object->transform().parent()) AddRoot(&object->transform());
  objects_.push_back(std::move(object));
}

std::vector<std::unique_ptr<GameObject>> Scene::Release(const std::vector<GameObject*>& objects) {
  std::unordered_map<const GameObject*, size_t> place;
  place.reserve(objects.size());
  std::vector<Scene*> scenes;
  for (size_t i = 0; i < objects.size(); ++i) {
    // A pointer listed twice keeps its first position; its later slot in the result stays null.
    place.emplace(objects[i], i);
    Scene* s = &objects[i]->scene();
    if (std::find(scenes.begin(), scenes.end(), s) == scenes.end()) scenes.push_back(s);
  }
  std::vector<std::unique_ptr<GameObject>> out(objects.size());
  for (Scene* s : scenes) {
    // Compacts in place, keeping creation order. Releasing {C, A} from {A, B, C} puts C in out[0]
    // and A in out[1], and B moves to slot 0 before the list shrinks to 1.
    size_t kept = 0;
    for (std::unique_ptr<GameObject>& o : s->objects_) {
      auto it = place.find(o.get());
      if (it != place.end())
        out[it->second] = std::move(o);
      else
        s->objects_[kept++] = std::move(o);
    }
    s->objects_.resize(kept);
    std::erase_if(s->roots_, [&](Transform* t) { return place.contains(&t->gameObject()); });
  }
  return out;
}

// Gives null if this scene does not own the object.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  for (auto it = objects_.begin(); it != objects_.end(); ++it) {
    if (it->get() == object) {
      std::unique_ptr<GameObject> out = std::move(*it);
      objects_.erase(it);
      RemoveRoot(&object->transform());
      return out;
    }
  }
  return nullptr;
}

}  // namespace eng
