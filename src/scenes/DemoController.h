#pragma once
// The demo scene's keyboard and HUD side, and its probes: R resets the
// click counts, N adds a box from the prefab, holding Space counts frames,
// typed text is collected, and the HUD button counts its clicks on its
// label. The demo exists to exercise the script runner end to end.

#include <string>

#include "engine/core/Component.h"

namespace eng {
class ProbeRegistry;
class Text;
}  // namespace eng

namespace game {

class DemoController : public eng::Component {
 public:
  static constexpr const char* kBoxPrefab = "Prefabs/demoBox";

  const std::string& typed() const { return typed_; }
  int heldFrames() const { return heldFrames_; }
  int spawned() const { return spawned_; }
  int buttonClicks() const { return buttonClicks_; }

  // The HUD button's label, showing its count.
  eng::Ref<eng::Text> label;
  // The HUD button's click action: counts `add` more clicks.
  void OnCountButton(int add = 1);

  void Update() override;

  // demo.clicks, demo.hovered, demo.moving, demo.boxes, demo.typed,
  // demo.held, demo.boxA.x, demo.button, demo.label: empty while the demo
  // scene is not loaded.
  static void RegisterProbes(eng::ProbeRegistry& probes, eng::Engine& engine);

 private:
  std::string typed_;
  int heldFrames_ = 0;
  int spawned_ = 0;
  int buttonClicks_ = 0;
};

}  // namespace game
