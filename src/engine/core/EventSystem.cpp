/*
 * Turns the pointer state of a frame into enter, exit, press, release, click and scroll calls on
 * components. Process asks HandlerAt for the object under the pointer, compares it with the
 * remembered hover and press, and passes each change to Send. HandlerAt gathers hits from the
 * registered raycasters, UI ones first, then climbs from the front hit to the nearest ancestor
 * with an enabled pointer handler. The hover and press state carries over between calls to
 * Process, while the hit list is scratch space refilled on each lookup.
 */
#include "engine/core/EventSystem.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"

namespace eng {

// World hits: colliders under the pointer through the main camera, topmost
// first by sorting layer, order, then nearest z (smaller z is in front).
class EventSystem::WorldRaycaster : public Raycaster {
 public:
  explicit WorldRaycaster(Engine& e) : engine_(e) {}
  bool isUI() const override { return false; }
  void Raycast(Vec2 screen, std::vector<RaycastHit>& hits) override {
    Camera* cam = engine_.mainCamera();
    if (!cam) return;
    Vec3 w = cam->ScreenToWorldPoint(screen);
    engine_.physics().OverlapPointAll(w.xy(), colliders_);
    items_.clear();
    for (Collider2D* c : colliders_) {
      GameObject& g = c->gameObject();
      // An object without a Renderer sorts as layer 0, order 0, so a bare collider can still take
      // the pointer.
      const Renderer* r = g.GetComponent<Renderer>();
      items_.push_back(
          {&g, r ? r->sortingLayer : 0, r ? r->sortingOrder : 0, g.transform().position().z, c->sequence()});
    }
    // Layer outranks order, and order outranks z: layer 1, order 0 comes before layer 0, order 50,
    // whatever their z. The sequence number settles full ties, higher first, since std::sort alone
    // gives equal items no fixed order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer > b.layer;
      if (a.order != b.order) return a.order > b.order;
      if (a.z != b.z) return a.z < b.z;
      return a.seq > b.seq;
    });
    for (auto& i : items_) hits.push_back({i.g});
  }

 private:
  struct Item {
    GameObject* g;
    int layer, order;
    float z;
    uint64_t seq;
  };
  Engine& engine_;
  // Kept between frames so the per-frame raycast does not allocate.
  std::vector<Collider2D*> colliders_;
  std::vector<Item> items_;
};

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  world_ = new WorldRaycaster(engine);
  raycasters_.push_back(world_);
}

// Only the world raycaster is owned here; those given to AddRaycaster stay the caller's and must
// be removed before they die.
EventSystem::~EventSystem() { delete world_; }

void EventSystem::AddRaycaster(Raycaster* r) {
  if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}

void EventSystem::RemoveRaycaster(Raycaster* r) {
  raycasters_.erase(std::remove(raycasters_.begin(), raycasters_.end(), r), raycasters_.end());
}

namespace {
bool HasHandler(const GameObject& g) {
  for (auto& c : g.components())
    if (c->isActiveAndEnabled() && c->HandlesPointer()) return true;
  return false;
}
}  // namespace

// Hits are appended raycaster by raycaster and not merged by depth, so within a pass the earliest
// registered raycaster that hits anything supplies the front hit. overUI can come back true with a
// null result, when a UI element without a handler blocks the pointer.
GameObject* EventSystem::HandlerAt(Vec2 screen, bool* overUI) {
  if (overUI) *overUI = false;
  for (int pass = 0; pass < 2; ++pass) {
    bool ui = pass == 0;
    hits_.clear();
    for (Raycaster* r : raycasters_)
      if (r->isUI() == ui) r->Raycast(screen, hits_);
    if (hits_.empty()) continue;
    if (overUI) *overUI = ui;
    // The topmost hit takes the pointer even if nothing on it answers: a
    // panel blocks what lies below it.
    for (Transform* t = &hits_.front().object->transform(); t; t = t->parent())
      if (HasHandler(t->gameObject())) return &t->gameObject();
    return nullptr;
  }
  return nullptr;
}

bool EventSystem::IsPointerOverUI() {
  bool ui = false;
  HandlerAt(engine_.input().mousePosition(), &ui);
  return ui;
}

enum EventKind { kEnter, kExit, kDown, kUp, kClick, kScroll };

void EventSystem::Send(GameObject* target, int kind, PointerEvent& e) {
  if (!target || !target->activeInHierarchy()) return;
  e.target = target;
  // By index: a handler may add components to its object.
  const auto& comps = target->components();
  const size_t n = comps.size();
  // Handlers added during the loop wait for the next event, and the second bound stops the index
  // running past a list that has shrunk.
  for (size_t i = 0; i < n && i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->isActiveAndEnabled() || !c->HandlesPointer()) continue;
    switch (kind) {
      case kEnter:
        c->OnPointerEnter(e);
        break;
      case kExit:
        c->OnPointerExit(e);
        break;
      case kDown:
        c->OnPointerDown(e);
        break;
      case kUp:
        c->OnPointerUp(e);
        break;
      case kClick:
        c->OnPointerClick(e);
        break;
      case kScroll:
        c->OnScroll(e);
        break;
    }
  }
}

void EventSystem::Process() {
  Input& in = engine_.input();
  PointerEvent e;
  e.position = in.mousePosition();
  if (Camera* cam = engine_.mainCamera()) e.worldPosition = cam->ScreenToWorldPoint(e.position);
  // While disabled this is null, so the hover step below still sends an exit to the object last
  // hovered.
  GameObject* under = enabled ? HandlerAt(e.position) : nullptr;
  e.pressTarget = pressed_.get();

  if (under != hovered_.get()) {
    GameObject* old = hovered_.get();
    hovered_ = under;
    Send(old, kExit, e);
    Send(under, kEnter, e);
  }
  if (!enabled) {
    // A press cut short lets go of its object; the next press starts afresh.
    if (pressedButton_ >= 0) {
      e.button = pressedButton_;
      Send(pressed_.get(), kUp, e);
    }
    pressed_ = nullptr;
    pressedButton_ = -1;
    return;
  }
  for (int b = 0; b < 3; ++b) {
    e.button = b;
    // One button owns the press at a time, even one begun over nothing. With left (0) held, a
    // right press (1) is ignored, and so is its release, because 0 != 1.
    if (in.GetMouseButtonDown(b) && pressedButton_ < 0) {
      pressed_ = under;
      pressedButton_ = b;
      e.pressTarget = under;
      Send(under, kDown, e);
    }
    if (in.GetMouseButtonUp(b) && pressedButton_ == b) {
      GameObject* p = pressed_.get();
      e.pressTarget = p;
      Send(p, kUp, e);
      // A click needs the release over the same handler object that took the press; dragging off
      // gives only the release.
      if (p && p == under) {
        e.clickCount = 1;
        Send(p, kClick, e);
        e.clickCount = 0;
      }
      pressed_ = nullptr;
      pressedButton_ = -1;
    }
  }
  if (in.mouseScrollDelta() != Vec2{} && under) {
    e.scrollDelta = in.mouseScrollDelta();
    Send(under, kScroll, e);
  }
}

}  // namespace eng
