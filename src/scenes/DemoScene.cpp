/*
 * Assembles the demo scene from nothing but code: sound group, camera, three boxes, controller and
 * a small HUD. The boxes work on their own through DemoBox, while the HUD button sends its clicks
 * to DemoController, which writes the count on the label it is given here. BuildDemoBox takes
 * everything that differs between boxes as parameters.
 */
#include "scenes/DemoScene.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics2D.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DemoBox.h"
#include "scenes/DemoController.h"
#include "scenes/Widgets.h"

namespace game {
namespace {
constexpr eng::Vec2 kBoxSize{120, 120};
constexpr float kBoxSpacing = 300.0f;
constexpr const char* kBoxSprite = "demo/box";
constexpr const char* kSoundGroup = "demo";
constexpr eng::Vec2 kButtonPosition{30, -30};  // from the top-left corner, to the button's pivot
constexpr eng::Vec2 kButtonSize{220, 60};
constexpr float kFontSize = 28;
}  // namespace

eng::GameObject* BuildDemoBox(eng::Scene& scene, eng::Transform* parent, std::string name, eng::Vec3 position,
                              eng::Color color) {
  eng::GameObject* box = scene.CreateObject(std::move(name), parent);
  box->transform().SetLocalPosition(position);
  auto* sprite = box->AddComponent<eng::SpriteRenderer>();
  sprite->SetSprite(kBoxSprite);
  sprite->SetSize(kBoxSize);
  sprite->SetColor(color);
  auto* collider = box->AddComponent<eng::BoxCollider2D>();
  // The same size as the sprite, so the clickable area is exactly the visible square.
  collider->size = kBoxSize;
  box->AddComponent<DemoBox>();
  return box;
}

void BuildDemoScene(eng::Scene& scene) {
  scene.engine().audio().AddGroup(kSoundGroup, {DemoBox::kClickSound});

  widgets::SceneCamera(scene, style::kBaize);

  // Boxes 120 wide and 300 apart leave 180 between them, so a single hop of 40 towards a neighbour
  // still leaves 140.
  BuildDemoBox(scene, nullptr, "boxA", {-kBoxSpacing, 0, 0}, eng::Color::Hex(0xe4572e));
  BuildDemoBox(scene, nullptr, "boxB", {0, 0, 0}, eng::Color::Hex(0xf3a712));
  BuildDemoBox(scene, nullptr, "boxC", {kBoxSpacing, 0, 0}, eng::Color::Hex(0x29335c));

  auto* controller = scene.CreateObject("Demo")->AddComponent<DemoController>();

  // The HUD: one button in the top-left corner that counts its own clicks.
  eng::GameObject* hud = scene.CreateObject("HUD");
  hud->AddComponent<eng::Canvas>();
  eng::GameObject* button = scene.CreateObject("btCount", &hud->transform());
  eng::RectTransform::Of(*button).SetFixed({0, 1}, kButtonPosition, kButtonSize);
  button->AddComponent<eng::Image>()->SetColor(eng::Color::Hex(0xf4f1de));
  button->AddComponent<eng::Button>()->onClick.AddPersistentListener([controller] { controller->OnCountButton(); },
                                                                     "DemoController.OnCountButton");
  eng::GameObject* label = scene.CreateObject("label", &button->transform());
  eng::RectTransform::Of(*label).SetStretch();
  auto* text = label->AddComponent<eng::Text>();
  text->SetFont(style::kBodyFont);
  text->SetFontSize(kFontSize);
  text->SetColor(eng::Color::Black());
  // The label covers the whole button; if it took the pointer it would be hit in place of the
  // button's own image.
  text->raycastTarget = false;
  controller->label = text;
  // Adds no clicks but makes the controller write the label's first text, so it has to follow the
  // assignment of label.
  controller->OnCountButton(0);
}

}  // namespace game
