/*
 * Takes the player from an invitation, through a rewarded video, to a reward that is collected by
 * hand. Show resets the frame and activates it, OnEnable draws the booster, WatchNow starts the
 * video and its callback runs Reveal; CollectRewards then grants the reward and closes the frame.
 * UnlockedBoosters and BoosterType carry the draw from OnEnable to CollectRewards, so the booster
 * pictured is the one granted.
 */
#include "map/frameReward.h"

#include "core/Main.h"
#include "core/RewardedAds.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "map/Map.h"

namespace game {
namespace {

constexpr float kCollectShrink = 0.6f;

PlayerSaveData* Profile() {
  Player* player = Main::main ? Main::main->player() : nullptr;
  return player ? &player->SaveData : nullptr;
}

void FadeIn(eng::CanvasGroup* group, float seconds) {
  if (!group) return;
  group->gameObject().SetActive(true);
  group->SetAlpha(0);
  eng::DOFade(*group, 1, seconds);
}

}  // namespace

// The names follow the enum except for ExtraSlot, whose picture is "KeySlot_mini". A value outside
// the enum gives an empty name.
std::string frameReward::MiniPicture(game::BoosterType type) {
  switch (type) {
    case BoosterType::Shuffle:
      return "Shuffle_mini";
    case BoosterType::ExtraCards:
      return "ExtraCards_mini";
    case BoosterType::ExtraSlot:
      return "KeySlot_mini";
    case BoosterType::Joker:
      return "Joker_mini";
    case BoosterType::Undo:
      return "Undo_mini";
    case BoosterType::CrystalBall:
      return "CrystalBall_mini";
    case BoosterType::Sword:
      return "Sword_mini";
    case BoosterType::Cannon:
      return "Cannon_mini";
  }
  return {};
}

// The order is that of the table, not of unlocking: with Undo and Joker unlocked the result is
// Joker, Undo.
std::vector<game::BoosterType> frameReward::Unlocked(const PlayerBoosters& b) {
  std::vector<game::BoosterType> out;
  const std::pair<bool, game::BoosterType> order[] = {
      {b.CannonUnlocked, BoosterType::Cannon},         {b.CrystalBallUnlocked, BoosterType::CrystalBall},
      {b.ExtraCardsUnlocked, BoosterType::ExtraCards}, {b.ExtraSlotUnlocked, BoosterType::ExtraSlot},
      {b.JokerUnlocked, BoosterType::Joker},           {b.ShuffleUnlocked, BoosterType::Shuffle},
      {b.SwordUnlocked, BoosterType::Sword},           {b.UndoUnlocked, BoosterType::Undo},
  };
  for (const auto& [unlocked, type] : order)
    if (unlocked) out.push_back(type);
  return out;
}

// Undoes what PlayCollect leaves behind, alpha 0 and scale 0.6, so that the frame can be shown
// again.
void frameReward::PlayNormal() {
  if (!CoisasASumir) return;
  CoisasASumir->gameObject().SetActive(true);
  CoisasASumir->SetAlpha(1);
  CoisasASumir->transform().SetLocalScale({1, 1, 1});
}

void frameReward::PlayCollect() {
  if (!CoisasASumir) return;
  eng::DOFade(*CoisasASumir, 0, kFadeSeconds * 2);
  eng::DOScale(CoisasASumir->transform(), kCollectShrink, kFadeSeconds * 2).SetEase(eng::Ease::InBack);
}

void frameReward::Show() {
  PlayNormal();
  gameObject().SetActive(true);
  if (Black) {
    Black->SetColor({0, 0, 0, 0});
    eng::DOFade(*Black, kBlackAlpha, kFadeSeconds);
  }
  FadeIn(PreReward.get(), kFadeSeconds);
  // Hidden until Reveal, since the last visit may have left it active.
  if (PosReward) PosReward->gameObject().SetActive(false);
}

void frameReward::OnEnable() {
  const PlayerSaveData* profile = Profile();
  // Read anew on each enable, so boosters unlocked since the last time take part. With none
  // unlocked, BoosterType keeps its old value and the emptiness of this list is what counts.
  UnlockedBoosters = profile ? Unlocked(profile->Boosters) : std::vector<game::BoosterType>{};
  if (!UnlockedBoosters.empty()) {
    const int last = static_cast<int>(UnlockedBoosters.size()) - 1;
    BoosterType = UnlockedBoosters[static_cast<size_t>(eng::Random::Range(0, last))];
    if (RewardBooster) RewardBooster->SetSprite(MiniPicture(BoosterType));
  }
  if (Reward2) Reward2->gameObject().SetActive(!UnlockedBoosters.empty());
}

void frameReward::WatchNow() {
  Map* map = Map::instance;
  RewardedAds* ads = map ? map->Ads : nullptr;
  if (!ads) return;
  // The video may outlast the frame or the map, so the callback checks this reference and looks up
  // Map::instance again.
  eng::Ref<frameReward> self(this);
  ads->ShowRewardedAd(
      [self] {
        if (!self) return;
        if (self->PreReward) eng::DOFade(*self->PreReward, 0, kRevealFadeSeconds);
        if (Main::main) Main::main->SetBlockedUITickCount(kRevealBlock);
        if (Map::instance && Map::instance->btReward) Map::instance->btReward->gameObject().SetActive(false);
        self->StartRoutine(self->Reveal());
      },
      {});
}

// Counted from the callback, the reward panel fades in at 1 second, the gold at 1.5 and the
// booster at 1.75; all is visible at 2.25.
eng::Routine frameReward::Reveal() {
  co_await eng::Wait(kRevealWait);
  // Deactivated as well as faded, so that Close skips it.
  if (PreReward) PreReward->gameObject().SetActive(false);
  FadeIn(PosReward.get(), kFadeSeconds);
  // Both parts are made invisible while their panel fades in, or they would show before their
  // turn.
  if (Reward1) Reward1->SetAlpha(0);
  if (Reward2) Reward2->SetAlpha(0);
  co_await eng::Wait(kFadeSeconds);
  if (Reward1) eng::DOFade(*Reward1, 1, kFadeSeconds);
  engine().audio().Play("sfx_combo4");
  co_await eng::Wait(kPartDelay);
  if (Reward2) eng::DOFade(*Reward2, 1, kFadeSeconds);
  engine().audio().Play("sfx_combo4");
}

void frameReward::CollectRewards() {
  // The routine only animates and closes; the reward is granted below without waiting for it, so
  // leaving during the animation does not lose it.
  StartRoutine(Collect());
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  // An empty list means no booster was drawn, and BoosterType must not be counted. Gold is added
  // either way: 250 becomes 350.
  if (!UnlockedBoosters.empty()) ++profile->Boosters.Count(BoosterType);
  profile->SetGold(profile->Gold + kGold);
}

eng::Routine frameReward::Collect() {
  // The block lasts as long as the wait before Close, 3 seconds, which keeps the collect button
  // from being pressed twice.
  if (Main::main) Main::main->SetBlockedUITickCount(kCollectBlock);
  PlayCollect();
  co_await eng::Wait(kCollectSeconds);
  Close();
}

void frameReward::Close() {
  // Only the panel on show is faded, so this works both before and after the reveal.
  for (eng::CanvasGroup* part : {PreReward.get(), PosReward.get()})
    if (part && part->gameObject().activeSelf()) eng::DOFade(*part, 0, kFadeSeconds);
  eng::Ref<frameReward> self(this);
  auto hide = [self] {
    if (self) self->gameObject().SetActive(false);
  };
  if (Black) {
    // The backdrop waits for the panels' half second and then takes its own, so the frame is
    // deactivated after 1 second. Without a backdrop it is hidden at once.
    eng::DOFade(*Black, 0, kFadeSeconds).SetDelay(kCloseBlackDelay).OnComplete(hide);
  } else {
    hide();
  }
}

}  // namespace game
