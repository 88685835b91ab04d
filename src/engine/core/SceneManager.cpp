/*
 * Loads and unloads scenes by name, at once where allowed and otherwise through queues. A
 * background load sits in async_ until Advance finds its time up and its activation allowed, then
 * moves to pending_, which deferred loads and unloads enter directly. ProcessPending works through
 * that queue in order by way of DoLoad and DoUnload. The persistent scene is held apart from
 * scenes_, so a Single load does not unload it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::RegisteredNames() const {
  std::vector<std::string> out;
  for (auto& [name, b] : builders_) out.push_back(name);
  return out;
}

bool SceneManager::MustWait() const { return engine_.inFrame() || !engine_.CanDestroyNow() || loading_ > 0; }

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!Has(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return false;
  }
  if (MustWait()) {
    pending_.push_back({std::string(name), mode, nullptr});
  } else {
    DoLoad(std::string(name), mode);
  }
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!Has(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = std::string(name);
  op->mode = mode;
  async_.push_back({std::string(name), mode, op});
  return op;
}

void SceneManager::UnloadScene(std::string_view name) {
  Pending p;
  p.name = std::string(name);
  p.unload = true;
  // The name is queued, not a Scene pointer, because an earlier change in the queue may remove the
  // scene; ProcessPending looks it up again and skips it if it is gone.
  if (MustWait()) {
    pending_.push_back(std::move(p));
  } else if (Scene* s = GetSceneByName(name)) {
    DoUnload(s);
  }
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  if (persistent_ && persistent_->name() == name) return persistent_.get();
  return nullptr;
}

Scene& SceneManager::persistentScene() {
  if (!persistent_) {
    // Handle 0 is free for this scene because nextHandle_ starts at 1.
    persistent_ = std::make_unique<Scene>(engine_, kPersistentSceneName, 0);
    persistent_->loaded_ = true;
  }
  return *persistent_;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only whole trees move: a child goes with its root.
  Transform* root = object->transform().root();
  root->gameObject().MoveToScene(persistentScene());
}

void SceneManager::Advance(float unscaledDeltaTime) {
  for (size_t i = 0; i < async_.size();) {
    Pending& p = async_[i];
    p.elapsed += unscaledDeltaTime;
    // With 0.1 s to load and frames of 0.04 s, progress goes to about 0.36, 0.72 and then 0.9. A
    // setting of zero or less completes on the first call.
    float frac = emulatedLoadSeconds > 0 ? std::min(1.0f, p.elapsed / emulatedLoadSeconds) : 1.0f;
    // The max keeps progress from falling if emulatedLoadSeconds is raised during the load.
    p.op->progress = std::max(p.op->progress, 0.9f * frac);
    if (frac >= 1.0f && p.op->allowSceneActivation) {
      // Activation happens with the frame's other scene changes.
      pending_.push_back({p.name, p.mode, p.op});
      // The next entry slides into slot i, so i is not advanced. The reference p is no longer
      // valid after this.
      async_.erase(async_.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
  }
}

void SceneManager::ProcessPending() {
  while (!pending_.empty()) {
    // Moved out before the load runs, since a builder can ask for further changes that grow
    // pending_. The loop then picks those up too.
    Pending p = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (p.unload) {
      if (Scene* s = GetSceneByName(p.name)) DoUnload(s);
      continue;
    }
    DoLoad(p.name, p.mode);
    if (p.op) {
      p.op->progress = 1;
      p.op->isDone = true;
    }
  }
}

void SceneManager::DoUnload(Scene* scene) {
  if (!scene || scene == persistent_.get()) return;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  engine_.DestroySceneObjects(*scene);
  // Keeps the Scene alive until the function ends, after active_ has been turned away from it.
  std::unique_ptr<Scene> gone = std::move(*it);
  scenes_.erase(it);
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
  auto b = builders_.find(name);
  if (b == builders_.end()) return;
  // Raised before the old scenes go, so a change asked for during unloading or building is queued
  // instead of running inside this load.
  ++loading_;
  if (mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) DoUnload(scenes_.back().get());
    engine_.OnSceneChange();
  }
  Scene* previousActive = active_;
  scenes_.push_back(std::make_unique<Scene>(engine_, name, nextHandle_++));
  Scene* scene = scenes_.back().get();
  // While it is built and wakes, the new scene is the active one, so objects
  // created from Awake land in it. An additive load then gives it back.
  active_ = scene;
  engine_.BeginBuild();
  b->second(*scene);
  engine_.EndBuild();
  // If nothing was active before, an additive scene stays the active one.
  if (mode == LoadSceneMode::Additive && previousActive) active_ = previousActive;
  scene->loaded_ = true;
  Log::Debug("Scene loaded: " + name);
  if (onSceneLoaded) onSceneLoaded(*scene);
  // Lowered only after the callback, so a load requested from onSceneLoaded still waits.
  --loading_;
  engine_.Settle();
}

}  // namespace eng
