/*
 * Builds the intro and the ending, and registers probes that report on the story. Both builders
 * start from StoryCanvas, stack their pictures and texts under one stretched object and pass the
 * pointers to its Intro or Ending component. Pictures and captions are made transparent, and of
 * these only the ending's text is turned visible here. The probes look up the player and the map
 * dialog at each query and answer with an empty string when there is none.
 */
#include "scenes/StoryScenes.h"

#include <string>

#include "core/Main.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ProbeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Widgets.h"
#include "story/Ending.h"
#include "story/Intro.h"
#include "story/MapDialog.h"

namespace game {
namespace {

constexpr eng::Color kBlack{0, 0, 0, 1};
// Pictures start a little larger than the screen and zoom back to it.
constexpr float kPictureStartScale = 1.12f;
constexpr eng::Vec2 kCaptionAt{0, -300};
constexpr eng::Vec2 kCaptionSize{1200, 110};
constexpr float kCaptionFontSize = 30;
constexpr eng::Vec2 kEndingTextSize{1000, 400};
constexpr float kEndingFontSize = 34;
constexpr eng::Vec2 kSkipSize{200, 60};
constexpr eng::Vec2 kSkipAt{-130, -60};

eng::Transform& StoryCanvas(eng::Scene& scene) {
  widgets::SceneCamera(scene, kBlack);
  eng::GameObject* canvasObject = scene.CreateObject("Canvas");
  canvasObject->AddComponent<eng::Canvas>();
  return canvasObject->transform();
}

// A full-screen picture of the Backgrounds atlas, hidden until its scene starts it.
eng::Image* StoryPicture(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                         const std::string& sprite) {
  eng::Image* image = widgets::Backdrop(scene, parent, name, "Backgrounds/" + sprite);
  image->transform().SetLocalScale({kPictureStartScale, kPictureStartScale, 1});
  // White keeps the picture's own colours; the zero alpha is what hides it.
  image->SetColor({1, 1, 1, 0});
  return image;
}

eng::Text* Caption(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                   const std::string& key, float fontSize) {
  eng::Text* text = MenuText(scene, parent, name, at, size, key, style::kBodyFont, fontSize, {1, 0.96f, 0.88f, 1});
  text->SetAlpha(0);
  return text;
}

}  // namespace

void BuildIntroScene(eng::Scene& scene) {
  eng::Transform& layer = StoryCanvas(scene);
  scene.engine().audio().AddGroup(kIntroSceneName, Intro::Sounds());
  eng::GameObject* introObject = scene.CreateObject("Intro", &layer);
  eng::RectTransform::Of(*introObject).SetStretch();
  auto* intro = introObject->AddComponent<Intro>();
  for (int i = 0; i < Intro::kPictures; ++i) {
    // Pictures are numbered from 1: index 0 becomes the object Intro1 with the sprite
    // Backgrounds/intro1, and its caption below uses the text key intro1.
    const std::string number = std::to_string(i + 1);
    intro->Pictures[i] = StoryPicture(scene, introObject->transform(), "Intro" + number, "intro" + number);
  }
  // Captions lie above every picture.
  for (int i = 0; i < Intro::kPictures; ++i) {
    const std::string number = std::to_string(i + 1);
    intro->Labels[i] = Caption(scene, introObject->transform(), "Intro" + number + "Label", kCaptionAt, kCaptionSize,
                               "intro" + number, kCaptionFontSize);
  }
  eng::Button* skip = MenuButton(
      scene, introObject->transform(), "btSkip", {0, 0}, kSkipSize, "HudAtlas/button_grey", "skip",
      [intro] { intro->Skip(); }, "Intro.Skip");
  // The button is made at {0, 0} and anchored anew here to the top right corner, with its size
  // unchanged.
  eng::RectTransform::Of(skip->gameObject()).SetFixed({1, 1}, kSkipAt, kSkipSize);
  // A group on the button gives Intro one alpha for its picture and its text together.
  intro->btSkip = skip->gameObject().AddComponent<eng::CanvasGroup>();
  // The key listener ends in the same Intro::Skip as the button.
  AddKeyListener(
      *introObject, [intro] { intro->Skip(); }, {}, "Intro.Skip");
}

void BuildEndingScene(eng::Scene& scene) {
  eng::Transform& layer = StoryCanvas(scene);
  eng::GameObject* endingObject = scene.CreateObject("Ending", &layer);
  eng::RectTransform::Of(*endingObject).SetStretch();
  auto* ending = endingObject->AddComponent<Ending>();
  ending->EndingSprite = StoryPicture(scene, endingObject->transform(), "EndingSprite", "ending");
  eng::Text* label =
      Caption(scene, endingObject->transform(), "EndingLabel", {0, 0}, kEndingTextSize, "ending", kEndingFontSize);
  // Undoes the zero alpha from Caption, so the text is visible while the picture still starts
  // transparent.
  label->SetAlpha(1);
  ending->EndingLabel = label;
}

void RegisterStoryProbes(eng::ProbeRegistry& probes) {
  probes.Register("story.done", []() -> std::string {
    const Player* p = Main::main ? Main::main->player() : nullptr;
    // An empty answer can mean no player as well as no finished dialog.
    if (!p) return {};
    std::string done;
    // The comma goes before each tag but the first, so the tags a and b give "a,b".
    for (const std::string& tag : p->SaveData.PlayerDialog.Dialogs) done += (done.empty() ? "" : ",") + tag;
    return done;
  });
  // Yields the panel only while a dialog is active, so the three probes below report nothing from
  // a closed one. It is asked anew at each query and its result is not kept.
  auto open = []() -> const MapDialog* {
    const MapDialog* panel = MapDialog::instance;
    return panel && panel->HasActiveDialog ? panel : nullptr;
  };
  probes.Register("story.step", [open] { return open() ? open()->DialogTag : std::string(); });
  probes.Register("dialog.text", [open] { return open() && open()->label ? open()->label->text() : std::string(); });
  probes.Register("dialog.speaker",
                  [open] { return open() && open()->labelTitle ? open()->labelTitle->text() : std::string(); });
}

void RegisterStoryScenes(eng::SceneManager& scenes) {
  scenes.Register(kIntroSceneName, BuildIntroScene);
  scenes.Register(kEndingSceneName, BuildEndingScene);
}

}  // namespace game
