/*
 * Recycles prefab instances so that repeated spawning need not build new ones. Each entry keeps
 * two lists of weak handles: Spawn moves an instance from parked to spawned, or builds one when
 * none is parked, and Despawn moves it back. Awake publishes the pool by name in the engine's
 * Pools map, and OnDestroy withdraws it.
 */
#include "engine/core/Pool.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace eng {

SpawnPool* Pools::Get(std::string_view name) const {
  auto it = pools_.find(name);
  return it == pools_.end() ? nullptr : it->second;
}

void SpawnPool::Awake() {
  if (poolName.empty()) poolName = gameObject().name();
  // A later pool with the same name takes over the slot.
  engine().pools().pools_[poolName] = this;
}

void SpawnPool::OnDestroy() {
  auto& map = engine().pools().pools_;
  auto it = map.find(poolName);
  // Erases the slot only if it still points here, so a pool that has been replaced does not
  // unregister its successor.
  if (it != map.end() && it->second == this) map.erase(it);
}

void SpawnPool::AddEntry(std::string entry, std::string prefab, int preload) {
  Entry& e = entries_[entry];
  // The entry name is moved from only after it has served as the map key above. Adding a name
  // again changes the prefab but keeps the existing instances.
  e.prefab = prefab.empty() ? std::move(entry) : std::move(prefab);
  for (int i = 0; i < preload; ++i)
    if (GameObject* g = Build(e)) e.parked.push_back(g);
}

bool SpawnPool::HasEntry(std::string_view entry) const { return entries_.find(entry) != entries_.end(); }

GameObject* SpawnPool::Build(Entry& e) {
  // Parked instances live inactive under the pool's object.
  GameObject* g = engine().Instantiate(e.prefab, &transform());
  if (!g) return nullptr;
  g->SetActive(false);
  return g;
}

void SpawnPool::Notify(GameObject* g, void (Component::*fn)()) {
  // Each nesting level has its own list: if a handler in the outermost call (depth 0) spawns
  // something, the inner call fills list 1 and leaves list 0 intact.
  const size_t depth = notifyDepth_++;
  if (notifyLists_.size() <= depth) notifyLists_.resize(depth + 1);
  g->GetComponentsInChildren<Component>(notifyLists_[depth], true);
  // Indexed afresh each time: a nested call may grow notifyLists_.
  for (size_t i = 0; i < notifyLists_[depth].size(); ++i) (notifyLists_[depth][i]->*fn)();
  notifyLists_[depth].clear();
  --notifyDepth_;
}

namespace {
void Prune(std::vector<Ref<GameObject>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& r) { return !r; }), list.end());
}
}  // namespace

GameObject* SpawnPool::Spawn(std::string_view entry, Vec3 position, Quat rotation, Transform* parent) {
  auto it = entries_.find(entry);
  if (it == entries_.end()) {
    Log::Error("Pool '" + poolName + "' has no entry '" + std::string(entry) + "'");
    return nullptr;
  }
  Entry& e = it->second;
  // Handles of destroyed instances go first, so the back of the list is sure to be a live object.
  Prune(e.parked);
  GameObject* g = nullptr;
  if (!e.parked.empty()) {
    g = e.parked.back().get();
    e.parked.pop_back();
  } else {
    g = Build(e);
    if (!g) return nullptr;
  }
  g->transform().SetParent(parent ? parent : &transform(), false);
  g->transform().SetPosition(position);
  g->transform().SetRotation(rotation);
  // Recorded before activation and OnSpawned, so a handler that despawns the instance at once
  // finds it in the spawned list.
  e.spawned.push_back(g);
  g->SetActive(true);
  Notify(g, &Component::OnSpawned);
  return g;
}

SpawnPool::Entry* SpawnPool::EntryOf(const GameObject* instance, bool* spawned) {
  for (auto& [name, e] : entries_) {
    for (auto& r : e.spawned)
      if (r.get() == instance) {
        *spawned = true;
        return &e;
      }
    for (auto& r : e.parked)
      if (r.get() == instance) {
        *spawned = false;
        return &e;
      }
  }
  return nullptr;
}

void SpawnPool::Despawn(GameObject* instance, float delay) {
  if (!instance) return;
  bool spawned = false;
  Entry* e = EntryOf(instance, &spawned);
  if (!e) {
    Log::Warning("Pool '" + poolName + "' was asked to despawn '" + instance->name() +
                 "', which is not one of its instances");
    return;
  }
  // Already parked, so a repeated despawn does nothing and cannot enter the instance twice.
  if (!spawned) return;
  if (delay > 0) {
    // The instance may be destroyed during the delay; the weak handle then reads null and the
    // callback does nothing.
    Ref<GameObject> ref(instance);
    Invoke(
        [this, ref] {
          if (ref) Despawn(ref.get());
        },
        delay);
    return;
  }
  // Leaves the spawned list before the handlers run, so IsSpawned is already false inside
  // OnDespawned, and it is deactivated only after they have run.
  e->spawned.erase(std::remove(e->spawned.begin(), e->spawned.end(), instance), e->spawned.end());
  Notify(instance, &Component::OnDespawned);
  instance->SetActive(false);
  instance->transform().SetParent(&transform(), false);
  e->parked.push_back(instance);
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
  bool spawned = false;
  return const_cast<SpawnPool*>(this)->EntryOf(instance, &spawned) && spawned;
}

int SpawnPool::CountSpawned(std::string_view entry) const {
  auto it = entries_.find(entry);
  if (it == entries_.end()) return 0;
  int n = 0;
  // Handles to destroyed instances stay listed but are not counted: three spawned with one since
  // destroyed gives 2.
  for (auto& r : it->second.spawned) n += r ? 1 : 0;
  return n;
}

int SpawnPool::CountParked(std::string_view entry) const {
  auto it = entries_.find(entry);
  if (it == entries_.end()) return 0;
  int n = 0;
  for (auto& r : it->second.parked) n += r ? 1 : 0;
  return n;
}

void SpawnPool::DespawnAll() {
  for (auto& [name, e] : entries_) {
    // Iterates over a copy because Despawn erases from e.spawned, which would invalidate the
    // loop's iterators.
    auto list = e.spawned;
    for (auto& r : list)
      if (r) Despawn(r.get());
  }
}

}  // namespace eng
