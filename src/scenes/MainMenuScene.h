#pragma once
// The main menu scene "mainmenu" with its profile dialogs, the root's
// options, quit and extras dialogs, the plain scenes that stand in for the
// editor until it exists, the menu's probes, and the widget helpers the
// menu, the credits and the story scenes build with.

#include <functional>
#include <string>

#include "engine/base/Math.h"

namespace eng {
class Button;
class RectTransform;
class GameObject;
class PrefabRegistry;
class ProbeRegistry;
class Scene;
class SceneManager;
class Text;
class Transform;
}  // namespace eng

namespace game {

struct MenuSeams;
class Dialog;

inline constexpr const char* kMenuSceneName = "mainmenu";
inline constexpr const char* kEndingSceneName = "ending";

// A label centred on `at` (from the parent's centre).
eng::Text* MenuText(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                    const std::string& text, const char* font, float fontSize, eng::Color color = eng::Color::White());
// A picture button with a label; `action` is its layout action, named `call`.
eng::Button* MenuButton(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 at,
                        eng::Vec2 size, const char* sprite, const std::string& label, std::function<void()> action,
                        const std::string& call);
// A sliced panel tinted like weathered stone, catching the pointer.
eng::RectTransform* StoneFrame(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 at,
                               eng::Vec2 size);
struct DialogParts {
  eng::GameObject* root = nullptr;
  Dialog* dialog = nullptr;
  eng::Transform* frame = nullptr;
};
// A hidden dialog: a dimming backdrop over the whole screen and a framed
// panel, titled by the term `title` (none when empty).
DialogParts MakeDialog(eng::Scene& scene, eng::Transform* parent, const char* name, eng::Vec2 size,
                       const std::string& title);
// Listens for the back (Escape) and confirm (Return) keys on a screen that
// is not a dialog; the actions are the layout's, named `call`.
void AddKeyListener(eng::GameObject& screen, std::function<void()> onEscape, std::function<void()> onReturn,
                    const std::string& call);

void BuildMenuScene(eng::Scene& scene, const MenuSeams& seams);
// A plain screen titled `title` with a button that leaves it; the back and
// confirm keys leave it too. By default it leaves for the menu.
void BuildPlaceholderScene(eng::Scene& scene, const std::string& title, std::function<void()> leave = {});

// "mainmenu", and "editor" where nothing else is registered.
void RegisterMainMenuScenes(eng::SceneManager& scenes, const MenuSeams& seams);
// The root's "Prefabs/formOptions", "Prefabs/formQuitGame", "Prefabs/formExtras"
// and "Prefabs/formError".
void RegisterMenuPrefabs(eng::PrefabRegistry& prefabs, const MenuSeams& seams);
// "menu.welcome", "profiles.selected" and "profiles.saved" (the names in the save file).
void RegisterMenuProbes(eng::ProbeRegistry& probes);

}  // namespace game
