/*
 * Builds the credits scene and registers it under its name. The builder works out where the text
 * block starts and how far it must travel, and gives those numbers with the block, the logo group
 * and the version label to the Credits component, which owns the run of the scene. The text is one
 * rich-text string kept for the whole run of the program.
 */
#include "scenes/CreditsScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Widgets.h"
#include "ui/Credits.h"
#include "ui/Logo.h"

namespace game {
namespace {

constexpr int kCreditsSeconds = 45;
constexpr float kScreenHeight = 768;
// The height sets both the text box and the distance travelled. Text is laid out from the top, so
// credits longer than 2600 units would hang below the box and still be on screen at the end; raise
// it when adding entries.
constexpr eng::Vec2 kScrollSize{1100, 2600};
constexpr float kLogoY = 250;
constexpr float kFontSize = 26;
constexpr eng::Vec2 kVersionSize{400, 40};

}  // namespace

const std::string& CreditsText() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::string text =
      "<size=44><color=#FAA82E>Marigold Solitaire</color></size>\n\n"
      "<color=#FAA82E>Game design</color>\nThe Marigold team\n\n"
      "<color=#FAA82E>Programming</color>\nThe Marigold team\n\n"
      "<color=#FAA82E>Art and animation</color>\nThe Marigold team\n\n"
      "<color=#FAA82E>Sound and music</color>\nThe Marigold team\n\n"
      "<color=#FAA82E>Levels and story</color>\nThe Marigold team\n\n"
      "<color=#FAA82E>Testing</color>\nThe Marigold team and our friends\n\n"
      "<size=36><color=#FAA82E>Icons and emoji</color></size>\n"
      "Game Icons (@iconify-json/game-icons 1.2.4)\nLorc, Delapouite and other contributors, game-icons.net\n"
      "Licence: CC BY 3.0\n\n"
      "Twemoji (@iconify-json/twemoji 1.2.5)\nTwitter, Inc. and other contributors\nLicence: CC BY 4.0\n\n"
      "@iconify/types 2.0.0\nVjacheslav Trushkin\nLicence: MIT\n\n"
      "<size=36><color=#FAA82E>Fonts</color></size>\n"
      "Lobster by Pablo Impallari\nLicence: SIL Open Font License 1.1\n\n"
      "Open Sans by Steve Matteson\nLicence: Apache License 2.0\n\n"
      "DejaVu Sans and DejaVu Serif\nLicence: DejaVu fonts licence (Bitstream Vera)\n\n"
      "<size=36><color=#FAA82E>Libraries</color></size>\n"
      "SDL2, SDL_image, SDL_ttf, SDL_mixer - zlib\n"
      "nlohmann-json - MIT\n"
      "librsvg - LGPL 2.1 or later\n"
      "cairo - LGPL 2.1 or MPL 1.1\n"
      "libcurl - curl licence (MIT/X derivative)\n"
      "tweeny - MIT\n"
      "GoogleTest - BSD 3-Clause\n\n"
      "<size=36><color=#FAA82E>Thank you for playing!</color></size>";
  return text;
}

void BuildCreditsScene(eng::Scene& scene) {
  widgets::SceneCamera(scene, style::kDusk);
  eng::GameObject* canvasObject = scene.CreateObject("Canvas");
  canvasObject->AddComponent<eng::Canvas>();
  eng::Transform& layer = canvasObject->transform();

  eng::GameObject* creditsObject = scene.CreateObject("Credits", &layer);
  eng::RectTransform::Of(*creditsObject).SetStretch();
  auto* credits = creditsObject->AddComponent<Credits>();
  // Both key callbacks end the credits through the same call.
  AddKeyListener(
      *creditsObject, [credits] { credits->Completed(); }, [credits] { credits->Completed(); }, "Credits.Completed");
  credits->CreditsTime = kCreditsSeconds;
  // The block starts just below the screen and ends just above it.
  const float startY = -(kScreenHeight + kScrollSize.y) / 2;
  // With a 768 screen and a 2600 block, startY is -1684: the block's top is at -384, the screen's
  // lower edge. At 1684 its bottom is at 384, the upper edge. The sum of the two heights is even,
  // so the cast to int drops nothing.
  credits->MaxY = static_cast<int>(-startY);

  eng::GameObject* scroll = scene.CreateObject("Scroll", &creditsObject->transform());
  eng::RectTransform& scrollRect = eng::RectTransform::Of(*scroll);
  scrollRect.SetFixed({0.5f, 0.5f}, {0, startY}, kScrollSize);
  credits->Scroll = &scrollRect;
  eng::Text* roll = MenuText(scene, scroll->transform(), "Text", {0, 0}, kScrollSize, "", style::kBodyFont, kFontSize);
  // Without this the size and color tags would be printed as plain text.
  roll->SetRichText(true);
  roll->SetAlignment(eng::TextAnchor::UpperCenter);
  roll->SetText(CreditsText());

  eng::GameObject* logoGroup = scene.CreateObject("LogoGroup", &creditsObject->transform());
  eng::RectTransform::Of(*logoGroup).SetStretch();
  credits->LogoGroup = logoGroup->AddComponent<eng::CanvasGroup>();
  BuildLogo(scene, logoGroup->transform(), kLogoY)->MoveLogoPosition = false;

  eng::Text* version = MenuText(scene, creditsObject->transform(), "LabelVersion", {0, 0}, kVersionSize, "",
                                style::kBodyFont, 20, {1, 1, 1, 0.7f});
  // Moves the label from the centre to the lower right corner. Its centre lies 216 left of the
  // edge, half its width of 400 plus 16, so the right-aligned text ends 16 units from the screen's
  // side.
  eng::RectTransform::Of(version->gameObject()).SetFixed({1, 0}, {-kVersionSize.x / 2 - 16, 30}, kVersionSize);
  version->SetAlignment(eng::TextAnchor::MiddleRight);
  credits->LabelVersion = version;
}

void RegisterCreditsScene(eng::SceneManager& scenes) { scenes.Register(kCreditsSceneName, BuildCreditsScene); }

}  // namespace game
