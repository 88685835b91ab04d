#pragma once
// The small widget kit the scene builders share: cameras, rectangles,
// pictures, labels and picture buttons, each made the one way the game makes
// it. Positions are anchored positions of rect transforms (y up).

#include <string>

#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/Style.h"

namespace eng {
class Button;
class Camera;
class GameObject;
class Scene;
class Transform;
}  // namespace eng

namespace game::widgets {

struct TextStyle {
  const char* font = style::kDisplayFont;
  float size = 26;
  eng::Color color = eng::Color::White();
  eng::TextAnchor align = eng::TextAnchor::MiddleCenter;
};

inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// The scene's "Main Camera", clearing to `background`.
eng::Camera* SceneCamera(eng::Scene& scene, eng::Color background);
// A rectangle `size` big at `at` from the point `anchor` of its parent.
eng::GameObject* Node(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                      eng::Vec2 at, eng::Vec2 size);
// A rectangle over the whole of its parent.
eng::GameObject* Stretched(eng::Scene& scene, eng::Transform& parent, const std::string& name);
// A picture on an object; it takes the pointer unless told not to.
eng::Image* AddImage(eng::GameObject& g, const std::string& sprite, eng::Color color = eng::Color::White(),
                     eng::Image::Type type = eng::Image::Type::Simple, bool raycast = true);
// A picture in its own rectangle; sliced pictures keep their corners at any size.
eng::Image* Picture(eng::Scene& scene, eng::Transform& parent, const std::string& name, const std::string& sprite,
                    eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size, bool raycast = false,
                    eng::Image::Type type = eng::Image::Type::Simple);
// A full-screen picture that covers its parent at any screen shape, cropped at the edges.
eng::Image* Backdrop(eng::Scene& scene, eng::Transform& parent, const std::string& name, const std::string& sprite);
// A plain colour over the whole parent.
eng::Image* ColourPanel(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Color colour);
// A text on an object, or in its own rectangle; labels never take the pointer.
eng::Text* AddLabel(eng::GameObject& g, const TextStyle& style);
eng::Text* Label(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 at,
                 eng::Vec2 size, const TextStyle& style);
// A picture that is a button.
eng::Button* PictureButton(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                           const std::string& sprite, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size,
                           eng::Image::Type type = eng::Image::Type::Simple);

// How a captioned button looks: its picture's kind, and its caption's style,
// offset from the centre and padding from the button's edges.
struct ButtonLook {
  eng::Image::Type type = eng::Image::Type::Simple;
  TextStyle caption;
  eng::Vec2 captionOffset{};
  eng::Vec2 captionPadding{};
};
// A picture button with a caption ("Text") that dims with it; no caption when empty.
eng::Button* CaptionButton(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                           const std::string& sprite, const std::string& caption, eng::Vec2 anchor, eng::Vec2 at,
                           eng::Vec2 size, const ButtonLook& look);

}  // namespace game::widgets
