#pragma once
// The map scene's controller: opens at the saved scroll offset, lays out
// the ingredient book, scrolls once to the current level's tombstone, grows
// the Play button when nothing is left to show, keeps the scroll offset in
// the profile, and answers the map's buttons (play, back, menu, options,
// quit, book, achievements, reward).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace eng

namespace game {

class AchievementPanel;
class Book;
class Dialog;
class LevelButton;
class RewardedAds;
class formMapHelp;
class frameReward;

class Map : public eng::Component {
 public:
  // The scroll offset runs from 0 (the top of the map) to 4950 (the bottom).
  static constexpr float kMaxOffset = 4950;
  static constexpr float kCenterBase = 5857;
  static constexpr float kZoomSeconds = 1;
  static constexpr float kPlayGrowSeconds = 1;
  static constexpr float kOpenBlock = 1;
  static constexpr float kLayoutBlock = 3;
  static constexpr float kNewProfileBlock = 3;
  static constexpr float kGlowSoundDelay = 1;
  static constexpr float kBookBlock = 1;
  static constexpr float kRewardDelay = 2;
  static constexpr float kRewardFadeSeconds = 1;
  static constexpr int kRewardMinLevel = 2;
  // Canvas units per key press (arrows) and per page (Page Up, Page Down).
  static constexpr float kKeyScroll = 120;
  static constexpr float kPageScroll = 600;

  static Map* instance;

  eng::Ref<Dialog> formMenu;
  eng::Ref<eng::CanvasGroup> btAchievement;
  eng::Ref<game::frameReward> frameReward;
  eng::Ref<eng::CanvasGroup> btReward;
  eng::Ref<Dialog> formBook;
  eng::Ref<eng::GameObject> BookEye;
  eng::Ref<eng::GameObject> BookFinalEye;
  eng::Ref<eng::Transform> btPlay;
  eng::Ref<game::Book> MapBook;
  eng::Ref<eng::RectTransform> ScrollArea;
  eng::Ref<game::formMapHelp> formMapHelp;
  // The rewarded-video service; none: the edition's reward button stays hidden.
  RewardedAds* Ads = nullptr;
  AchievementPanel* Achievements = nullptr;

  bool CanShowLapideAnimations = true;
  bool NoDialogs = false;
  bool NoLapideAnimations = false;
  eng::Ref<LevelButton> LapideToZoom;
  bool LapideNeedSetZoom = true;

  // The scroll target that brings a tombstone at `posYToCenter` into the middle, clamped.
  static float CenterOffset(float posYToCenter);
  // Moves the map by `delta` canvas units (positive: further down the path), clamped.
  void ScrollBy(float delta);
  float Offset() const;
  // The Play button has grown: the map is idle and the player may play.
  bool Idle() const;

  void Play();
  void Back();
  void Menu();
  void Options();
  void MapQuit();
  void Book();
  void CloseBook();
  void ShowAchievements();
  void ShowRewards();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The book button: the parent of BookEye (the story's last step takes it away).
  eng::Transform* BookButton() const;

 private:
  void ScrollKeys();
  bool playGrowing_ = false;
};

}  // namespace game
