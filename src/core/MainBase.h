#pragma once
// The generic half of the application root, the one object that lives for
// the whole run: edition settings, save folder, language set-up, screen mode
// and window size, fades to and from black, the input blocker with its
// countdown, the build-information overlay and the continuous application
// of the two volumes to the audio manager. Main adds what is this game's.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/BaseSaveData.h"
#include "core/GameConfig.h"
#include "core/GameScreen.h"
#include "core/RootSetup.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Analytics;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class MainBase : public eng::Component {
 public:
  explicit MainBase(RootSetup setup);

  static constexpr int kTargetFrameRate = 60;
  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 0.3f;
  static constexpr float kWindowedShare = 0.8f;
  static constexpr float kFrameTimeSmoothing = 0.1f;
  static constexpr float kFastSpeed = 5.0f;
  static constexpr float kSlowSpeed = 0.1f;
  static constexpr float kDuplicateLingerSeconds = 1e-6f;
  static constexpr const char* kFullScreenKey = "Screenmanager Is Fullscreen mode";

  // Fields wired by the root's scene.
  GameConfig Config;
  eng::Ref<eng::Canvas> Canvas;
  eng::Ref<eng::Image> BlackFront;
  eng::Ref<eng::GameObject> BlockUI;
  eng::Ref<eng::Text> BuildVersion;
  eng::Ref<eng::Text> BuildFPS;
  eng::Ref<eng::GameObject> GameCursor;
  bool ShowBuildVersion = false;

  // State.
  std::string SaveFolder;
  std::string BuildVersionText;
  bool GameStarted = false;
  bool LoadingFinished = false;
  bool NeedChangeResolution = false;
  eng::Vec2 RunningResolution;
  float RunningTime = 0;
  float BlockedUITickCount = 0;

  // The active profile, or nullptr.
  Player* player();
  bool IsUiBlocked() const { return BlockedUITickCount > 0; }
  bool isCheatEnabled() const { return Config.CheatMode; }
  // The running edition's version and date as text (this build's when no root runs).
  static std::string Version();
  static std::string VersionDate();
  static std::string VersionDateNoYear();
  bool CanShowAds() const { return Config.CanShowAds(); }

  // Raises the input block to t seconds; never lowers it.
  void SetBlockedUITickCount(float t);
  void FadeInBlack(std::function<void()> onComplete = {}, float alpha = 1);
  void FadeOutBlack(std::function<void()> onComplete = {});
  // The build overlay goes in front of the black picture (and of any panel
  // brought over it).
  void OverlayToFront();
  void SetFullScreen(bool fullScreen);
  // The start's screen mode: the command line's, else the save's (kept in the save).
  void SetStartScreenMode();
  // The window sequence the macOS player needs after a change of mode.
  void ChangeResolutionMac();
  // Windowed: 80 % of the display, truncated; full screen: the display's size.
  void ChangeGameRosolution();
  void SetMusicVolume(float volume);
  void SetSFXVolume(float volume);
  // Stores the reduced-motion option and applies it to every shake and flight at once.
  void SetReducedMotion(bool reduced);
  // Hides the game's cursor object and shows the system cursor.
  void SetCustomCursor(bool customCursor);
  void ChangeFirstCursor();
  // Replaces the texts from the edition's external file; false when the
  // edition has none or the file could not be read or imported.
  bool CheckExternalTranslation();
  void ConfiguraGameLanguage();
  std::string GetSaveFolder() const;
  // The shipped, read-only data folder.
  const std::filesystem::path& ShareFolder() const { return shareFolder_; }
  GameScreen& Screen() const { return *screen_; }
  // What the program handed this root.
  const RootSetup& setup() const { return setup_; }
  // The smoothed frame time the overlay shows, in seconds.
  float SmoothedFrameTime() const { return smoothedFrameTime_; }
  // The build overlay's label text for a frame time.
  static std::string FrameTimeText(float seconds);

  virtual void Load() {}
  virtual void Save() {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 protected:
  // The settings of the save record; Main's record, a plain one here.
  virtual BaseSaveData& GlobalSettings() { return settings_; }
  // False for a second root, which destroys itself in its wake step.
  bool IsTheRoot() const { return !duplicate_; }
  // Runs before the rest of the wake step: false when this object is a second root.
  virtual bool ClaimInstance();
  virtual void ReleaseInstance() {}
  virtual void CreateCommonDialogs() {}
  virtual void StartAchievements() {}
  virtual void CreateAdsHelper() {}
  // The end of the wake step of the one root (never run by a second root).
  virtual void OnWake() {}
  // The per-frame steps of the base: resolution, smoothing, speed keys, overlay keys.
  void UpdateBase();

 private:
  // The black picture in front of everything at the given opacity; null without one.
  eng::Image* ShowBlackFront(float alpha);
  void SetUpSaveFolder();
  void SetUpBuildOverlay();
  void StartAudio();
  void AnalyticsEvent();
  void LoadShippedTexts();
  void ApplyVolumes();
  void ApplyMotion();
  void ToggleSpeed(float speed);
  void ShowBuildOverlay(bool show);

  BaseSaveData settings_;
  RootSetup setup_;
  std::shared_ptr<GameScreen> screen_;
  std::filesystem::path shareFolder_;
  void ApplyScreenMode(bool fullScreen);

  float smoothedFrameTime_ = 1.0f / kTargetFrameRate;
  bool screenFullScreen_ = true;
  bool duplicate_ = false;
  // The live root, which the static version queries read.
  static MainBase* root_;
};

}  // namespace game
