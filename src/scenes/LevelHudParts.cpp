/*
 * Node, Picture, Sliced and Label pass their arguments straight on to the shared widget kit, while
 * MakeButton adds an optional caption and DialogFrame composes the shade and the panel that a
 * dialog's content hangs from.
 */
#include "scenes/LevelHudParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Widgets.h"

namespace game::hud {

eng::GameObject* Node(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                      eng::Vec2 size) {
  return widgets::Node(scene, parent, name, anchor, at, size);
}

eng::Image* Picture(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 anchor,
                    eng::Vec2 at, eng::Vec2 size, bool raycast) {
  return widgets::Picture(scene, parent, name, sprite, anchor, at, size, raycast);
}

eng::Image* Sliced(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 anchor,
                   eng::Vec2 at, eng::Vec2 size, bool raycast) {
  // The Sliced type is all that sets this apart from Picture, which leaves the image type at the
  // kit's default.
  return widgets::Picture(scene, parent, name, sprite, anchor, at, size, raycast, eng::Image::Type::Sliced);
}

eng::Text* Label(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                 eng::Vec2 size, float fontSize, const char* font, eng::Color color, eng::TextAnchor align) {
  return widgets::Label(scene, parent, name, anchor, at, size, {font, fontSize, color, align});
}

eng::Button* MakeButton(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite,
                        const std::string& caption, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
  eng::Button* button = widgets::PictureButton(scene, parent, name, sprite, anchor, at, size);
  // An empty caption leaves the button without this label, so a caller that looks the text up
  // afterwards, as TermButton does, has to pass a caption.
  if (!caption.empty())
    Label(scene, button->transform(), "label", widgets::kCentre, {0, 0}, size, 26)->SetText(caption);
  return button;
}

// Returns the outer object and hands the panel back through `inner`: content goes under `inner`,
// while switching the returned object on or off takes the shade and the panel along. `inner` is
// overwritten, so callers may pass it as null.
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
