/*
 * Runs the main menu: it chooses the buttons for the edition, makes sure there is a player, plays
 * the entrance animations and sends each button to a dialog or a scene. Awake and OnEnable prepare
 * the state that Start relies on. The player, configuration and shared dialogs come from
 * Main::main, which is checked for null before use, while scene changes go through
 * LoadingScreen::LoadLevel.
 */
#include "ui/MainMenu.h"

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "ui/AchievementPanel.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/LoadingScreen.h"
#include "ui/MoreGames.h"
#include "ui/formError.h"

namespace game {

MainMenu* MainMenu::instance = nullptr;

namespace {

// Callers pass an empty reference when there is no root, so a missing root and a missing dialog
// both end in the warning.
void ShowRootDialog(const eng::Ref<eng::GameObject>& dialog, const char* what) {
  if (dialog) {
    Dialogs::ShowDialog(*dialog);
  } else {
    eng::Log::Warning(std::string("MainMenu: no ") + what + " dialog on the application root");
  }
}

}  // namespace

// Decides in OnEnable whether the quit frame is hidden. An edition not listed here counts as a
// non-store one and keeps it.
bool MainMenu::IsStoreEdition(Publisher publisher) {
  switch (publisher) {
    case Publisher::WinStore:
    case Publisher::AndroidStoreFree:
    case Publisher::AndroidStoreFull:
    case Publisher::IosStoreFree:
    case Publisher::IosStoreFull:
    case Publisher::AndroidAltStoreFree:
    case Publisher::AndroidAltStoreFull:
    case Publisher::WinStoreFull:
      return true;
    default:
      return false;
  }
}

std::string MainMenu::WelcomeText() const {
  eng::Localization& texts = engine().localization();
  const Player* active = Main::main ? Main::main->player() : nullptr;
  // Without an active player the greeting uses the translated word for "player" in place of a
  // name.
  return texts.Format("welcome", active ? active->SaveData.Name : texts.GetTranslation("player"));
}

void MainMenu::Awake() {
  engine().audio().AddGroup(kSceneGroup, {kStoneSound});
  Player* active = Main::main ? Main::main->player() : nullptr;
  // Clearing this name makes Start treat the player as unnamed, so it selects the first saved
  // player or asks for a new one.
  if (active && active->SaveData.Name == kEditorPlayerName) active->SaveData.Name.clear();
}

void MainMenu::OnEnable() {
  instance = this;
  const Publisher edition = Main::main ? Main::main->Config.Publisher : Publisher::Default;
  // Each branch sets only the objects it names: btExtrasFrame is left as it was in a store
  // edition, and btMoreGames in the others.
  if (IsStoreEdition(edition)) {
    if (btQuitFrame) btQuitFrame->SetActive(false);
    if (btMoreGames) btMoreGames->SetActive(true);
  } else {
    if (btQuitFrame) btQuitFrame->SetActive(true);
    if (btExtrasFrame) btExtrasFrame->SetActive(true);
  }
}

void MainMenu::OnDisable() {
  // Another menu may have been enabled since and taken over the pointer; the check keeps it from
  // being cleared.
  if (instance == this) instance = nullptr;
}

void MainMenu::SlideUp(eng::RectTransform* frame, float delay) {
  if (!frame) return;
  // Lowered by kFrameDrop and raised by the same relative amount, so the frame ends at its layout
  // height whatever that is.
  frame->SetAnchoredPositionY(frame->anchoredPosition().y - kFrameDrop);
  eng::DOAnchorPosY(*frame, kFrameDrop, kFrameSeconds).SetRelative().SetEase(eng::Ease::OutCirc).SetDelay(delay);
}

void MainMenu::Start() {
  Main* root = Main::main;
  // Told once: the save could not be read and a backup stands in for it.
  if (root && root->Store() && root->Store()->TakeRestoredNotice())
    formError::Show(engine().localization().GetTranslation("restoredbackup"));
  if (root) {
    const Player* active = root->player();
    if (!active || active->SaveData.Name.empty()) {
      // The creation dialog is only for an empty list. With saved players the first one becomes
      // active, and index 0 is valid because the list has an entry.
      if (!root->SaveData.playerList.empty()) {
        root->SaveData.ActivePlayerIndex = 0;
      } else {
        root->SetBlockedUITickCount(kFirstLaunchBlock);
        if (formCreatePlayer) Dialogs::ShowDialog(*formCreatePlayer, kCreateDelay);
      }
    }
  }

  SlideUp(frameOptions.get(), kSideFrameDelay);
  SlideUp(framePlay.get(), kPlayFrameDelay);
  SlideUp(frameQuit.get(), kSideFrameDelay);
  eng::AudioManager& audio = engine().audio();
  // One sound for the play frame and one for the two side frames, which share a delay; each starts
  // together with its slide.
  audio.Play(kStoneSound, 1, kPlayFrameDelay);
  audio.Play(kStoneSound, 1, kSideFrameDelay);

  if (btAchievement) {
    btAchievement->SetAlpha(0);
    eng::DOFade(*btAchievement, 1, kAchievementFadeSeconds).SetDelay(kSideFrameDelay);
    eng::Transform& t = btAchievement->transform();
    // The button's first child shows only when JustCompleted reports true; the count check guards
    // GetChild on a button without children.
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(seams.achievements->JustCompleted());
  }
  // Skipped when the button or a parent of it is inactive, since nothing would be seen.
  if (btExtras && btExtras->gameObject().activeInHierarchy()) {
    btExtras->SetAlpha(0);
    eng::DOFade(*btExtras, 1, kExtrasFadeSeconds).SetDelay(kExtrasFadeDelay);
  }
  if (edWelcome) {
    eng::Transform& t = edWelcome->transform();
    // Flattened in x and y at once, so the greeting stays out of sight until its delayed tween
    // begins.
    t.SetLocalScale({0, 0, 1});
    eng::DOScale(t, 1.0f, kWelcomeSeconds).SetEase(eng::Ease::OutBack).SetDelay(kWelcomeDelay);
  }
  audio.Play(kMenuInSound, 1, kMenuInDelay);

  if (root) root->SetBlockedUITickCount(kStartBlock);
  const bool editor = root && root->Config.LevelEditor;
  if (btLevelEditor) btLevelEditor->SetActive(editor);
}

void MainMenu::FixedUpdate() {
  // Rebuilt on each fixed step, so a changed player name or language appears without anything
  // having to notify the menu.
  if (edWelcome) edWelcome->SetText(WelcomeText());
}

void MainMenu::Play() {
  Main* root = Main::main;
  Player* active = root ? root->player() : nullptr;
  // With nobody to play as, the button opens the creation dialog and no scene is loaded.
  if (!active) {
    if (formCreatePlayer) Dialogs::ShowDialog(*formCreatePlayer);
    return;
  }
  // The root cannot be null here, because a non-null player was obtained through it.
  root->Save();
  if (active->SaveData.NeedShowIntro) {
    active->SaveData.NeedShowIntro = false;
    LoadingScreen::LoadLevel("intro");
  } else {
    LoadingScreen::LoadLevel("map");
  }
}

void MainMenu::Options() {
  ShowRootDialog(Main::main ? Main::main->formOptions : eng::Ref<eng::GameObject>(), "options");
}

void MainMenu::Quit() { ShowRootDialog(Main::main ? Main::main->formQuitGame : eng::Ref<eng::GameObject>(), "quit"); }

void MainMenu::Extras() { ShowRootDialog(Main::main ? Main::main->formExtras : eng::Ref<eng::GameObject>(), "extras"); }

void MainMenu::ChangePlayer() {
  if (formPlayers) Dialogs::ShowDialog(*formPlayers);
}

void MainMenu::ShowAchievements() { seams.achievements->Show(); }

void MainMenu::LevelEditor() {
  // Saved before the scene change is requested; without a root there is nothing to save and
  // LoadLevel only logs an error.
  if (Main::main) Main::main->Save();
  LoadingScreen::LoadLevel("editor");
}

void MainMenu::Credits() {
  if (Main::main) Main::main->Save();
  LoadingScreen::LoadLevel("credits");
}

void MainMenu::MoreGames() { seams.moreGames->Show(); }

}  // namespace game
