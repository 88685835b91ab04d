#pragma once
// A loaded scene: the objects it owns, in creation order, and its root
// objects in sibling order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;
class GameObject;
class Transform;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  Engine& engine() const { return engine_; }
  bool isLoaded() const { return loaded_; }

  // Creates an object in this scene (under parent, if given).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<Transform*>& roots() const { return roots_; }
  // Objects of this scene, in creation order (those not yet released).
  std::vector<GameObject*> objects() const;
  // First object, active or not, by name or path "a/b/c" from a root.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class SceneManager;
  friend class Transform;
  void AddRoot(Transform* t, int index = -1);
  void RemoveRoot(Transform* t);
  void Take(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  // Takes the objects out of their scenes in one pass over each scene's list;
  // their owners come back in the order given.
  static std::vector<std::unique_ptr<GameObject>> Release(const std::vector<GameObject*>& objects);

  Engine& engine_;
  std::string name_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
};

}  // namespace eng
