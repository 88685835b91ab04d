#pragma once
// The application root of this game: the save record and its store, the
// common dialogs, the achievement panels, the loading panel, the shared
// picture atlases, the save throttle clock and the achievement timer. It is
// created by the first scene, survives every scene change and is reached
// everywhere as Main::main.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/MainBase.h"
#include "core/SaveData.h"
#include "core/SaveStore.h"

namespace eng {
class ProbeRegistry;
}

namespace game {

class Main : public MainBase {
 public:
  static constexpr const char* kFormOptions = "Prefabs/formOptions";
  static constexpr const char* kFormQuitGame = "Prefabs/formQuitGame";
  static constexpr const char* kFormExtras = "Prefabs/formExtras";
  static constexpr const char* kFormError = "Prefabs/formError";
  static constexpr float kAchievementInterval = 2.0f;

  static Main* main;

  explicit Main(RootSetup setup) : MainBase(std::move(setup)) {}

  eng::Ref<eng::GameObject> formOptions;
  eng::Ref<eng::GameObject> formQuitGame;
  eng::Ref<eng::GameObject> formExtras;
  // The message dialog over every scene, for what any screen must tell the player.
  eng::Ref<eng::GameObject> formError;
  eng::Ref<eng::GameObject> formAchievements;
  eng::Ref<eng::GameObject> formAchievementUnlocked;
  eng::Ref<eng::GameObject> Loading;
  std::string CursorTexture;
  std::string SpriteAtlas;
  std::string SpriteAtlas2;
  std::string CharacterObjectsAtlas;
  float TimeToCheckAchievements = kAchievementInterval;
  game::SaveData SaveData;

  // Shows a message to the player in a dialog; the root scene sets it.
  std::function<void(const std::string&)> ShowError;

  bool Saving() const { return store_ && store_->Saving(); }
  // Seconds since the last accepted save (the throttle allows one a second).
  double LastSavingTickCount() const { return store_ ? store_->LastSavingTickCount() : 0.0; }
  SaveStore* Store() const { return store_.get(); }
  // Another copy of the game holds the save folder: this one must not play
  // on (it could not save); the first scene tells the player and closes.
  bool AlreadyRunning() const { return alreadyRunning_; }

  bool CanRate() const { return Config.CanRate(); }
  bool CanShowAllButtonOnExtras() const { return Config.CanShowAllButtonOnExtras(); }
  // The desktop players can switch between window and full screen.
  bool CanChangeFullScreen() const { return true; }

  void Load() override;
  void Save() override;

  void Update() override;

  // "root", "root.language", "root.edition", "root.version", "root.timescale"
  // and "root.overlay" read the live root ("" without one).
  static void RegisterProbes(eng::ProbeRegistry& probes);

 protected:
  BaseSaveData& GlobalSettings() override { return SaveData; }
  bool ClaimInstance() override;
  void ReleaseInstance() override;
  void CreateCommonDialogs() override;
  void StartAchievements() override;
  void CreateAdsHelper() override;
  void OnWake() override;

 private:
  eng::GameObject* CreateDialog(const char* prefab, const char* log);
  void ApplyLoadedSettings();

  std::unique_ptr<SaveStore> store_;
  bool alreadyRunning_ = false;
  // Real seconds counted by the frames; the save throttle reads it.
  double savingClock_ = 0;
};

}  // namespace game
