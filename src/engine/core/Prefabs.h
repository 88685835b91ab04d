#pragma once
// Object templates by name ("Prefabs/formOptions"): a builder creates the
// object tree under a parent; Engine::Instantiate wakes it afterwards.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Scene;
class Transform;

class PrefabRegistry {
 public:
  // Builds the template's root object in `scene` under `parent` (may be null).
  using Builder = std::function<GameObject*(Scene& scene, Transform* parent)>;

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  const Builder* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace eng
