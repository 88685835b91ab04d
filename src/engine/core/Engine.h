#pragma once
// The engine: owns the scenes and every service, and runs one frame at a time
// in a fixed order (start, fixed passes with triggers, update, routines and
// delayed calls, tweens, late update, draw, end of frame, destruction).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Physics2D.h"
#include "engine/core/Pool.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

class AudioManager;
class Camera;
class Localization;
class Prefs;
class TweenManager;

class Engine {
 public:
  // The reference resolution the game is laid out for.
  static constexpr float kReferenceWidth = 1366;
  static constexpr float kReferenceHeight = 768;
  static constexpr double kDefaultFrameTime = 1.0 / 60.0;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return scenes_; }
  PrefabRegistry& prefabs() { return prefabs_; }
  Pools& pools() { return pools_; }
  Physics2D& physics() { return physics_; }
  Input& input() { return input_; }
  EventSystem& events() { return *events_; }
  TweenManager& tweens() { return *tweens_; }
  AudioManager& audio() { return *audio_; }
  Prefs& prefs() { return *prefs_; }
  Localization& localization() { return *localization_; }

  // The game view in pixels (the letterboxed area of the window).
  Vec2 screenSize() const { return screen_; }
  void SetScreenSize(Vec2 pixels);
  Camera* mainCamera() const;
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // Runs one frame with the given real frame time in seconds.
  void Frame(double realDeltaSeconds = kDefaultFrameTime);
  bool inFrame() const { return inFrame_; }
  // Drawing is the backend's; it is called in the draw step of each frame.
  std::function<void()> onDraw;
  // True when something that shows on screen may have changed since the last
  // call (an object moved, a tween or routine ran, input came).
  bool ConsumeRedraw();
  void RequestRedraw() { redraw_ = true; }
  // Asks the backend to load every page of a picture atlas before its
  // pictures are first drawn (reading a page in the middle of play stalls a frame).
  void PreloadAtlas(std::string atlas) { atlasPreloads_.push_back(std::move(atlas)); }
  // The atlases asked for since the last call (the backend's).
  std::vector<std::string> TakeAtlasPreloads() { return std::exchange(atlasPreloads_, {}); }
  // The same for the page of one picture, such as one a hidden object shows later.
  void PreloadSprite(std::string sprite) { spritePreloads_.push_back(std::move(sprite)); }
  std::vector<std::string> TakeSpritePreloads() { return std::exchange(spritePreloads_, {}); }

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Builds a registered template under parent (in the active scene if null);
  // null (logged) for an unknown name.
  GameObject* Instantiate(std::string_view prefab, Transform* parent = nullptr);
  GameObject* Instantiate(std::string_view prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);
  // Takes effect at the end of the frame (after `delay` game seconds if given).
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object) { scenes_.DontDestroyOnLoad(object); }
  // First active object by name or path ("HUD/btEndTurn") in any scene.
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_)
      if (c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->isActiveAndEnabled())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->isActiveAndEnabled())) out.push_back(t);
    return out;
  }

  // While a build scope is open, new components wait to wake until it closes,
  // so a scene or template is wired whole before anything in it wakes.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // Focus and quit notifications from the backend, sent to every component.
  void SetApplicationFocus(bool focused);
  void Quit();
  bool quitRequested() const { return quitRequested_; }

  // Routines (used by Component and the waits).
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(Component* owner);
  size_t runningRoutineCount() const;
  void SuspendRoutine(RoutineEntry* entry, WaitKind kind, double seconds, std::function<bool()> until);

  // Delayed calls.
  void Invoke(Component* owner, std::function<void()> fn, float seconds, float repeatRate, std::string name);
  void CancelInvoke(Component* owner, std::string_view name, bool all);
  bool IsInvoking(const Component* owner, std::string_view name, bool any) const;

  // Random source for shakes and effects: a float in [lo, hi].
  std::function<float(float, float)> randomRange;

 private:
  friend class Component;
  friend class GameObject;
  friend class Camera;
  friend class SceneManager;
  friend class Scene;

  void Register(Component* c);
  void Wake(Component* c);
  // Wakes now, or when the open build scope closes.
  void WakeOrQueue(Component* c);
  // Outside frames, builds and wake-ups a destroy happens at once.
  bool CanDestroyNow() const;
  // Once nothing holds them back, runs the destroys and scene changes asked meanwhile.
  void Settle();
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void StartPending();
  void FixedPass();
  void ResumeRoutines(WaitKind phase);
  void RunInvokes();
  void Resume(RoutineEntry& e);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  void ProcessDestroys();
  void Compact();
  void SendToAll(void (Component::*fn)());
  // Destroys every object of a scene being unloaded.
  void DestroySceneObjects(Scene& scene);
  // A replacing scene load: audio groups not kept are dropped.
  void OnSceneChange();

  Time time_;
  SceneManager scenes_;
  PrefabRegistry prefabs_;
  Pools pools_;
  Physics2D physics_;
  Input input_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Localization> localization_;
  Vec2 screen_{kReferenceWidth, kReferenceHeight};
  std::vector<Camera*> cameras_;

  std::vector<Component*> components_;  // creation order; null once gone
  std::vector<Component*> toWake_;
  std::vector<Component*> toStart_;
  int buildDepth_ = 0;
  int wakeDepth_ = 0;
  // Routines and broadcasts running outside a frame: destruction waits for them.
  int callbackDepth_ = 0;
  bool inFrame_ = false;
  bool redraw_ = true;
  std::vector<std::string> atlasPreloads_;
  std::vector<std::string> spritePreloads_;
  bool quitRequested_ = false;
  bool componentsRemoved_ = false;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t nextRoutineId_ = 1;
  struct InvokeEntry {
    Component* owner;
    std::function<void()> fn;
    double at;
    float repeat;  // < 0: once
    std::string name;
    bool cancelled = false;
    int64_t startFrame = 0;
  };
  std::vector<InvokeEntry> invokes_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
};

}  // namespace eng
