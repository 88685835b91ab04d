/*
 * Runs the frame and governs the life of objects: waking and starting components, resuming
 * routines, making delayed calls and destroying. Frame advances the clocks once, then drives the
 * phases in a fixed order. Callbacks may create or destroy things while the engine's lists are
 * being walked, so Destroy queues its target, and the freeing waits until no frame, build, wake or
 * callback is in progress, or for the end of the frame. Settle, called as builds, wakes and
 * callbacks close, carries out what they held back.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/data/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Localization.h"
#include "engine/util/Random.h"

namespace eng {

namespace {
// Waits and delayed calls compare times with this tolerance, so a frame that
// lands on the due time after float steps still counts.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Engine::Engine()
    : scenes_(*this),
      events_(std::make_unique<EventSystem>(*this)),
      tweens_(std::make_unique<TweenManager>()),
      audio_(std::make_unique<AudioManager>()),
      prefs_(std::make_unique<Prefs>()),
      localization_(std::make_unique<Localization>()) {
  randomRange = [](float lo, float hi) { return Random::Range(lo, hi); };
  // Tweens go through the randomRange member at the time of the call, so assigning another
  // function to it redirects them too.
  tweens_->SetRandomSource([this](float lo, float hi) { return randomRange(lo, hi); });
}

// The loop relies on DoUnload taking the scene out of scenes_.
Engine::~Engine() {
  // Scenes go first, while every service their components use still exists.
  while (!scenes_.scenes_.empty()) scenes_.DoUnload(scenes_.scenes_.back().get());
  if (scenes_.persistent_) DestroySceneObjects(*scenes_.persistent_);
}

void Engine::SetScreenSize(Vec2 pixels) {
  // A non-positive size keeps the last one, and an unchanged size asks for no redraw.
  if (pixels.x <= 0 || pixels.y <= 0 || pixels == screen_) return;
  screen_ = pixels;
  redraw_ = true;
}

// The first active camera tagged MainCamera wins, else the first active one in the order they were
// enabled; null when none is active.
Camera* Engine::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!best) best = c;
  }
  return best;
}

// Reading clears the request, so a second reader in the same frame would get false.
bool Engine::ConsumeRedraw() {
  bool r = redraw_;
  redraw_ = false;
  return r;
}

// ---- objects ----------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  // A child goes into its parent's scene whatever scene is active; a root goes into the active
  // scene, or the persistent one when there is none.
  Scene* scene = parent ? &parent->gameObject().scene() : scenes_.activeScene();
  if (!scene) scene = &scenes_.persistentScene();
  return scene->CreateObject(std::move(name), parent);
}

GameObject* Engine::Instantiate(std::string_view prefab, Transform* parent) {
  const PrefabRegistry::Builder* b = prefabs_.Find(prefab);
  if (!b) {
    Log::Error("Prefab not found: " + std::string(prefab));
    return nullptr;
  }
  Scene* scene = parent ? &parent->gameObject().scene() : scenes_.activeScene();
  if (!scene) scene = &scenes_.persistentScene();
  // Components added by the builder are queued rather than woken, so their Awake finds the whole
  // tree in place.
  BeginBuild();
  GameObject* g = (*b)(*scene, parent);
  EndBuild();
  return g;
}

GameObject* Engine::Instantiate(std::string_view prefab, Vec3 position, Quat rotation, Transform* parent) {
  // This outer build holds the waking back until the pose is set, so Awake already sees the final
  // position and rotation. The inner Instantiate's EndBuild merely lowers the depth from 2 to 1.
  BeginBuild();
  GameObject* g = Instantiate(prefab, parent);
  if (g) {
    g->transform().SetPosition(position);
    g->transform().SetRotation(rotation);
  }
  EndBuild();
  return g;
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || object->destroying_) return;
  if (delay > 0) {
    // The delay runs on game time, so it stretches with timeScale, and Frame tests it once, near
    // its end.
    delayedDestroys_.push_back({object, time_.time + delay});
    return;
  }
  // Marked at once, so a repeated request for an object already queued returns at the top.
  object->destroying_ = true;
  destroyQueue_.push_back(object);
  if (CanDestroyNow()) ProcessDestroys();
}

void Engine::Destroy(Component* component) {
  // destroyed_ is set when the destruction is carried out, not when it is asked for, so the queue
  // is searched as well: a duplicate entry would be read after the component had been freed.
  if (!component || component->destroyed_) return;
  // A component alone goes at once outside a frame, else at its end.
  if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), component) ==
      componentDestroyQueue_.end())
    componentDestroyQueue_.push_back(component);
  if (CanDestroyNow()) ProcessDestroys();
}

GameObject* Engine::Find(std::string_view path) const {
  for (auto& s : scenes_.loadedScenes())
    if (GameObject* g = s->Find(path)) return g;
  if (scenes_.persistent_)
    if (GameObject* g = scenes_.persistent_->Find(path)) return g;
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto scan = [&](const Scene& s) {
    for (GameObject* g : s.objects())
      if (g->activeInHierarchy() && !g->destroying() && g->CompareTag(tag)) out.push_back(g);
  };
  for (auto& s : scenes_.loadedScenes()) scan(*s);
  if (scenes_.persistent_) scan(*scenes_.persistent_);
  return out;
}

// ---- lifecycle --------------------------------------------------------------

void Engine::Register(Component* c) {
  // May happen while a callback loop walks components_. Those loops go by index up to the size
  // they began with, so a newcomer waits for the next pass.
  components_.push_back(c);
  if (!c->gameObject_->activeInHierarchy()) return;
  WakeOrQueue(c);
}

void Engine::WakeOrQueue(Component* c) {
  if (buildDepth_ > 0)
    toWake_.push_back(c);
  else
    Wake(c);
}

void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Swapped out first, because an Awake may instantiate prefabs of its own, which fill toWake_
  // again.
  std::vector<Component*> list;
  list.swap(toWake_);
  // Every object of the build wakes (and is enabled) before anything starts.
  for (Component* c : list)
    if (!c->destroyed_ && c->gameObject_->activeInHierarchy()) Wake(c);
  Settle();
}

void Engine::Wake(Component* c) {
  if (c->awoken_ || c->destroyed_) return;
  // Set before the call, so waking the component again from inside its own Awake does nothing.
  c->awoken_ = true;
  // An object destroyed from its own Awake or OnEnable goes once they return.
  ++wakeDepth_;
  c->Awake();
  // Awake may have disabled or destroyed the component or switched its object off, so the state is
  // tested afresh.
  if (c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) EnableComponent(c);
  --wakeDepth_;
  Settle();
}

void Engine::Settle() {
  if (!CanDestroyNow()) return;
  if (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) ProcessDestroys();
  if (scenes_.loading_ == 0) scenes_.ProcessPending();
}

bool Engine::CanDestroyNow() const { return !inFrame_ && buildDepth_ == 0 && wakeDepth_ == 0 && callbackDepth_ == 0; }

void Engine::EnableComponent(Component* c) {
  // enabledCalled_ pairs the callbacks: one OnDisable is owed for each OnEnable, however often
  // either is asked for. A component that has not woken gets neither.
  if (c->enabledCalled_ || !c->awoken_) return;
  c->enabledCalled_ = true;
  c->OnEnable();
  // Start comes once in a lifetime. Enabling twice before it may queue the component twice, which
  // StartPending sorts out through started_.
  if (!c->started_) toStart_.push_back(c);
}

void Engine::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  c->OnDisable();
}

void Engine::StartPending() {
  // The size is read on each round, so components enabled by a Start join the same pass. The
  // pointer is copied out because such an addition may move the vector.
  for (size_t i = 0; i < toStart_.size(); ++i) {
    Component* c = toStart_[i];
    if (!c || c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  // Those not started (disabled meanwhile) are queued again when re-enabled.
  toStart_.clear();
}

void Engine::SendToAll(void (Component::*fn)()) {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    // Requiring started_ keeps a component that was enabled in mid-phase from getting an Update
    // before its Start.
    if (c && c->started_ && c->isActiveAndEnabled()) (c->*fn)();
  }
}

void Engine::SetApplicationFocus(bool focused) {
  input_.Focus(focused);
  // Destroys asked by the handlers wait for the loop, which indexes components_.
  ++callbackDepth_;
  // Unlike SendToAll, this also reaches components still waiting for their Start.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
  --callbackDepth_;
  Settle();
}

void Engine::Quit() {
  if (quitRequested_) return;
  // Set before the handlers run, so a handler that calls Quit again does nothing.
  quitRequested_ = true;
  ++callbackDepth_;
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
  --callbackDepth_;
  Settle();
}

// ---- the frame --------------------------------------------------------------

void Engine::Frame(double realDeltaSeconds) {
  inFrame_ = true;
  // A negative time counts as 0, so the clocks do not run backwards.
  double unscaled = std::max(0.0, realDeltaSeconds);
  // The cap is on game time, so a sped-up game never jumps more than it in one frame.
  double scaled = std::min(unscaled * std::max(0.0f, time_.timeScale), static_cast<double>(time_.maximumDeltaTime));
  time_.unscaledDeltaTime = static_cast<float>(unscaled);
  time_.unscaledTime += unscaled;
  time_.realtimeSinceStartup += unscaled;
  // With timeScale 4 and a maximumDeltaTime of 0.3, a real frame of 0.1 s asks for 0.4 s of game
  // time and gets 0.3, while the unscaled clock moves by 0.1.
  time_.deltaTime = static_cast<float>(scaled);
  time_.time += scaled;
  // Moves a tenth of the way to the new frame time: from 0.02, a spike of 0.12 reads as 0.03. The
  // first frame seeds the average.
  time_.smoothDeltaTime = time_.frameCount == 0
                              ? time_.unscaledDeltaTime
                              : time_.smoothDeltaTime + (time_.unscaledDeltaTime - time_.smoothDeltaTime) * 0.1f;
  if (input_.hadEvents()) redraw_ = true;

  // Scenes and audio advance on real time, so they go on while timeScale is 0.
  scenes_.Advance(time_.unscaledDeltaTime);
  audio_->Update(time_.unscaledDeltaTime);

  // 1. Start.
  StartPending();
  // 2. Fixed passes until the fixed clock catches up with game time.
  const double step = time_.fixedDeltaTime;
  // A step of 0 would keep the loop below from ending, and a paused game gets no fixed passes.
  if (step > 0 && time_.timeScale > 0) {
    // With both clocks at 0 and a step of 0.02, a frame of 0.05 runs two passes; the 0.01 left
    // over counts towards the next frame.
    while (time_.fixedTime + step <= time_.time + kTimeEpsilon) {
      StartPending();
      time_.fixedTime += step;
      FixedPass();
    }
  }
  // FixedPass leaves the fixed step in deltaTime, so the frame's own value is put back before
  // Update reads it.
  time_.deltaTime = static_cast<float>(scaled);
  // 3. Pointer events, then Update.
  events_->Process();
  SendToAll(&Component::Update);
  // 4. Routines, then delayed calls.
  ResumeRoutines(WaitKind::None);
  RunInvokes();
  // 5. Tweens.
  tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
  // 6. LateUpdate.
  StartPending();
  SendToAll(&Component::LateUpdate);
  // 7. Draw, then end-of-frame routines.
  if (onDraw) onDraw();
  ResumeRoutines(WaitKind::EndOfFrame);
  // 8. Deferred destruction, then scene changes asked for this frame.
  for (auto& d : delayedDestroys_)
    if (d.object && d.at <= time_.time + kTimeEpsilon) {
      // inFrame_ is still set, so this just queues the object; ProcessDestroys below takes it in
      // the same frame.
      Destroy(d.object.get());
      d.object = nullptr;
    }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
  ProcessDestroys();
  scenes_.ProcessPending();
  // Finished routines and cancelled calls stay in their lists until here, because the loops that
  // run them go by index.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished; });
  std::erase_if(invokes_, [](const InvokeEntry& i) { return i.cancelled; });

  input_.EndFrame();
  ++time_.frameCount;
  inFrame_ = false;
}

void Engine::FixedPass() {
  time_.inFixedTimeStep = true;
  time_.deltaTime = time_.fixedDeltaTime;
  // Counted before the callbacks, so a Fixed wait begun in FixedUpdate is not yet due when this
  // same pass resumes routines.
  ++time_.fixedPassCount;
  SendToAll(&Component::FixedUpdate);
  physics_.Step();
  ResumeRoutines(WaitKind::Fixed);
  time_.inFixedTimeStep = false;
}

// ---- routines ---------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
  if (!routine.valid() || !owner) return {};
  if (!owner->gameObject_->activeInHierarchy() || owner->destroyed_) {
    Log::Warning("Routine couldn't be started because the object '" + owner->gameObject_->name() + "' is inactive");
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = owner;
  // The entry now owns the coroutine: root is what Finish destroys, leaf is what Resume continues,
  // and at first they are the same.
  entry->root = routine.release();
  entry->root.promise().entry = entry.get();
  entry->leaf = entry->root;
  // The entry lives on the heap, so this pointer stays good when the routine starts others and
  // routines_ grows.
  RoutineEntry* e = entry.get();
  routines_.push_back(std::move(entry));
  Resume(*e);
  return {e->id};
}

// A wait begun during frame 7 stores 7 and can end in frame 8. One begun between frames, with
// frameCount already 8, also stores 7 and can end in frame 8.
void Engine::SuspendRoutine(RoutineEntry* e, WaitKind kind, double seconds, std::function<bool()> until) {
  e->wait = kind;
  e->until = std::move(until);
  // Between frames, frameCount already names the coming frame; a wait started
  // there may resume on it.
  e->startFrame = kind == WaitKind::Fixed ? time_.fixedPassCount : time_.frameCount - (inFrame_ ? 0 : 1);
  // A wait of 0 seconds still needs a later frame, since ResumeRoutines tests the frame count as
  // well as the time.
  if (kind == WaitKind::GameTime) e->resumeAt = time_.time + std::max(0.0, seconds);
  if (kind == WaitKind::RealTime) e->resumeAt = time_.unscaledTime + std::max(0.0, seconds);
}

namespace {
void Finish(RoutineEntry& e) {
  if (e.root) e.root.destroy();
  e.root = {};
  e.leaf = {};
  e.finished = true;
}
}  // namespace

void Engine::Resume(RoutineEntry& e) {
  // Cleared before resuming, so the wait found afterwards is the one the routine has just entered.
  e.wait = WaitKind::None;
  e.running = true;
  // A routine that destroys its own object between frames still needs it
  // until it suspends.
  ++callbackDepth_;
  e.leaf.resume();
  --callbackDepth_;
  e.running = false;
  if (e.stopped || e.root.done()) Finish(e);
  Settle();
}

void Engine::ResumeRoutines(WaitKind phase) {
  // Routines started during this loop lie beyond n; StartRoutine has already run them up to their
  // first wait.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.finished || e.running || e.stopped) continue;
    bool due = false;
    switch (e.wait) {
      case WaitKind::Fixed:
        due = phase == WaitKind::Fixed && time_.fixedPassCount > e.startFrame;
        break;
      case WaitKind::EndOfFrame:
        // No frame test here: a wait begun earlier in the frame is due at its end. A routine
        // resumed by this pass that waits for the end again has been passed by the index and comes
        // round next frame.
        due = phase == WaitKind::EndOfFrame;
        break;
      case WaitKind::NextFrame:
        due = phase == WaitKind::None && time_.frameCount > e.startFrame;
        break;
      case WaitKind::GameTime:
        due = phase == WaitKind::None && time_.frameCount > e.startFrame && time_.time + kTimeEpsilon >= e.resumeAt;
        break;
      case WaitKind::RealTime:
        due = phase == WaitKind::None && time_.frameCount > e.startFrame &&
              time_.unscaledTime + kTimeEpsilon >= e.resumeAt;
        break;
      case WaitKind::Until:
        // The condition is not asked in the frame the wait began, then once a frame; an empty one
        // counts as met.
        due = phase == WaitKind::None && time_.frameCount > e.startFrame && (!e.until || e.until());
        break;
      case WaitKind::None:
        break;
    }
    if (due) Resume(e);
  }
}

void Engine::StopRoutine(RoutineHandle handle) {
  for (auto& e : routines_)
    if (e->id == handle.id && !e->finished) {
      // A coroutine must not be destroyed while it is running, so one that stops itself is just
      // marked, and Resume finishes it once it suspends.
      if (e->running)
        e->stopped = true;
      else
        Finish(*e);
      return;
    }
}

void Engine::StopRoutinesOf(Component* owner) {
  for (auto& e : routines_)
    if (e->owner == owner && !e->finished) {
      if (e->running)
        e->stopped = true;
      else
        Finish(*e);
    }
}

size_t Engine::runningRoutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->finished; }));
}

// ---- delayed calls ----------------------------------------------------------

void Engine::Invoke(Component* owner, std::function<void()> fn, float seconds, float repeatRate, std::string name) {
  // An inactive object gets no delayed calls, as it runs no routines.
  if (!owner->gameObject().activeInHierarchy()) return;
  InvokeEntry e{owner, std::move(fn), time_.time + std::max(0.0f, seconds), repeatRate, std::move(name)};
  // Same rule as in SuspendRoutine, so a call asked for with 0 seconds does not run in the frame
  // that asked for it.
  e.startFrame = time_.frameCount - (inFrame_ ? 0 : 1);
  invokes_.push_back(std::move(e));
}

void Engine::CancelInvoke(Component* owner, std::string_view name, bool all) {
  for (auto& i : invokes_)
    if (i.owner == owner && (all || i.name == name)) i.cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, std::string_view name, bool any) const {
  for (auto& i : invokes_)
    if (!i.cancelled && i.owner == owner && (any || i.name == name)) return true;
  return false;
}

void Engine::RunInvokes() {
  size_t n = invokes_.size();
  for (size_t k = 0; k < n; ++k) {
    InvokeEntry& i = invokes_[k];
    if (i.cancelled || i.owner->destroyed_ || time_.frameCount <= i.startFrame) continue;
    if (time_.time + kTimeEpsilon < i.at) continue;
    // A negative repeat means a single call. It is marked done before fn runs, so fn sees itself
    // as no longer pending and may queue itself again.
    if (i.repeat < 0) {
      i.cancelled = true;
    } else {
      // Counts from the last due time, not from now, so late frames cause no drift. One call is
      // made per frame at most: after a 0.3 s frame, a 0.1 s repeat catches up over the following
      // frames. The minimum keeps a rate of 0 moving forward.
      i.at += std::max(i.repeat, 1e-4f);
    }
    // The call may add invokes (and so move the vector): call a copy.
    auto fn = invokes_[k].fn;
    fn();
  }
}

// ---- destruction ------------------------------------------------------------

void Engine::DestroyNow(GameObject* g) {
  // Children first get their callbacks within the same pass.
  g->destroying_ = true;
  if (g->activeInHierarchy_) {
    g->activeSelf_ = false;
    g->UpdateActiveInHierarchy();
  }
  auto children = g->transform_.children();
  for (Transform* child : children) DestroyNow(&child->gameObject());
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    StopRoutinesOf(c);
    CancelInvoke(c, {}, true);
    tweens_->KillTarget(c);
    // A component destroyed on its own earlier has had its OnDestroy, and one that never woke is
    // not owed any.
    bool wasAlive = !c->destroyed_;
    c->destroyed_ = true;
    if (c->awoken_ && wasAlive) c->OnDestroy();
  }
  tweens_->KillTarget(&g->transform_);
  tweens_->KillTarget(g);
  // Marked but not yet freed: ProcessDestroys still has to walk the tree through this object.
  g->released_ = true;
  componentsRemoved_ = true;
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  StopRoutinesOf(c);
  DisableComponent(c);
  // Comes after OnDisable, so delayed calls made there are dropped as well.
  CancelInvoke(c, {}, true);
  tweens_->KillTarget(c);
  c->destroyed_ = true;
  if (c->awoken_) c->OnDestroy();
  componentsRemoved_ = true;
}

// Works in rounds: lone components get their callbacks, then whole trees, and memory is freed
// after that, so an OnDestroy can still reach the other objects of its round. The queues are
// swapped into locals because callbacks may add to them; such additions make another round.
void Engine::ProcessDestroys() {
  bool again = true;
  while (again) {
    again = false;
    std::vector<Component*> lone;
    lone.swap(componentDestroyQueue_);
    for (Component* c : lone) DestroyComponentNow(c);
    std::vector<Ref<GameObject>> queue;
    queue.swap(destroyQueue_);
    std::vector<GameObject*> roots;
    // released_ skips an object already taken as the child of another one in the queue.
    for (auto& r : queue)
      if (GameObject* g = r.get(); g && !g->released_) {
        DestroyNow(g);
        roots.push_back(g);
      }
    // Has to precede the freeing below, as Compact reads destroyed_ through the listed pointers.
    if (componentsRemoved_) Compact();
    for (Component* c : lone) {
      GameObject* owner = c->gameObject_;
      // When the object goes too, the component is freed along with it.
      if (owner->released_) continue;
      c->ReleaseAliveToken();
      std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // A component asked to go by an OnDestroy above goes with its object.
    std::erase_if(componentDestroyQueue_, [](Component* c) { return c->gameObject_->released_; });
    // Free the trees: detach each, then let the scenes drop their objects, all
    // in one pass over each scene's list (a whole scene goes at once).
    std::vector<GameObject*> all;
    for (GameObject* g : roots) {
      const size_t first = all.size();
      std::vector<GameObject*> stack{g};
      while (!stack.empty()) {
        GameObject* x = stack.back();
        stack.pop_back();
        all.push_back(x);
        for (Transform* c : x->transform_.children()) stack.push_back(&c->gameObject());
      }
      g->transform_.DetachFromParent();
      // Child links and alive tokens are dropped for the whole tree while its objects still exist,
      // so the order of freeing does not matter to the links.
      for (size_t i = first; i < all.size(); ++i) {
        GameObject* x = all[i];
        x->transform_.children_.clear();
        x->ReleaseAliveToken();
        for (auto& c : x->components_) c->ReleaseAliveToken();
      }
    }
    for (std::unique_ptr<GameObject>& owned : Scene::Release(all)) owned.reset();
    // OnDestroy may have asked for more.
    again = !destroyQueue_.empty() || !componentDestroyQueue_.empty();
  }
}

void Engine::Compact() {
  componentsRemoved_ = false;
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(toStart_, [](Component* c) { return c->destroyed_; });
  std::erase_if(toWake_, [](Component* c) { return c->destroyed_; });
}

// Queues just the roots, since DestroyNow descends to the children. It runs ProcessDestroys
// without asking CanDestroyNow, so call it when nothing is walking the component lists.
void Engine::DestroySceneObjects(Scene& scene) {
  std::vector<Transform*> roots = scene.roots();
  for (Transform* r : roots) {
    r->gameObject().destroying_ = true;
    destroyQueue_.push_back(&r->gameObject());
  }
  ProcessDestroys();
}

void Engine::OnSceneChange() { audio_->OnSceneChange(); }

}  // namespace eng
