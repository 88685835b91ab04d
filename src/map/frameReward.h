#pragma once
// The map's reward frame (editions with rewarded videos): invites the
// player to watch a video and, once it was watched to the end, reveals 100
// gold and, when the player has unlocked a booster, one more of a randomly
// chosen unlocked booster, granted by the collect button.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/BoosterType.h"

namespace eng {
class CanvasGroup;
class Image;
}  // namespace eng

namespace game {

struct PlayerBoosters;

class frameReward : public eng::Component {
 public:
  static constexpr int kGold = 100;
  static constexpr float kBlackAlpha = 0.8f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kRevealFadeSeconds = 1;
  static constexpr float kRevealBlock = 1;
  static constexpr float kRevealWait = 1;
  static constexpr float kPartDelay = 0.25f;
  static constexpr float kCollectBlock = 3;
  static constexpr float kCollectSeconds = 3;
  static constexpr float kCloseBlackDelay = 0.5f;

  eng::Ref<eng::Image> Black;
  eng::Ref<eng::CanvasGroup> CoisasASumir;
  eng::Ref<eng::CanvasGroup> PreReward;
  eng::Ref<eng::CanvasGroup> PosReward;
  eng::Ref<eng::CanvasGroup> Reward1;
  eng::Ref<eng::CanvasGroup> Reward2;
  eng::Ref<eng::Image> RewardBooster;
  std::vector<game::BoosterType> UnlockedBoosters;
  game::BoosterType BoosterType = game::BoosterType::Shuffle;

  // The small picture of a booster ("Shuffle_mini", "KeySlot_mini", ...).
  static std::string MiniPicture(game::BoosterType type);
  // The unlocked boosters in the order the reward draws from.
  static std::vector<game::BoosterType> Unlocked(const PlayerBoosters& boosters);

  void Show();
  void WatchNow();
  void CollectRewards();
  void Close();

  void OnEnable() override;

 private:
  eng::Routine Reveal();
  eng::Routine Collect();
  // The "Normal" look and the "Collect" animation of the frame.
  void PlayNormal();
  void PlayCollect();
};

}  // namespace game
