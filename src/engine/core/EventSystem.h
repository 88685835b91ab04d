#pragma once
// Routes the pointer to the topmost UI element that takes rays, else to the
// topmost world collider; tracks enter/exit, presses and clicks.

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Engine;
class GameObject;

struct PointerEvent {
  Vec2 position;       // screen pixels, y up
  Vec3 worldPosition;  // through the main camera
  Vec2 scrollDelta;
  int button = 0;  // 0 left, 1 right, 2 middle
  int clickCount = 0;
  GameObject* target = nullptr;       // the object receiving the event
  GameObject* pressTarget = nullptr;  // where the press began
};

struct RaycastHit {
  GameObject* object = nullptr;
};

// A source of pointer hits. Hits come back topmost first.
class Raycaster {
 public:
  virtual ~Raycaster() = default;
  // UI raycasters are asked before world ones.
  virtual bool isUI() const = 0;
  virtual void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) = 0;
};

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem();

  void AddRaycaster(Raycaster* r);
  void RemoveRaycaster(Raycaster* r);

  // Sends this frame's pointer events (called by the engine before Update).
  void Process();
  // The nearest object taking pointer events, from the topmost hit upwards.
  GameObject* HandlerAt(Vec2 screenPosition, bool* overUI = nullptr);
  bool IsPointerOverUI();
  GameObject* hovered() const { return hovered_.get(); }
  GameObject* pressed() const { return pressed_.get(); }
  // Nothing receives pointer events while false.
  bool enabled = true;

 private:
  void Send(GameObject* target, int kind, PointerEvent& e);

  Engine& engine_;
  std::vector<Raycaster*> raycasters_;
  std::vector<RaycastHit> hits_;
  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  int pressedButton_ = -1;
  class WorldRaycaster;
  WorldRaycaster* world_ = nullptr;
};

}  // namespace eng
