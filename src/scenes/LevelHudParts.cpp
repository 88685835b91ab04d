#include "scenes/LevelHudParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::hud {

eng::GameObject* Node(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                      eng::Vec2 size) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetFixed(anchor, at, size);
  return g;
}

eng::Image* Picture(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite,
                    eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size, bool raycast) {
  eng::GameObject* g = Node(scene, parent, name, anchor, at, size);
  auto* image = g->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->raycastTarget = raycast;
  return image;
}

eng::Image* Sliced(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 anchor,
                   eng::Vec2 at, eng::Vec2 size, bool raycast) {
  eng::Image* image = Picture(scene, parent, name, sprite, anchor, at, size, raycast);
  image->SetType(eng::Image::Type::Sliced);
  return image;
}

eng::Text* Label(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                 eng::Vec2 size, float fontSize, const char* font, eng::Color color, eng::TextAnchor align) {
  eng::GameObject* g = Node(scene, parent, name, anchor, at, size);
  auto* text = g->AddComponent<eng::Text>();
  text->SetFont(font);
  text->SetFontSize(fontSize);
  text->SetColor(color);
  text->SetAlignment(align);
  text->raycastTarget = false;
  return text;
}

eng::Button* MakeButton(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite,
                        const std::string& caption, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
  eng::Image* image = Picture(scene, parent, name, sprite, anchor, at, size, true);
  auto* button = image->gameObject().AddComponent<eng::Button>();
  if (!caption.empty()) {
    eng::Text* text = Label(scene, image->transform(), "label", {0.5f, 0.5f}, {0, 0}, size, 26);
    text->SetText(caption);
  }
  return button;
}

eng::GameObject* DialogFrame(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 box,
                             eng::Transform*& inner) {
  eng::GameObject* dialog = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*dialog).SetStretch();
  dialog->AddComponent<eng::Image>()->SetColor(kShade);
  dialog->AddComponent<eng::CanvasGroup>();
  inner = &Sliced(scene, dialog->transform(), "panel", "panel", {0.5f, 0.5f}, {0, 0}, box, true)->transform();
  return dialog;
}

}  // namespace game::hud
