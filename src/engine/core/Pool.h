#pragma once
// Object pools: a named pool holds named entries built from prefabs; spawning
// takes a parked instance (or builds one), despawning parks it again, now or
// after a delay. Components of an instance hear OnSpawned / OnDespawned.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

class SpawnPool : public Component {
 public:
  // The pool's name; pools register with the engine while alive.
  std::string poolName;

  // An entry built from the prefab (or the entry name itself if it is a
  // prefab name); `preload` instances are built at once, parked.
  void AddEntry(std::string entry, std::string prefab, int preload = 0);
  bool HasEntry(std::string_view entry) const;

  // Returns an active instance at the world position and rotation, under
  // parent (the pool's object if null); null (logged) for an unknown entry.
  GameObject* Spawn(std::string_view entry, Vec3 position = {}, Quat rotation = {}, Transform* parent = nullptr);
  // Parks the instance now (or after `delay` game seconds). Unknown objects
  // are logged and left alone.
  void Despawn(GameObject* instance, float delay = 0);
  bool IsSpawned(const GameObject* instance) const;
  int CountSpawned(std::string_view entry) const;
  int CountParked(std::string_view entry) const;
  void DespawnAll();

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    std::string prefab;
    std::vector<Ref<GameObject>> parked;
    std::vector<Ref<GameObject>> spawned;
  };
  GameObject* Build(Entry& e);
  // Sends fn to every component of the instance's tree.
  void Notify(GameObject* instance, void (Component::*fn)());
  Entry* EntryOf(const GameObject* instance, bool* spawned);
  std::map<std::string, Entry, std::less<>> entries_;
  // One list per nesting level (a handler may spawn or despawn), kept between calls.
  std::vector<std::vector<Component*>> notifyLists_;
  size_t notifyDepth_ = 0;
};

// The live pools by name.
class Pools {
 public:
  SpawnPool* Get(std::string_view name) const;
  SpawnPool* operator[](std::string_view name) const { return Get(name); }

 private:
  friend class SpawnPool;
  std::map<std::string, SpawnPool*, std::less<>> pools_;
};

}  // namespace eng
