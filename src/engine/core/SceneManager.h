#pragma once
// Scenes built by registered builders by name; replacing or additive loads,
// an emulated background load with held-back activation, and the scene of
// objects that survive scene changes.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;
class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// A background load in progress. Progress rises to 0.9 while the scene
// "loads"; it is built when activation is allowed, then progress is 1.
struct AsyncOperation {
  std::string sceneName;
  LoadSceneMode mode = LoadSceneMode::Single;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
  // How long an emulated background load takes to reach 0.9, in real seconds.
  static constexpr float kDefaultEmulatedLoadSeconds = 0.1f;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  std::vector<std::string> RegisteredNames() const;

  // Loads at the end of the current frame (at once outside a frame).
  // Returns false (and logs) for an unknown name.
  bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(std::string_view name);

  Scene* activeScene() const { return active_; }
  void SetActiveScene(Scene* scene) { active_ = scene; }
  Scene* GetSceneByName(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
  Scene& persistentScene();
  // Moves a root object (and its children) into the persistent scene.
  void DontDestroyOnLoad(GameObject* object);

  float emulatedLoadSeconds = kDefaultEmulatedLoadSeconds;
  // Called after a scene was built and its objects woke.
  std::function<void(Scene&)> onSceneLoaded;

 private:
  friend class Engine;
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    float elapsed = 0;
    bool unload = false;
  };
  void Advance(float unscaledDeltaTime);  // background loads
  void ProcessPending();                  // end of frame, or once a held-back change may go
  void DoLoad(const std::string& name, LoadSceneMode mode);
  void DoUnload(Scene* scene);
  // A change asked now must wait: inside a frame, a build, a wake-up or a load.
  bool MustWait() const;

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<Pending> async_;
  int nextHandle_ = 1;
  int loading_ = 0;  // loads under way; changes asked meanwhile wait for them
};

}  // namespace eng
