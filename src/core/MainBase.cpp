/*
 * Runs the application root from wake to quit around one settings record, reached through
 * GlobalSettings so that a derived root can supply its own. Awake claims the single root slot,
 * then prepares screen, folders, overlay, audio and texts; Start loads the save and creates the
 * dialogs. Setters mostly just write the record or raise a flag: UpdateBase carries out a pending
 * window change, and FixedUpdate copies volumes and reduced motion to the engine. A second root
 * switches itself off in Awake, and the later callbacks test duplicate_ before acting.
 */
#include "core/MainBase.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>
#include <vector>

#include "core/MusicSfx.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "engine/net/Analytics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "engine/util/Localization.h"

namespace game {
namespace {

constexpr const char* kLanguageFolder = "lang";
constexpr const char* kLanguageExtension = ".tsv";
// Far larger than any translation table.
constexpr std::size_t kMaxTranslationBytes = 16 * 1024 * 1024;
// The macOS player's window settles only after a few tries.
constexpr float kMacSteps[] = {0.2f, 0.5f, 1.0f};

// Turns both "\r\n" and a lone "\r" into "\n", so "a\r\nb\rc" becomes "a\nb\nc". The skip after
// "\r" keeps a Windows line end from counting as two lines.
std::string NormaliseLineEnds(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Slashes(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

std::string Pixels(eng::Vec2 size) {
  return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

}  // namespace

MainBase* MainBase::root_ = nullptr;

MainBase::MainBase(RootSetup setup) : setup_(std::move(setup)) {}

Player* MainBase::player() { return GlobalSettings().ActivePlayer(); }

// Without a live root the desktop configuration answers, so this can be called before Awake and
// after OnDestroy.
std::string MainBase::Version() {
  const GameConfig config = root_ ? root_->Config : GameConfig::Desktop();
  return config.GameVersion.GameVersionAsTextWithBetaLabel();
}

std::string MainBase::VersionDate() {
  const GameConfig config = root_ ? root_->Config : GameConfig::Desktop();
  return config.VersionDate.AsText();
}

std::string MainBase::VersionDateNoYear() {
  const GameConfig config = root_ ? root_->Config : GameConfig::Desktop();
  return GameDate::MonthText(config.VersionDate.Month) + "-" + std::to_string(config.VersionDate.Day);
}

// Claiming again from the same object succeeds; only a different object is turned away.
bool MainBase::ClaimInstance() {
  if (root_ && root_ != this) return false;
  root_ = this;
  return true;
}

void MainBase::Awake() {
  if (!ClaimInstance()) {
    duplicate_ = true;
    SetEnabled(false);
    gameObject().SetActive(false);
    // Outside a frame a destroy would free this object inside its own wake
    // step; the next frame's end takes it instead.
    engine().Destroy(&gameObject(), engine().inFrame() ? 0.0f : kDuplicateLingerSeconds);
    return;
  }
  Config = setup_.config;
  // Without a supplied screen a virtual one takes its place, so screen_ is non-null for the rest
  // of the run.
  screen_ = setup_.screen ? setup_.screen : std::make_shared<VirtualScreen>();
  // Full screen is only the opening mode when none was given; Load can change it once the save has
  // been read.
  screenFullScreen_ = setup_.fullScreen.value_or(true);
  screen_->SetFullScreen(screenFullScreen_);

  eng::Log::Info("Starting Main...");
  if (setup_.debugBuild) Config.CheatMode = true;
  engine().DontDestroyOnLoad(&gameObject());

  // The order counts from here on: the overlay text contains SaveFolder, the texts are read from
  // shareFolder_, and OnWake may rely on all of it.
  SetUpSaveFolder();
  SetUpBuildOverlay();
  AnalyticsEvent();
  StartAudio();
  LoadShippedTexts();
  OnWake();
}

void MainBase::SetUpSaveFolder() {
  std::filesystem::path folder = setup_.saveFolder;
  if (folder.empty()) folder = eng::Paths::Resolve(eng::Paths::ProcessEnvironment()).SaveFolder();
  shareFolder_ = setup_.shareFolder;
  if (shareFolder_.empty()) shareFolder_ = eng::Paths::FindShareFolder(eng::Paths::ProgramFolder());
  SaveFolder = folder.string();
  eng::Log::Info("Save Folder : " + SaveFolder);
  // With an error code the call reports failure instead of throwing, so the start goes on after
  // the log entry.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) eng::Log::Error("Could not create the save folder " + SaveFolder + ": " + ec.message());
}

void MainBase::SetUpBuildOverlay() {
  BuildVersionText =
      "Save Folder : " + Slashes(SaveFolder) + "\n" +
      eng::Format("Build {0} {1} - Publisher: {2}", Version(), VersionDate(), PublisherName(Config.Publisher));
  ShowBuildOverlay(ShowBuildVersion);
  if (BuildVersion) BuildVersion->SetText(BuildVersionText);
  eng::Log::Info(BuildVersionText);
}

void MainBase::AnalyticsEvent() {
  if (setup_.analytics)
    setup_.analytics->Event("Game Started", {{"Publisher", std::string(PublisherName(Config.Publisher))}});
}

// Loads the audio scene next to the current one, and only when no MusicSfx exists yet and the
// scene is known.
void MainBase::StartAudio() {
  eng::Log::Info("Starting Audio Manager...");
  if (!MusicSfx::instance && engine().scenes().Has(MusicSfx::kSceneName))
    engine().scenes().LoadScene(MusicSfx::kSceneName, eng::LoadSceneMode::Additive);
}

void MainBase::LoadShippedTexts() {
  const std::filesystem::path folder = shareFolder_ / kLanguageFolder;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A missing folder sets the error code and gives an empty range, which ends in the warning
  // below.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == kLanguageExtension) files.push_back(entry.path());
  if (files.empty()) {
    eng::Log::Warning("No language tables in " + folder.string());
    return;
  }
  // Directory order is unspecified; sorting makes the tables import in the same order on every
  // run. A table that fails is logged and the next one is still tried.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string text;
    std::string error;
    if (!eng::ReadFile(file, &text, &error, kMaxTranslationBytes)) {
      eng::Log::Error("Language table " + file.string() + ": " + error);
      continue;
    }
    error = engine().localization().Import(NormaliseLineEnds(std::move(text)));
    if (!error.empty()) eng::Log::Error("Language table " + file.string() + " was not read");
  }
}

void MainBase::Start() {
  if (duplicate_) return;
  // The window sizes are worked out from this value, so it has to be set before the first
  // UpdateBase carries out the mode change that Load requests.
  RunningResolution = screen_->DisplayResolution();
  eng::Log::Info("Start Game... Resolution " + Pixels(RunningResolution));
  if (!GameStarted) {
    GameStarted = true;
    Load();
    StartAchievements();
  }
  CreateAdsHelper();
  eng::Log::Info("Finishing Loading...");
  // Set only after Load, so a mode change made while loading doesn't start the delayed macOS
  // sequence.
  LoadingFinished = true;
  CreateCommonDialogs();
}

void MainBase::Update() {
  if (duplicate_) return;
  UpdateBase();
}

void MainBase::UpdateBase() {
  // The flag is cleared before the work, and several requests within one frame end in a single
  // window change using the latest mode.
  if (NeedChangeResolution) {
    NeedChangeResolution = false;
    ChangeGameRosolution();
  }
  const eng::Time& time = engine().time();
  // Moves a tenth of the way to the newest frame time: from 0.0167 s, one frame of 0.1167 s gives
  // 0.0267 s. Unscaled time keeps the speed keys out of the figure.
  smoothedFrameTime_ += (time.unscaledDeltaTime - smoothedFrameTime_) * kFrameTimeSmoothing;

  const eng::Input& input = engine().input();
  if (isCheatEnabled()) {
    if (input.GetKeyDown("F5")) ToggleSpeed(kFastSpeed);
    if (input.GetKeyDown("F4")) ToggleSpeed(kSlowSpeed);
  }
  if (ShowBuildVersion && BuildFPS) BuildFPS->SetText(FrameTimeText(smoothedFrameTime_));
  const bool chord = input.GetKey("Left Ctrl") && input.GetKey("Left Alt");
  if (chord && (input.GetKeyDown("V") || input.GetKeyDown("B"))) ShowBuildOverlay(!ShowBuildVersion);
  if (chord && input.GetKeyDown("S")) {
    eng::Log::Info("Save Folder : " + SaveFolder);
    if (setup_.openFolder && !setup_.openFolder(SaveFolder))
      eng::Log::Warning("Could not open the save folder " + SaveFolder);
  }
}

// 0.02 seconds gives "20.0 ms (50 fps)". Zero or negative time shows 0 fps instead of dividing by
// it.
std::string MainBase::FrameTimeText(float seconds) {
  const double fps = seconds > 0 ? 1.0 / seconds : 0.0;
  return eng::Format("{0:0.0} ms ({1:0.} fps)", static_cast<double>(seconds) * 1000.0, fps);
}

// Any scale other than 1 goes back to 1 first, so pressing F4 at speed 5 gives normal speed and a
// second press gives 0.1.
void MainBase::ToggleSpeed(float speed) {
  float& scale = engine().time().timeScale;
  scale = scale == 1.0f ? speed : 1.0f;
}

// The flag is stored even without a label. With a parent panel the whole panel is switched,
// otherwise just the label.
void MainBase::ShowBuildOverlay(bool show) {
  ShowBuildVersion = show;
  if (!BuildVersion) return;
  eng::Transform* panel = BuildVersion->transform().parent();
  (panel ? panel->gameObject() : BuildVersion->gameObject()).SetActive(show);
}

void MainBase::OverlayToFront() {
  if (!BuildVersion) return;
  if (eng::Transform* panel = BuildVersion->transform().parent()) panel->SetAsLastSibling();
}

void MainBase::FixedUpdate() {
  if (duplicate_) return;
  const float step = engine().time().fixedDeltaTime;
  RunningTime += step;
  // The countdown runs on below zero, which still means unblocked; a later request for a positive
  // time is larger and takes effect at once.
  BlockedUITickCount -= step;
  if (BlockUI) BlockUI->SetActive(IsUiBlocked());
  ApplyVolumes();
  ApplyMotion();
}

// Compares before setting, so the audio manager is called only on a change. This is how the volume
// setters, which write just the record, become audible.
void MainBase::ApplyVolumes() {
  if (!MusicSfx::instance) return;
  eng::AudioManager& audio = engine().audio();
  const BaseSaveData& settings = GlobalSettings();
  if (audio.SfxVolume() != settings.SfxVolume) audio.SetSfxVolume(settings.SfxVolume);
  if (audio.MusicVolume() != settings.MusicVolume) audio.SetMusicVolume(settings.MusicVolume);
}

// Repeated on every fixed step, so a value that arrives with a loaded save also reaches the
// tweens.
void MainBase::ApplyMotion() { engine().tweens().motion().reduced = GlobalSettings().ReducedMotion; }

void MainBase::SetReducedMotion(bool reduced) {
  GlobalSettings().ReducedMotion = reduced;
  ApplyMotion();
}

// With 3 seconds left, a request for 1 changes nothing and a request for 5 raises the block to 5.
void MainBase::SetBlockedUITickCount(float t) {
  if (t > BlockedUITickCount) BlockedUITickCount = t;
}

eng::Image* MainBase::ShowBlackFront(float alpha) {
  if (!BlackFront) return nullptr;
  eng::Image& black = *BlackFront;
  // A running fade finishes first (its callback fires), then this one starts.
  engine().tweens().Kill(eng::TweenKey(black), true);
  black.transform().SetAsLastSibling();
  black.SetColor({0, 0, 0, alpha});
  black.gameObject().SetActive(true);
  return &black;
}

// Starts from clear. Without a black picture the callback runs immediately, so a caller waiting
// for the fade still continues.
void MainBase::FadeInBlack(std::function<void()> onComplete, float alpha) {
  eng::Image* shown = ShowBlackFront(0);
  if (!shown) {
    if (onComplete) onComplete();
    return;
  }
  eng::Image& black = *shown;
  eng::DOFade(black, alpha, kFadeInSeconds).SetEase(eng::Ease::OutSine).OnComplete([onComplete] {
    if (onComplete) onComplete();
  });
  // Needed after the picture was moved to the front, which would otherwise cover the build
  // overlay.
  OverlayToFront();
}

void MainBase::FadeOutBlack(std::function<void()> onComplete) {
  eng::Image* shown = ShowBlackFront(1);
  if (!shown) {
    if (onComplete) onComplete();
    return;
  }
  eng::Image& black = *shown;
  eng::Ref<eng::Image> target(&black);
  eng::DOFade(black, 0, kFadeOutSeconds).SetEase(eng::Ease::InSine).OnComplete([target, onComplete] {
    // The picture is tested again because it may be gone when the fade ends. It is hidden before
    // the callback, so a new fade started there isn't switched off afterwards.
    if (target) target->gameObject().SetActive(false);
    if (onComplete) onComplete();
  });
  OverlayToFront();
}

void MainBase::SetFullScreen(bool fullScreen) {
  GlobalSettings().FullScreen = fullScreen;
  ApplyScreenMode(fullScreen);
}

// A mode given at launch is applied without touching the record, so it holds for this run and the
// player's saved choice stays.
void MainBase::SetStartScreenMode() {
  if (setup_.fullScreen)
    ApplyScreenMode(*setup_.fullScreen);
  else
    SetFullScreen(GlobalSettings().FullScreen);
}

// The mode is passed on at once, but the size waits for the next UpdateBase.
void MainBase::ApplyScreenMode(bool fullScreen) {
  screenFullScreen_ = fullScreen;
  screen_->SetFullScreen(fullScreen);
  NeedChangeResolution = true;
  if (setup_.platform == RunPlatform::MacOS && LoadingFinished) ChangeResolutionMac();
}

// The steps add up, so the tries come 0.2, 0.7 and 1.7 seconds after the call. Each reads the mode
// when it fires, and the last one repeats the switch to windowed if that is still wanted.
void MainBase::ChangeResolutionMac() {
  float at = 0;
  for (size_t i = 0; i < std::size(kMacSteps); ++i) {
    at += kMacSteps[i];
    const bool last = i + 1 == std::size(kMacSteps);
    Invoke(
        [this, last] {
          ChangeGameRosolution();
          if (last && !screenFullScreen_) screen_->SetFullScreen(false);
        },
        at, "ChangeResolutionMac");
  }
}

// A 1366x768 display gives a 1092x614 window. Windowed size is set on every call, full screen only
// when the current size differs.
void MainBase::ChangeGameRosolution() {
  if (!screenFullScreen_) {
    const int width = static_cast<int>(RunningResolution.x * kWindowedShare);
    const int height = static_cast<int>(RunningResolution.y * kWindowedShare);
    screen_->SetResolution(width, height, false);
    eng::Log::Info(eng::Format("Windowed Mode - {0}x{1}", width, height));
    return;
  }
  const eng::Vec2 current = screen_->CurrentResolution();
  if (current.x != RunningResolution.x || current.y != RunningResolution.y)
    screen_->SetResolution(static_cast<int>(RunningResolution.x), static_cast<int>(RunningResolution.y), true);
  eng::Log::Info(eng::Format("Full Screen - {0}x{1}", static_cast<int>(RunningResolution.x),
                             static_cast<int>(RunningResolution.y)));
}

void MainBase::SetMusicVolume(float volume) { GlobalSettings().MusicVolume = volume; }

void MainBase::SetSFXVolume(float volume) { GlobalSettings().SfxVolume = volume; }

void MainBase::SetCustomCursor(bool) {
  if (GameCursor) GameCursor->SetActive(false);
}

void MainBase::ChangeFirstCursor() { SetCustomCursor(false); }

bool MainBase::CheckExternalTranslation() {
  eng::Localization& table = engine().localization();
  eng::Log::Info("Language : " + table.CurrentLanguage());
  if (!Config.ExternalTranslation) return false;
  const std::string file(ExternalTranslationFile(Config.GameLanguage));
  if (Config.GameLanguage == GameLanguage::Japanese) GlobalSettings().GameLanguage = "Japanese";

  // Joined as plain text with no separator added. The path operator would discard the folder if
  // the file name began with a slash.
  const std::filesystem::path path = shareFolder_.string() + file;
  std::string text;
  std::string error;
  if (!eng::ReadFile(path, &text, &error, kMaxTranslationBytes)) {
    eng::Log::Warning("External translation " + path.string() + " was not read: " + error);
    return false;
  }
  // An empty result from Import means success. On failure the caller falls back to
  // ConfiguraGameLanguage.
  if (!table.Import(NormaliseLineEnds(std::move(text)), eng::Localization::ImportMode::Replace, '\t').empty())
    return false;
  const auto& languages = table.Languages();
  // Takes the second language when there are two or more, otherwise the only one; an empty list
  // leaves the current language alone.
  if (!languages.empty()) table.SetCurrentLanguage(languages[languages.size() > 1 ? 1 : 0]);
  return true;
}

// The saved language comes first, then the system's if none is saved, and a fixed edition language
// overrides both.
void MainBase::ConfiguraGameLanguage() {
  BaseSaveData& settings = GlobalSettings();
  if (settings.GameLanguage.empty())
    settings.GameLanguage = setup_.systemLanguage ? setup_.systemLanguage() : eng::SystemLanguage();
  if (Config.GameLanguage != GameLanguage::AutoDetect)
    settings.GameLanguage = std::string(GameLanguageName(Config.GameLanguage));
  eng::Localization& table = engine().localization();
  table.SetCurrentLanguage(settings.GameLanguage);
  // The record takes over what the table really selected. With no languages loaded it keeps the
  // requested name.
  if (!table.Languages().empty()) settings.GameLanguage = table.CurrentLanguage();
}

std::string MainBase::GetSaveFolder() const { return SaveFolder; }

void MainBase::OnApplicationFocus(bool focused) {
  if (!duplicate_ && !focused) Save();
}

void MainBase::OnApplicationQuit() {
  if (duplicate_) return;
  // Writes the record's choice rather than the mode in use, so a launch override isn't carried
  // into the preference.
  engine().prefs().SetInt(kFullScreenKey, GlobalSettings().FullScreen ? 1 : 0);
  eng::Log::Info("Application ending after " + eng::Format("{0}", engine().time().realtimeSinceStartup) + " seconds");
}

// A second root never matches root_, so destroying it leaves the live root and its derived pointer
// in place.
void MainBase::OnDestroy() {
  if (root_ == this) {
    root_ = nullptr;
    ReleaseInstance();
  }
}

}  // namespace game
