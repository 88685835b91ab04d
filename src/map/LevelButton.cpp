/*
 * Draws a level's tombstone on the map from its saved progress and handles its presses. Start sets
 * the resting look, and Update waits for a quiet moment to play a pending unlock through Opening
 * or to show the completed look. ActiveLevelButton is shared by all the buttons, so that choosing
 * one can turn off the glow of the one chosen before.
 */
#include "map/LevelButton.h"

#include <string>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/DustBurst.h"
#include "map/Map.h"
#include "map/MapDialogs.h"
#include "ui/Dialogs.h"

namespace game {

LevelButton* LevelButton::ActiveLevelButton = nullptr;

namespace {

PlayerSaveData* Profile() {
  Player* player = Main::main ? Main::main->player() : nullptr;
  return player ? &player->SaveData : nullptr;
}

// A missing transform or RectTransform counts as 0, so Awake can add up the chain without checks.
float AnchoredY(eng::Transform* t) {
  if (!t) return 0;
  eng::RectTransform* rect = t->gameObject().GetComponent<eng::RectTransform>();
  return rect ? rect->anchoredPosition().y : 0;
}

void SetAnchoredY(eng::Image* image, float y) {
  if (image) eng::RectTransform::Of(image->gameObject()).SetAnchoredPositionY(y);
}

}  // namespace

// Gives nullptr only when there is no profile, which is why Start and Update dereference it after
// checking the profile alone.
LevelProgress* LevelButton::Progress() const {
  PlayerSaveData* profile = Profile();
  return profile ? &profile->Level(Level) : nullptr;
}

void LevelButton::Awake() {
  if (!Button) Button = GetComponent<eng::Button>();
  eng::Transform* parent = transform().parent();
  // Adds the heights of the button, its parent and its grandparent: 20, -100 and 300 give 220.
  PosYToCenter = AnchoredY(&transform()) + AnchoredY(parent) + AnchoredY(parent ? parent->parent() : nullptr);
}

void LevelButton::ShowGlow(bool on) {
  if (Glow) Glow->gameObject().SetActive(on);
}

void LevelButton::Start() {
  if (labelButton) labelButton->SetText(std::to_string(Level));
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  // Set before the glow is decided below, which compares against it.
  if (Level == profile->ActiveLevel) ActiveLevelButton = this;
  if (Lapides) Lapides->gameObject().SetActive(true);
  if (Lapide) Lapide->gameObject().SetActive(true);
  if (LapideQuebrada) LapideQuebrada->gameObject().SetActive(false);
  for (eng::Image* skull : {Caveira1.get(), Caveira2.get(), Caveira3.get()})
    if (skull) skull->gameObject().SetActive(false);
  const LevelProgress& entry = *Progress();
  const bool pending = entry.NeedShowUnlockedAnimation;
  // A level with a pending unlock is still drawn as locked, and its stone is flattened to height
  // 0, so that Opening has something to raise.
  if (entry.Locked || pending) {
    if (Lapide) Lapide->SetFillAmount(kHalfFill);
    SetAnchoredY(Lapide.get(), kHalfY);
    if (labelButton) labelButton->gameObject().SetActive(false);
    if (pending && Lapides) Lapides->SetLocalScale({1, 0, 1});
    ShowGlow(false);
  } else {
    if (Lapide) Lapide->SetFillAmount(1);
    SetAnchoredY(Lapide.get(), kWholeY);
    ShowGlow(ActiveLevelButton == this);
  }
  // The completed look would hide the stone that the pending animation needs.
  if (entry.Completed && !pending) ShowCompletedLook();
}

void LevelButton::ShowCompletedLook() {
  const LevelProgress* entry = Progress();
  if (!entry || !entry->Completed) return;
  eng::Image* skulls[] = {Caveira1.get(), Caveira2.get(), Caveira3.get()};
  for (int i = 0; i < 3; ++i) {
    if (!skulls[i]) continue;
    // Skulls light up from the first: with 2 stars, indexes 0 and 1 are on and index 2 is off.
    skulls[i]->SetSprite(entry->Stars > i ? kStarOn : kStarOff);
    skulls[i]->gameObject().SetActive(true);
  }
  if (Lapide) Lapide->gameObject().SetActive(false);
  if (LapideQuebrada) LapideQuebrada->gameObject().SetActive(true);
}

void LevelButton::Update() {
  PlayerSaveData* profile = Profile();
  Map* map = Map::instance;
  if (!profile || !map) return;
  // The map's request is answered once: the button of the active level hands itself over and
  // clears the flag.
  if (map->LapideNeedSetZoom && Level == profile->ActiveLevel) {
    map->LapideToZoom = this;
    map->LapideNeedSetZoom = false;
  }
  if (Button) Button->SetInteractable(profile->UnlockedLevel >= Level);

  const bool uiFree = !Main::main || Main::main->BlockedUITickCount <= 0;
  // Without MapDialogs the story counts as quiet.
  const float storyWait = MapDialogs::instance ? MapDialogs::instance->DialogWaitTickCount : kStoryQuiet;
  // Animations wait until the map allows them, the UI is free, the story is quiet and no modal
  // dialog is open. The pending flag stays set meanwhile, so the unlock is only postponed.
  if (!map->CanShowLapideAnimations || !uiFree || storyWait > kStoryQuiet || !Dialogs::Modals.empty()) return;
  LevelProgress& entry = *Progress();
  if (entry.Locked) return;
  if (entry.NeedShowUnlockedAnimation) {
    if (Lapides) Lapides->gameObject().SetActive(true);
    if (labelButton) labelButton->gameObject().SetActive(false);
    // Cleared before the routine starts, or the next Update would start a second one.
    entry.NeedShowUnlockedAnimation = false;
    if (LapideQuebrada) LapideQuebrada->gameObject().SetActive(false);
    if (Lapide) Lapide->SetFillAmount(1);
    StartRoutine(Opening());
  }
  ShowCompletedLook();
}

// Runs in three stages: dust and sounds while the stone lies flat, then the stone rising with a
// bounce, then the number and glow fading in.
eng::Routine LevelButton::Opening() {
  opening_ = true;
  eng::AudioManager& audio = engine().audio();
  SetAnchoredY(Lapide.get(), kWholeY);
  if (Lapides) Lapides->SetLocalScale({1, 0, 1});
  if (Glow) Glow->SetAlpha(0);
  if (Dust) {
    eng::Ref<DustBurst> dust = Dust;
    dust->transform().SetLocalScale({0, 0, 1});
    // The scale tween also serves as a timer: the puffs fly when it completes. The copied
    // reference lets the callback notice that the burst is gone.
    eng::DOScale(dust->transform(), 1.0f, kDustSeconds).OnComplete([dust] {
      if (dust) dust->Play();
    });
  }
  audio.Play("sfx_dust", 1, kDustSoundDelay);
  audio.Play("sfx_impact", 1, kImpactSoundDelay);
  for (eng::Image* skull : {Caveira1.get(), Caveira2.get(), Caveira3.get()})
    if (skull) skull->gameObject().SetActive(false);
  if (Main::main) Main::main->SetBlockedUITickCount(kOpeningBlock);
  co_await eng::Wait(kRiseDelay);

  if (Lapides) eng::DOScale(*Lapides, 1.0f, kRiseSeconds).SetEase(eng::Ease::OutBounce);
  co_await eng::Wait(kRiseSeconds);

  if (labelButton) {
    // Made transparent before it is activated, so the number does not flash at full strength ahead
    // of the fade.
    labelButton->SetColor({labelButton->color().r, labelButton->color().g, labelButton->color().b, 0});
    eng::DOFade(*labelButton, 1, kLabelFadeSeconds);
    labelButton->gameObject().SetActive(true);
  }
  if (Glow) eng::DOFade(*Glow, 1, kLabelFadeSeconds);
  ShowGlow(true);
  // Looked up again after the waits, since the map may have closed in the meantime.
  if (Map::instance) Map::instance->NoLapideAnimations = true;
  opening_ = false;
}

// The first press on an unlocked level only selects it and moves the glow; a press on the level
// that is already active starts it. Locked levels ignore presses.
void LevelButton::PlayLevel() {
  PlayerSaveData* profile = Profile();
  const LevelProgress* entry = Progress();
  if (!profile || !entry || entry->Locked) return;
  if (profile->ActiveLevel == Level) {
    profile->SetActiveLevel(Level);
    if (Map::instance) Map::instance->Play();
    return;
  }
  if (ActiveLevelButton) ActiveLevelButton->ShowGlow(false);
  ActiveLevelButton = this;
  profile->SetActiveLevel(Level);
  ShowGlow(true);
}

void LevelButton::OnDestroy() {
  // Clears the shared pointer only if it is this button's, so a later choice is kept and no
  // destroyed button stays referenced.
  if (ActiveLevelButton == this) ActiveLevelButton = nullptr;
}

}  // namespace game
