#pragma once
// The level scene's HUD and dialogs in the shared widget kit, in the short
// forms its builders use: fixed rectangles, pictures (plain or nine-sliced),
// labels, buttons with a caption, and the dimmed frame every dialog sits in.

#include <string>

#include "engine/base/Math.h"
#include "engine/text/TextLayout.h"
#include "scenes/Style.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace eng

namespace game::hud {

// The HUD's names for the game's look.
inline constexpr const char* kTitleFont = style::kDisplayFont;
inline constexpr const char* kBodyFont = style::kBodyFont;
inline constexpr eng::Color kGold = style::kGold;
inline constexpr eng::Color kPaper = style::kPaper;
inline constexpr eng::Color kShade = style::kShade;

eng::GameObject* Node(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                      eng::Vec2 size);
eng::Image* Picture(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 anchor,
                    eng::Vec2 at, eng::Vec2 size, bool raycast = false);
// A picture whose sprite keeps its corners and edges at any size.
eng::Image* Sliced(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 anchor,
                   eng::Vec2 at, eng::Vec2 size, bool raycast = false);
eng::Text* Label(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                 eng::Vec2 size, float fontSize, const char* font = kTitleFont, eng::Color color = kPaper,
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
eng::Button* MakeButton(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite,
                        const std::string& caption, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size);
// A full-stretch panel that dims the level, with a framed box in the middle.
eng::GameObject* DialogFrame(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 box,
                             eng::Transform*& inner);

}  // namespace game::hud
