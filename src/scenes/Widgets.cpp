/*
 * Builds the camera and UI objects of a scene in layers: a rectangle is created under its parent,
 * a picture or text component goes on it, and a button goes on the picture. The larger helpers
 * call the smaller ones, so a change to Node, AddImage or AddLabel reaches the pictures, labels
 * and buttons made through them. What comes back is the newest component or object, ready for the
 * caller to adjust.
 */
#include "scenes/Widgets.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/FitBackground.h"

namespace game::widgets {

eng::Camera* SceneCamera(eng::Scene& scene, eng::Color background) {
  eng::GameObject* g = scene.CreateObject("Main Camera");
  g->SetTag("MainCamera");
  // Ten units back on z, so that objects at z 0 lie in front of the camera.
  g->transform().SetLocalPosition({0, 0, -10});
  auto* camera = g->AddComponent<eng::Camera>();
  camera->backgroundColor = background;
  return camera;
}

eng::GameObject* Node(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                      eng::Vec2 at, eng::Vec2 size) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetFixed(anchor, at, size);
  return g;
}

eng::GameObject* Stretched(eng::Scene& scene, eng::Transform& parent, const std::string& name) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetStretch();
  return g;
}

eng::Image* AddImage(eng::GameObject& g, const std::string& sprite, eng::Color color, eng::Image::Type type,
                     bool raycast) {
  auto* image = g.AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetType(type);
  image->SetColor(color);
  // A picture that takes the pointer keeps presses from widgets behind it, so decoration should
  // pass false.
  image->raycastTarget = raycast;
  return image;
}

eng::Image* Picture(eng::Scene& scene, eng::Transform& parent, const std::string& name, const std::string& sprite,
                    eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size, bool raycast, eng::Image::Type type) {
  return AddImage(*Node(scene, parent, name, anchor, at, size), sprite, eng::Color::White(), type, raycast);
}

eng::Image* Backdrop(eng::Scene& scene, eng::Transform& parent, const std::string& name, const std::string& sprite) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  // No anchors or size are set here, because FitBackground does the fitting.
  g->AddComponent<FitBackground>();
  return AddImage(*g, sprite, eng::Color::White(), eng::Image::Type::Simple, false);
}

eng::Image* ColourPanel(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Color colour) {
  // This bypasses AddImage: no sprite is set, and raycastTarget keeps the component's own default.
  auto* image = Stretched(scene, parent, name)->AddComponent<eng::Image>();
  image->SetColor(colour);
  return image;
}

eng::Text* AddLabel(eng::GameObject& g, const TextStyle& style) {
  auto* text = g.AddComponent<eng::Text>();
  text->SetFont(style.font);
  text->SetFontSize(style.size);
  text->SetColor(style.color);
  text->SetAlignment(style.align);
  // A caption lies over its button and would otherwise catch the press meant for it.
  text->raycastTarget = false;
  return text;
}

eng::Text* Label(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 at,
                 eng::Vec2 size, const TextStyle& style) {
  return AddLabel(*Node(scene, parent, name, anchor, at, size), style);
}

eng::Button* PictureButton(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                           const std::string& sprite, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size,
                           eng::Image::Type type) {
  // The explicit true matters: Picture defaults to ignoring the pointer, which would leave the
  // button without presses.
  eng::Image* image = Picture(scene, parent, name, sprite, anchor, at, size, true, type);
  return image->gameObject().AddComponent<eng::Button>();
}

eng::Button* CaptionButton(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                           const std::string& sprite, const std::string& caption, eng::Vec2 anchor, eng::Vec2 at,
                           eng::Vec2 size, const ButtonLook& look) {
  eng::Button* button = PictureButton(scene, parent, name, sprite, anchor, at, size, look.type);
  if (caption.empty()) return button;
  // The padding is the total for both sides: a 200x80 button with padding 20x10 gets a 180x70
  // caption box.
  eng::Text* text =
      Label(scene, button->transform(), "Text", kCentre, look.captionOffset, size - look.captionPadding, look.caption);
  text->SetText(caption);
  // The caption is a separate child graphic, so it must be listed here to change tint along with
  // the picture.
  button->alsoTinted.emplace_back(text);
  return button;
}

}  // namespace game::widgets
