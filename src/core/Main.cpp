/*
 * Ties the root's life to the save store, the key handler and the achievement check. The base's
 * wake step ends in OnWake, which builds the store; the base's Start then calls Load, which opens
 * the store, reads the record and sets screen mode and language. After that Update drives each
 * frame and advances the clock that the store reads. OnWake must come before Load, which uses the
 * store without a null check.
 */
#include "core/Main.h"

#include "core/RootAchievements.h"
#include "core/RootAds.h"
#include "core/RootKeys.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/script/ProbeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Localization.h"

namespace game {

Main* Main::main = nullptr;

// The base decides first, so a second root returns before it can overwrite the pointer to the live
// one.
bool Main::ClaimInstance() {
  if (!MainBase::ClaimInstance()) return false;
  main = this;
  return true;
}

void Main::ReleaseInstance() {
  if (main == this) main = nullptr;
}

// SaveFolder is already filled in by the base here. The clock callback reads savingClock_ of this
// object, which also owns the store.
void Main::OnWake() {
  SaveStore::Options options;
  options.folder = SaveFolder;
  options.prefs = &engine().prefs();
  options.clock = [this] { return savingClock_; };
  store_ = std::make_unique<SaveStore>(SaveData, std::move(options));
  SaveData.SetRestoreAction([this](BaseSaveData& settings) {
    SetFullScreen(settings.FullScreen);
    SetMusicVolume(settings.MusicVolume);
    SetSFXVolume(settings.SfxVolume);
    SetCustomCursor(settings.CustomCursor);
  });
}

// The result starts as NotOpen, so a locked or failed folder takes the same path as an unreadable
// save: the game starts with the record as it stands.
void Main::Load() {
  SaveStore::LoadResult result = SaveStore::LoadResult::NotOpen;
  switch (store_->Open()) {
    case SaveStore::OpenResult::Ready:
      result = store_->Load();
      break;
    case SaveStore::OpenResult::Locked:
      eng::Log::Error(SaveStore::kAlreadyRunningMessage);
      alreadyRunning_ = true;
      break;
    case SaveStore::OpenResult::Failed:
      break;
  }
  switch (result) {
    case SaveStore::LoadResult::Loaded:
    case SaveStore::LoadResult::RestoredFromBackup:
      ApplyLoadedSettings();
      break;
    case SaveStore::LoadResult::NoSave:
      SaveData.CustomCursor = !Config.NoCustomCursor;
      SetStartScreenMode();
      break;
    case SaveStore::LoadResult::NotOpen:
    case SaveStore::LoadResult::Unreadable:
      SetStartScreenMode();
      break;
  }
  // This comes after the record is read, because the language choice starts from the saved
  // language. The external file wins; the normal choice runs only when it gives false.
  if (!CheckExternalTranslation()) ConfiguraGameLanguage();
}

void Main::ApplyLoadedSettings() {
  if (Config.Publisher != Publisher::WinStore) SetStartScreenMode();
  SetMusicVolume(SaveData.MusicVolume);
  SetSFXVolume(SaveData.SfxVolume);
}

// The order of the tests matters: TakeWriteFailure is asked only after Save returned false, so a
// save refused without a write failure stays silent.
void Main::Save() {
  if (!store_ || store_->Save() || !store_->TakeWriteFailure()) return;
  // The game goes on; the last save that was written stays as it was.
  const std::string text = engine().localization().GetTranslation("savefailed");
  if (ShowError)
    ShowError(text);
  else
    eng::Log::Warning(text);
}

void Main::StartAchievements() { setup().achievements->Start(); }

void Main::CreateAdsHelper() { setup().ads->Start(); }

// The dialog starts hidden. A null result leaves the caller's field empty.
eng::GameObject* Main::CreateDialog(const char* prefab, const char* log) {
  eng::Log::Info(log);
  eng::Transform* parent = Canvas ? &Canvas->transform() : &transform();
  eng::GameObject* dialog = engine().Instantiate(prefab, parent);
  if (!dialog) return nullptr;
  dialog->transform().SetLocalPosition({0, 0, 0});
  dialog->transform().SetLocalScale({1, 1, 1});
  dialog->SetActive(false);
  return dialog;
}

void Main::CreateCommonDialogs() {
  formOptions = CreateDialog(kFormOptions, "Starting Form Options...");
  formQuitGame = CreateDialog(kFormQuitGame, "Starting Form Quit Game...");
  formExtras = CreateDialog(kFormExtras, "Starting Form Extras");
  formError = CreateDialog(kFormError, "Starting Form Error");
}

void Main::Update() {
  if (!IsTheRoot()) return;
  UpdateBase();
  const eng::Input& input = engine().input();
  if (input.GetKeyDown("Escape")) setup().keys->Back();
  if (input.GetKeyDown("Return")) setup().keys->Confirm();

  // The save clock uses unscaled time, so the speed keys don't alter it. The achievement timer
  // uses scaled time: at speed 5 its 2 seconds pass in 0.4 real seconds.
  savingClock_ += engine().time().unscaledDeltaTime;
  TimeToCheckAchievements -= engine().time().deltaTime;
  if (TimeToCheckAchievements <= 0) {
    TimeToCheckAchievements = kAchievementInterval;
    setup().achievements->Check();
  }
}

// The callbacks look up Main::main when asked and capture nothing, so they can be registered
// before a root exists and outlive it.
void Main::RegisterProbes(eng::ProbeRegistry& probes) {
  using eng::ProbeRegistry;
  probes.Register("root", [] { return ProbeRegistry::Text(Main::main != nullptr); });
  probes.Register("root.language",
                  [] { return Main::main ? Main::main->engine().localization().CurrentLanguage() : std::string(); });
  probes.Register("root.edition",
                  [] { return Main::main ? std::string(PublisherName(Main::main->Config.Publisher)) : std::string(); });
  probes.Register("root.version", [] { return Main::main ? Version() : std::string(); });
  probes.Register("root.timescale", [] {
    return Main::main ? ProbeRegistry::Text(static_cast<double>(Main::main->engine().time().timeScale)) : std::string();
  });
  probes.Register("root.overlay",
                  [] { return Main::main ? ProbeRegistry::Text(Main::main->ShowBuildVersion) : std::string(); });
}

}  // namespace game
