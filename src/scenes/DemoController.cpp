/*
 * Drives the demo scene from the keyboard and a button, and publishes its state as named text
 * probes. Update and OnCountButton change the counters that the probes report. Each probe looks up
 * its objects when it is read, so it can be registered before they exist, but it holds the engine
 * by reference and must not outlive it.
 */
#include "scenes/DemoController.h"

#include "engine/core/Engine.h"
#include "engine/script/ProbeRegistry.h"
#include "engine/ui/Text.h"
#include "scenes/DemoBox.h"

namespace game {
namespace {
// Where boxes added with N appear: a row above the scene's own boxes.
constexpr float kSpawnRowY = 200.0f;
// Seven columns, 150 units apart, run from -450 to 450.
constexpr float kSpawnStartX = -450.0f;
constexpr float kSpawnStepX = 150.0f;
}  // namespace

void DemoController::Update() {
  eng::Input& in = engine().input();
  if (in.GetKeyDown("R"))
    for (DemoBox* box : engine().FindObjectsOfType<DemoBox>()) box->ResetCounts();
  if (in.GetKeyDown("N")) {
    // The column wraps after seven boxes, so the eighth appears at -450 again, in the same row as
    // the first.
    eng::Vec3 at(kSpawnStartX + kSpawnStepX * static_cast<float>(spawned_ % 7), kSpawnRowY, 0);
    if (eng::GameObject* box = engine().Instantiate(kBoxPrefab, at, eng::Quat{})) {
      // The counter goes up only when a box was created, so names run from spawned1 without gaps
      // and a failed attempt does not use up a column.
      box->SetName("spawned" + std::to_string(++spawned_));
    }
  }
  // This adds one for every frame the key is down, unlike the key-down checks above, which react
  // once per press.
  if (in.GetKey("Space")) ++heldFrames_;
  typed_ += in.inputString();
}

void DemoController::OnCountButton(int add) {
  buttonClicks_ += add;
  if (label) label->SetText("Clicks: " + std::to_string(buttonClicks_));
}

void DemoController::RegisterProbes(eng::ProbeRegistry& probes, eng::Engine& engine) {
  using eng::ProbeRegistry;
  // Finds no controller while the demo scene is absent; the probes that use it then give an empty
  // string, which readers can tell from a count of zero.
  auto controller = [&engine] { return engine.FindObjectOfType<DemoController>(); };
  probes.Register("demo.clicks", [&engine] {
    int total = 0;
    for (DemoBox* box : engine.FindObjectsOfType<DemoBox>()) total += box->clicks();
    return ProbeRegistry::Text(total);
  });
  // Gives the name of the first hovered box found, or an empty string when the pointer is over
  // none.
  probes.Register("demo.hovered", [&engine] {
    for (DemoBox* box : engine.FindObjectsOfType<DemoBox>())
      if (box->hovered()) return box->gameObject().name();
    return std::string();
  });
  probes.Register("demo.moving", [&engine] {
    int n = 0;
    for (DemoBox* box : engine.FindObjectsOfType<DemoBox>()) n += box->moving() ? 1 : 0;
    return ProbeRegistry::Text(n);
  });
  probes.Register("demo.boxes", [&engine] {
    return ProbeRegistry::Text(static_cast<int>(engine.FindObjectsOfType<DemoBox>().size()));
  });
  probes.Register("demo.typed", [controller] {
    DemoController* c = controller();
    return c ? c->typed() : std::string();
  });
  probes.Register("demo.held", [controller] {
    DemoController* c = controller();
    return c ? ProbeRegistry::Text(c->heldFrames()) : std::string();
  });
  probes.Register("demo.button", [controller] {
    DemoController* c = controller();
    return c ? ProbeRegistry::Text(c->buttonClicks()) : std::string();
  });
  probes.Register("demo.label", [controller] {
    DemoController* c = controller();
    return c && c->label ? c->label->text() : std::string();
  });
  // A missing box gives an empty string, not 0, because 0 is a valid position.
  probes.Register("demo.boxA.x", [&engine] {
    eng::GameObject* box = engine.Find("boxA");
    return box ? ProbeRegistry::Text(static_cast<double>(box->transform().position().x)) : std::string();
  });
}

}  // namespace game
