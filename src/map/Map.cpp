/*
 * Runs the map scene by polling flags each frame instead of passing events. Awake decides on the
 * reward button, Start restores the scroll offset and shrinks the Play button to nothing, and
 * Update grows it back once the story, the tombstones and the UI block are all quiet. The flags
 * NoDialogs, NoLapideAnimations and CanShowLapideAnimations are public because other map classes
 * share them: MapDialogs sets NoDialogs when the story is idle. The scroll offset is copied into
 * the profile every frame, so the saves made on leaving carry the latest one.
 */
#include "map/Map.h"

#include <algorithm>

#include "core/Main.h"
#include "core/RewardedAds.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "map/Book.h"
#include "map/LevelButton.h"
#include "map/formMapHelp.h"
#include "map/frameReward.h"
#include "ui/AchievementPanel.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/LoadingScreen.h"

namespace game {

Map* Map::instance = nullptr;

namespace {

PlayerSaveData* Profile() {
  Player* player = Main::main ? Main::main->player() : nullptr;
  return player ? &player->SaveData : nullptr;
}

void Block(float seconds) {
  if (Main::main) Main::main->SetBlockedUITickCount(seconds);
}

// Without a Main there is no block to wait for, so the UI counts as free.
bool UiFree() { return !Main::main || Main::main->BlockedUITickCount <= 0; }

// The options and quit dialogs hang on the application root, not on the map; a missing one is
// logged and nothing opens.
void ShowRootDialog(const eng::Ref<eng::GameObject>& dialog, const char* what) {
  if (dialog && dialog->GetComponent<Dialog>()) {
    Dialogs::ShowDialog(*dialog->GetComponent<Dialog>());
  } else {
    eng::Log::Warning(std::string("Map: no ") + what + " dialog on the application root");
  }
}

}  // namespace

// The sum reduces to -907 - posYToCenter: a tombstone at -3000 gives 2093. Anything at -907 or
// higher clamps to 0, anything at -5857 or lower to 4950.
float Map::CenterOffset(float posYToCenter) {
  return std::clamp(kMaxOffset - (posYToCenter + kCenterBase), 0.0f, kMaxOffset);
}

float Map::Offset() const { return ScrollArea ? ScrollArea->anchoredPosition().y : 0; }

void Map::ScrollBy(float delta) {
  if (!ScrollArea) return;
  ScrollArea->SetAnchoredPositionY(std::clamp(Offset() + delta, 0.0f, kMaxOffset));
}

// The scale alone is not enough: the OutBack ease overshoots 1 before it settles, so playGrowing_
// keeps the map busy until the tween completes.
bool Map::Idle() const { return btPlay && btPlay->localScale().x >= 1 && !playGrowing_; }

eng::Transform* Map::BookButton() const { return BookEye ? BookEye->transform().parent() : nullptr; }

void Map::Awake() {
  // Set before the early return below, so the map can be found even when it has no reward button.
  instance = this;
  if (!btReward) return;
  btReward->gameObject().SetActive(false);
  const PlayerSaveData* profile = Profile();
  const bool ready = Ads && Ads->RewardedAdIsReady() && profile && profile->ActiveLevel >= kRewardMinLevel;
  if (Main::main && Main::main->CanShowAds() && ready) {
    btReward->gameObject().SetActive(true);
    // The button is active at once but invisible; it starts to fade in after 2 seconds and is full
    // at 3.
    btReward->SetAlpha(0);
    eng::DOFade(*btReward, 1, kRewardFadeSeconds).SetDelay(kRewardDelay);
  }
}

void Map::Start() {
  PlayerSaveData* profile = Profile();
  if (ScrollArea && profile) ScrollArea->SetAnchoredPositionY(std::clamp(profile->MapOffSet, 0.0f, kMaxOffset));
  Block(kOpenBlock);
  if (MapBook) {
    MapBook->CreatePages();
    MapBook->ControlPages();
  }
  // A scale below 1 is what Update takes as "not grown yet".
  if (btPlay) btPlay->SetLocalScale({0, 0, 1});
  Block(kLayoutBlock);
  if (!profile) return;
  if (MapBook && MapBook->NeedShowBookAnimation) engine().audio().Play("sfx_glow", 1, kGlowSoundDelay);
  eng::Transform* bookButton = BookButton();
  // A locked level 1 marks a new profile. Its book button starts at scale 0 and is grown by the
  // book hint in MapDialogs.
  if (profile->Level(1).Locked) {
    if (bookButton) bookButton->SetLocalScale({0, 0, 1});
    Block(kNewProfileBlock);
  }
  // True when the active level has no opening animation pending, so the Play button need not wait
  // for a tombstone.
  NoLapideAnimations = !profile->Level(profile->ActiveLevel).NeedShowUnlockedAnimation;
  if (profile->Ending && bookButton) bookButton->gameObject().SetActive(false);
  if (btAchievement && btAchievement->transform().childCount() > 0)
    btAchievement->transform().GetChild(0)->gameObject().SetActive(Achievements && Achievements->JustCompleted());
  profile->UpgradeOlderProfile();
  profile->LastDatePlayed = LocalTicksNow();
}

void Map::Update() {
  PlayerSaveData* profile = Profile();
  // The scale test makes the growth happen once, and playGrowing_ stops a second tween from
  // starting on each frame while the first one runs.
  if (btPlay && !playGrowing_ && btPlay->localScale().x < 1 && NoDialogs && NoLapideAnimations &&
      CanShowLapideAnimations && UiFree()) {
    playGrowing_ = true;
    eng::Ref<Map> self(this);
    eng::DOScale(*btPlay, 1.0f, kPlayGrowSeconds).SetEase(eng::Ease::OutBack).OnComplete([self] {
      if (self) self->playGrowing_ = false;
    });
  }
  if (BookEye && MapBook && profile) BookEye->SetActive(MapBook->NeedShowBookAnimation && profile->PlayerHelp.Book);
  if (LapideToZoom && CanShowLapideAnimations && ScrollArea) {
    eng::DOAnchorPosY(*ScrollArea, CenterOffset(LapideToZoom->PosYToCenter), kZoomSeconds)
        .SetEase(eng::Ease::InOutSine);
    // Clearing the target makes this a single scroll; left set, it would start a new tween every
    // frame and hold the player there.
    LapideToZoom = nullptr;
  }
  // Start has to restore the offset before this first runs, or the saved value would be
  // overwritten.
  if (ScrollArea && profile) profile->MapOffSet = Offset();
  const bool free = Dialogs::Modals.empty();
  if (btAchievement) btAchievement->interactable = free;
  if (btReward) btReward->interactable = free;
  if (free && UiFree()) ScrollKeys();
}

void Map::ScrollKeys() {
  const eng::Input& in = engine().input();
  float delta = 0;
  if (in.GetKeyDown("Up")) delta -= kKeyScroll;
  if (in.GetKeyDown("Down")) delta += kKeyScroll;
  if (in.GetKeyDown("PageUp")) delta -= kPageScroll;
  if (in.GetKeyDown("PageDown")) delta += kPageScroll;
  // A full-range step reaches the end from anywhere because ScrollBy clamps: 3000 - 4950 becomes
  // 0.
  if (in.GetKeyDown("Home")) delta -= kMaxOffset;
  if (in.GetKeyDown("End")) delta += kMaxOffset;
  if (delta != 0 && ScrollArea) {
    // A zoom still running would overwrite the key's move on its next step.
    engine().tweens().Kill(eng::TweenKey(*ScrollArea));
    ScrollBy(delta);
  }
}

void Map::Play() {
  if (Main::main) Main::main->Save();
  LoadingScreen::LoadLevel("level");
}

void Map::Back() {
  if (Main::main) Main::main->Save();
  LoadingScreen::LoadLevel("mainmenu");
}

void Map::Menu() {
  if (formMenu) Dialogs::ShowDialog(*formMenu);
}

void Map::Options() { ShowRootDialog(Main::main ? Main::main->formOptions : eng::Ref<eng::GameObject>(), "options"); }

void Map::MapQuit() { ShowRootDialog(Main::main ? Main::main->formQuitGame : eng::Ref<eng::GameObject>(), "quit"); }

void Map::Book() {
  // Closing the bubble first runs its OnHelpClosed action, which ends the book hint and puts the
  // book button back among its siblings.
  if (formMapHelp && Dialogs::IsOpen(*formMapHelp->GetComponent<Dialog>())) formMapHelp->Close(true);
  Block(kBookBlock);
  if (formBook) Dialogs::ShowDialog(*formBook);
}

void Map::CloseBook() {
  if (formBook) Dialogs::CloseDialog(*formBook);
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  LevelProgress& first = profile->Level(1);
  // Only the first closing on a new profile goes on: it unlocks level 1 and requests its opening
  // animation. Later closings stop here.
  if (!first.Locked) return;
  first.Locked = false;
  first.NeedShowUnlockedAnimation = true;
  CanShowLapideAnimations = true;
  // The Play button waits for the first tombstone to rise.
  NoLapideAnimations = false;
}

void Map::ShowAchievements() {
  if (!Dialogs::Modals.empty()) return;
  if (Achievements) Achievements->Show();
}

void Map::ShowRewards() {
  if (frameReward) frameReward->Show();
}

void Map::OnDestroy() {
  // If another map has already taken over the pointer, it must keep it.
  if (instance == this) instance = nullptr;
}

}  // namespace game
