/*
 * Ties the dialog's controls to the root's settings. Start hides what the configuration does not
 * offer, OnEnable copies stored settings into the controls, and the handlers pass changes to the
 * root or write them into its SaveData. The glows are read from SaveData each frame, so they
 * follow a design change wherever it is made. The two sub-panels open and close by tween and are
 * deactivated only when the closing tween completes. Without a root the setting handlers do
 * nothing.
 */
#include "ui/interfaceOptions.h"

#include <string>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "table/Card.h"
#include "ui/Dialogs.h"
#include "ui/LoadingScreen.h"

namespace game {
namespace {

struct NamedMark {
  std::string_view part;
  LanguageMark mark;
};

// Tested in this order; the first part the name contains wins.
constexpr NamedMark kMarks[] = {
    {"Portuguese", {"Brazil", 3}}, {"French", {"France", 4}},  {"German", {"Germany", 2}}, {"Italian", {"Italy", 1}},
    {"Dutch", {"Netherlands", 6}}, {"Russian", {"Russia", 7}}, {"Spanish", {"Spain", 5}},  {"Korean", {"Korea", 8}},
};
constexpr LanguageMark kDefaultMark{"Usa", 0};

// Sets the toggle without notifying, so that showing a stored value does not run the change
// handler as if the player had pressed it.
void SetToggle(eng::Toggle* toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

// Runs every frame for each glow, so it touches the object only when the state differs.
void ShowWhen(eng::GameObject* glow, bool chosen) {
  if (glow && glow->activeSelf() != chosen) glow->SetActive(chosen);
}

}  // namespace

// Looks for each part anywhere in the name, with case counting: "German" gives the flag Germany
// and toggle 2, while an empty or unlisted name such as "English" gives Usa and toggle 0.
LanguageMark LanguageMarkOf(std::string_view languageName) {
  for (const NamedMark& m : kMarks)
    if (languageName.find(m.part) != std::string_view::npos) return m.mark;
  return kDefaultMark;
}

void interfaceOptions::Start() {
  Main* root = Main::main;
  if (!root) return;
  if (cbCustomCursor && root->Config.NoCustomCursor) cbCustomCursor->gameObject().SetActive(false);
  const bool autoLanguage = root->Config.GameLanguage == GameLanguage::AutoDetect;
  // The flag is hidden through its parent, so whatever else sits under that parent goes with it.
  // The credits button shows in the opposite case, when the configuration names a fixed language.
  if (btFlag && btFlag->transform().parent()) btFlag->transform().parent()->gameObject().SetActive(autoLanguage);
  if (btnCredits) btnCredits->SetActive(!autoLanguage);
  // Where the screen mode cannot be changed the cursor toggle goes too, even if NoCustomCursor is
  // false.
  if (!root->CanChangeFullScreen()) {
    if (cbFullScreen) cbFullScreen->gameObject().SetActive(false);
    if (cbCustomCursor) cbCustomCursor->gameObject().SetActive(false);
  }
}

void interfaceOptions::OnEnable() {
  Main* root = Main::main;
  if (!root) return;
  SaveData& settings = root->SaveData;
  SetToggle(cbCustomCursor.get(), settings.CustomCursor);
  SetToggle(cbFullScreen.get(), settings.FullScreen);
  SetToggle(cbShowHelp.get(), settings.ShowHelp);
  SetToggle(cbReducedMotion.get(), settings.ReducedMotion);
  SetToggle(cbMarkPlayable.get(), settings.MarkPlayable);
  if (MusicVolume) MusicVolume->SetValueWithoutNotify(settings.MusicVolume);
  if (SFXVolume) SFXVolume->SetValueWithoutNotify(settings.SfxVolume);
  UpdateFlagSprite();
  settings.Backup();
}

void interfaceOptions::Update() {
  Main* root = Main::main;
  if (!root) return;
  // Designs count from 1; a stored number that matches no glow leaves that whole row dark.
  const int back = root->SaveData.CardDeck;
  const int front = root->SaveData.CardFront;
  ShowWhen(CardBack1Glow.get(), back == 1);
  ShowWhen(CardBack2Glow.get(), back == 2);
  ShowWhen(CardBack3Glow.get(), back == 3);
  ShowWhen(CardFront1Glow.get(), front == 1);
  ShowWhen(CardFront2Glow.get(), front == 2);
}

void interfaceOptions::SetSFXVolume(float value) {
  if (Main::main) Main::main->SetSFXVolume(value);
}

void interfaceOptions::SetMusicVolume(float value) {
  if (Main::main) Main::main->SetMusicVolume(value);
}

void interfaceOptions::FullScreen(bool value) {
  if (Main::main) Main::main->SetFullScreen(value);
}

void interfaceOptions::CustomCursor(bool value) {
  if (Main::main) Main::main->SetCustomCursor(value);
}

// Only the stored field changes here, with no call to the root to apply it; Ok saves it.
void interfaceOptions::ShowHelp(bool value) {
  if (Main::main) Main::main->SaveData.ShowHelp = value;
}

void interfaceOptions::ReducedMotion(bool value) {
  if (Main::main) Main::main->SetReducedMotion(value);
}

void interfaceOptions::MarkPlayable(bool value) {
  if (Main::main) Main::main->SaveData.MarkPlayable = value;
}

void interfaceOptions::SetDeck(int design) {
  if (!Main::main) return;
  // UpdateGraphics is given no design, so the choice has to be stored before the call.
  Main::main->SaveData.CardDeck = design;
  Card::UpdateGraphics();
}

void interfaceOptions::SetFront(int design) {
  if (!Main::main) return;
  Main::main->SaveData.CardFront = design;
  Card::UpdateGraphics();
}

void interfaceOptions::CardBack() {
  if (!CardPanel || !Main::main) return;
  CardPanel->gameObject().SetActive(true);
  CardPanel->SetAlpha(0);
  eng::DOFade(*CardPanel, 1, kPanelSeconds);
  // OnEnable leaves the design toggles alone; they are brought in line with the settings here, at
  // each opening.
  const SaveData& settings = Main::main->SaveData;
  SetToggle(CardBack1.get(), settings.CardDeck == 1);
  SetToggle(CardBack2.get(), settings.CardDeck == 2);
  SetToggle(CardBack3.get(), settings.CardDeck == 3);
  SetToggle(CardFront1.get(), settings.CardFront == 1);
  SetToggle(CardFront2.get(), settings.CardFront == 2);
  engine().audio().Play(kOpenSound);
}

void interfaceOptions::CardBackClose() {
  if (!CardPanel) return;
  // The callback keeps its own reference to the panel's object and tests it, since the fade may
  // complete after the panel is gone.
  eng::Ref<eng::GameObject> panel(&CardPanel->gameObject());
  eng::DOFade(*CardPanel, 0, kPanelSeconds).OnComplete([panel] {
    if (panel) panel->SetActive(false);
  });
  engine().audio().Play(kCloseSound);
}

void interfaceOptions::Language() {
  if (!LanguagePanel || !Main::main) return;
  eng::Ref<eng::Image> image = LanguagePanel;
  // The background picture stays off while the panel grows from zero width and height, and comes
  // back at full size.
  image->SetEnabled(false);
  eng::Transform& panel = image->transform();
  panel.SetLocalScale({0, 0, 1});
  image->gameObject().SetActive(true);
  eng::DOScale(panel, eng::Vec3{1, 1, 1}, kPanelSeconds).SetEase(eng::Ease::OutBack).OnComplete([image] {
    if (image) image->SetEnabled(true);
  });
  // A mark's number is a place in LanguageToggles: "Russian" gives 7, so the list needs at least 8
  // entries for it. A shorter list is caught by the size check and an empty place by SetToggle, so
  // in both cases no toggle is set.
  const int index = LanguageMarkOf(Main::main->SaveData.GameLanguage).toggle;
  if (index < static_cast<int>(LanguageToggles.size())) SetToggle(LanguageToggles[index].get(), true);
  engine().audio().Play(kOpenSound);
}

void interfaceOptions::LanguageClose() {
  if (!LanguagePanel) return;
  // The reverse of opening: the picture goes first, then the panel shrinks, and its object is
  // deactivated at the end.
  LanguagePanel->SetEnabled(false);
  eng::Ref<eng::GameObject> panel(&LanguagePanel->gameObject());
  eng::DOScale(LanguagePanel->transform(), eng::Vec3{0, 0, 1}, kPanelSeconds)
      .SetEase(eng::Ease::InSine)
      .OnComplete([panel] {
        if (panel) panel->SetActive(false);
      });
  engine().audio().Play(kCloseSound);
}

void interfaceOptions::Credits() {
  // The modal list is emptied before the scene changes, so no dialog stays on it while the credits
  // load.
  Dialogs::CloseModals();
  LoadingScreen::LoadLevel("credits");
}

void interfaceOptions::Ok() {
  if (Main::main) Main::main->Save();
  Dialogs::CloseDialog(gameObject());
}

void interfaceOptions::UpdateFlagSprite() {
  if (!btFlag || !Main::main) return;
  // The sprite name is atlas, slash, flag: a stored "French" gives "HudAtlas/France".
  btFlag->SetSprite(std::string(kFlagAtlas) + "/" + LanguageMarkOf(Main::main->SaveData.GameLanguage).flag);
}

}  // namespace game
