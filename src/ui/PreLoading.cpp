/*
 * Drives the opening screen with one coroutine. Start copies the root's Config when there is a
 * root and launches Run, which applies the stored settings, waits out the consent dialogs, then
 * loads NextScene with its activation held back. The bar routine polls that load through small
 * callbacks, and only once it has ended does Run release the scene, fade out and switch its own
 * object off.
 */
#include "ui/PreLoading.h"

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/data/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/Loading.h"
#include "ui/LoadingScreen.h"
#include "ui/Logo.h"

namespace game {

namespace {
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kEndWait = 0.5f;

// An unset dialog counts as not showing, so a wait on it ends at once.
bool Showing(const eng::Ref<Dialog>& dialog) { return dialog && dialog->gameObject().activeSelf(); }

std::string SystemLanguage() {
  // The setup's own language source comes first; with no root, or an empty function there, the
  // engine is asked.
  const auto* ask = Main::main ? &Main::main->setup().systemLanguage : nullptr;
  return ask && *ask ? (*ask)() : eng::SystemLanguage();
}
}  // namespace

void PreLoading::ApplyStoredSettings(const eng::Prefs& prefs) {
  eng::Engine& eng = engine();
  Main* root = Main::main;
  // A setting missing from the store keeps what the root read from the save.
  const float sfx = prefs.GetFloat(kSfxVolumeKey, root ? root->SaveData.SfxVolume : kDefaultVolume);
  const float music = prefs.GetFloat(kMusicVolumeKey, root ? root->SaveData.MusicVolume : kDefaultVolume);
  // With a root, the fallback is the language already current in the table; the system's language
  // is used only without one.
  const std::string language =
      prefs.GetString(kLanguageKey, root ? eng.localization().CurrentLanguage() : SystemLanguage());
  eng.audio().SetSfxVolume(sfx);
  eng.audio().SetMusicVolume(music);
  eng.localization().SetCurrentLanguage(language);
  // The root keeps its settings on the audio manager every step: it takes them too.
  if (root) {
    root->SetSFXVolume(sfx);
    root->SetMusicVolume(music);
    // Read back from the table rather than copied from the local string, so the save agrees with
    // the language in use.
    root->SaveData.GameLanguage = eng.localization().CurrentLanguage();
  }
}

void PreLoading::Start() {
  if (Main::main) Config = Main::main->Config;
  StartRoutine(Run());
}

eng::Routine PreLoading::Run() {
  eng::Engine& eng = engine();
  if (CanvasGroup) {
    CanvasGroup->SetAlpha(0);
    eng::DOFade(*CanvasGroup, 1, kFadeInSeconds);
  }
  LoadingText = eng.localization().GetTranslation("loading");
  if (label) label->SetText("");

  eng::Prefs& prefs = eng.prefs();
  ApplyStoredSettings(prefs);

  const eng::Ref<Dialog> tracking = formAppTracking;
  // Nothing here opens the tracking dialog; this only waits out one that is already showing.
  eng::WaitAwaiter trackingClosed = eng::WaitWhile([tracking] { return Showing(tracking); });
  co_await trackingClosed;

  // A missing key reads as 0, so the terms count as not accepted until something stores another
  // value.
  if (Config.CanRate() && prefs.GetInt(kTermsKey, 0) == 0 && formTermsPrivacy) {
    Dialogs::ShowDialog(*formTermsPrivacy);
    const eng::Ref<Dialog> terms = formTermsPrivacy;
    eng::WaitAwaiter termsClosed = eng::WaitWhile([terms] { return Showing(terms); });
    co_await termsClosed;
  }

  async = eng.scenes().LoadSceneAsync(NextScene);
  // Keeps the next screen from opening before the bar and the end wait are done.
  if (async) async->allowSceneActivation = false;
  if (label) label->SetText(Loading::LoadingLabel(LoadingText));
  // Built as named values: temporaries inside a co_await expression are not
  // safe with every compiler.
  const eng::Ref<PreLoading> self(this);
  // With no load operation the progress reads as 1, a finished load. The callbacks test self
  // because the component may be destroyed while the bar routine still holds them.
  std::function<float()> progress = [self] { return self && self->async ? self->async->progress : 1.0f; };
  std::function<eng::RectTransform*()> bar = [self] { return self ? self->FillBar.get() : nullptr; };
  std::function<void()> hide = [self] {
    if (self && self->Logo) self->Logo->HideCards();
  };
  eng::Routine fill = LoadingScreen::FillBar(std::move(progress), std::move(bar), std::move(hide));
  co_await std::move(fill);

  co_await eng::Wait(kEndWait);
  if (async) async->allowSceneActivation = true;
  if (CanvasGroup) eng::DOFade(*CanvasGroup, 0, kFadeOutSeconds);
  co_await eng::Wait(kFadeOutSeconds);
  gameObject().SetActive(false);
}

}  // namespace game
