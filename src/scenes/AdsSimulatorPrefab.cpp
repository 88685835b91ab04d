/*
 * Registers a builder for the screen that stands in for an ad. The builder makes a root with its
 * own canvas and an AdsSimulatorScreen, then a dark panel with a title, a text and a countdown
 * label, and hands the panel and the labels to the component. The labels are created without
 * lasting content here, since the component holds them to fill in.
 */
#include "scenes/AdsSimulatorPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Widgets.h"
#include "services/AdsSimulatorScreen.h"
#include "services/SimulatedAdsSdk.h"

namespace game {
namespace {

// Over the root's canvas (its fades and dialogs) too.
constexpr int kCanvasOrder = 300;
constexpr float kTitleSize = 72;
constexpr float kTextSize = 30;

eng::GameObject* BuildAdsSimulator(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject("AdsSimulator", parent);
  root->AddComponent<eng::Canvas>()->sortingOrder = kCanvasOrder;
  auto* screen = root->AddComponent<AdsSimulatorScreen>();
  // The panel takes the pointer: nothing under a playing video can be clicked.
  eng::Image* panel = widgets::ColourPanel(scene, root->transform(), "Screen", style::kDusk);
  screen->Screen = &panel->gameObject();
  eng::Transform& on = panel->transform();
  screen->labelTitle = widgets::Label(scene, on, "labelTitle", widgets::kCentre, {0, 100}, {900, 120},
                                      {style::kDisplayFont, kTitleSize, style::kMarigold});
  screen->labelText = widgets::Label(scene, on, "labelText", widgets::kCentre, {0, -10}, {900, 60},
                                     {style::kBodyFont, kTextSize, style::kPaper});
  screen->labelCountdown = widgets::Label(scene, on, "labelCountdown", widgets::kCentre, {0, -90}, {900, 60},
                                          {style::kBodyFont, kTextSize, style::kPaper});
  // Only the panel is switched off. The component sits on the root, which stays active and can
  // show the panel again, and the labels come and go with the panel.
  panel->gameObject().SetActive(false);
  return root;
}

}  // namespace

void RegisterAdsPrefabs(eng::PrefabRegistry& prefabs) {
  prefabs.Register(SimulatedAdsSdk::kScreenPrefab, BuildAdsSimulator);
}

}  // namespace game
