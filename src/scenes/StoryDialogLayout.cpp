// The story's panel on the map: the backdrop, the two character pictures,
// the speaker's name, the words and the OK button, and the flying item.

#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/Map.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StoryScenes.h"
#include "scenes/Style.h"
#include "story/MapDialog.h"
#include "story/MapSprite.h"
#include "ui/Dialog.h"

namespace game {
namespace {

// With the positions below, the pictures reach from 252 to 588 on either side of the centre, while
// the frame reaches out to 380. They overlap by 128 units, and the frame is made later so that it
// covers them.
constexpr eng::Vec2 kPictureSize{336, 420};
constexpr float kPictureX = 420;
constexpr float kPictureY = -120;
constexpr eng::Vec2 kFrameSize{760, 220};
constexpr float kFrameY = -250;
constexpr eng::Vec2 kNameSize{600, 44};
constexpr eng::Vec2 kWordsSize{680, 110};
constexpr eng::Vec2 kOkSize{150, 60};
constexpr const char* kSoundGroup = "story";
constexpr const char* kTitleFont = "Lobster";
constexpr eng::Color kInk{0.24f, 0.12f, 0.08f, 1};

eng::Image* Picture(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                    const std::string& sprite) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetFixed({0.5f, 0.5f}, at, size);
  auto* image = g->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  // Lets clicks pass through the picture to what lies beneath.
  image->raycastTarget = false;
  return image;
}

}  // namespace

void BuildStoryDialog(eng::Scene& scene, eng::Transform& layer, Map& map) {
  scene.engine().audio().AddGroup(
      kSoundGroup, {"show_shaman", "show_manuel", "show_maria", "show_mariachi", "show_emmanuel", "show_sebastian",
                    "show_generic", "show_eljusticiero", "sfx -bonus", "found_item"});
  // Two nested objects: the outer one carries MapDialog and stays active, and the inner one
  // carries the Dialog and is switched off at the end. Hiding the panel therefore does not switch
  // off the component that holds its parts.
  eng::GameObject* controller = scene.CreateObject("MapDialogs", &layer);
  eng::RectTransform::Of(*controller).SetStretch();
  auto* panel = controller->AddComponent<MapDialog>();
  // Kept as a plain pointer, so the map must outlive this panel.
  panel->Map = &map;
  eng::GameObject* root = scene.CreateObject("MapDialog", &controller->transform());
  eng::RectTransform::Of(*root).SetStretch();
  root->AddComponent<eng::CanvasGroup>();
  auto* dialog = root->AddComponent<Dialog>();
  panel->Panel = dialog;
  eng::Transform& t = root->transform();

  // The first child, so it lies under the pictures and the frame. It starts fully transparent.
  eng::GameObject* black = scene.CreateObject("Black", &t);
  eng::RectTransform::Of(*black).SetStretch();
  panel->Black = black->AddComponent<eng::Image>();
  panel->Black->SetColor({0, 0, 0, 0});

  panel->Char1 = Picture(scene, t, "Char1", {-kPictureX, kPictureY}, kPictureSize, "");
  panel->Char2 = Picture(scene, t, "Char2", {kPictureX, kPictureY}, kPictureSize, "");
  // Character 2 looks towards the left picture.
  panel->Char2->transform().SetLocalScale({-1, 1, 1});

  eng::GameObject* frame = scene.CreateObject("Frame", &t);
  eng::RectTransform::Of(*frame).SetFixed({0.5f, 0.5f}, {0, kFrameY}, kFrameSize);
  auto* frameImage = frame->AddComponent<eng::Image>();
  frameImage->SetSprite("HudAtlas/panel");
  frameImage->SetType(eng::Image::Type::Sliced);
  eng::Transform& f = frame->transform();
  panel->labelTitle =
      MenuText(scene, f, "labelTitle", {0, 80}, kNameSize, "", style::kDisplayFont, 34, style::kMarigold);
  panel->label = MenuText(scene, f, "label", {0, 0}, kWordsSize, "", style::kBodyFont, 26, style::kInk);
  // The place works out to 380 - 60 = 320 and -110 + 10 = -100 from the frame's centre, near its
  // lower right corner, and follows the frame if its size changes.
  panel->btOk = MenuButton(
      scene, f, "btOk", {kFrameSize.x / 2 - 60, -kFrameSize.y / 2 + 10}, kOkSize, "HudAtlas/button_green", "ok",
      [panel] { panel->Close(); }, "MapDialog.Close");
  // Return and the back key both press this button, so they close the panel the same way as a
  // click.
  dialog->OkButton = panel->btOk;
  dialog->EscapeButton = panel->btOk;
  root->SetActive(false);

  // A sibling of MapDialogs and not a child of the panel, so it can show while the panel is
  // hidden; made later, it is drawn above the panel.
  eng::GameObject* flying = scene.CreateObject("MapSprite", &layer);
  eng::RectTransform::Of(*flying).SetFixed({0.5f, 0.5f}, {0, 0}, MapSprite::kMaxSize);
  auto* sprite = flying->AddComponent<MapSprite>();
  sprite->Sprite = flying->AddComponent<eng::Image>();
  sprite->Sprite->raycastTarget = false;
  // Awake now (so the story can reach it), invisible until it flies.
  flying->transform().SetLocalScale({0, 0, 1});
}

}  // namespace game
