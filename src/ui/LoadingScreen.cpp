#include "ui/LoadingScreen.h"

#include <algorithm>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Dialogs.h"
#include "ui/Loading.h"
#include "ui/Logo.h"

namespace game {

std::string LoadingScreen::LevelToLoad = "mainmenu";
bool LoadingScreen::LoadingNow = false;
std::string LoadingScreen::NeedBackTo;

namespace {
constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kBackdropAlpha = 0.5f;
constexpr float kBackdropSeconds = 0.5f;
constexpr float kExitBlock = 0.5f;
constexpr float kLastWait = 1;
}  // namespace

void LoadingScreen::SetBar(eng::RectTransform* bar, int hundredths) {
  // A missing bar is ignored, so a panel without one still runs the whole load. At 4 hundredths
  // the width would be 19.32 and is raised to 20; at 50 it is 241.5.
  if (!bar) return;
  bar->SetSizeDelta({std::max(kBarMinWidth, kBarFullWidth * static_cast<float>(hundredths) / 100.0f), kBarHeight});
}

void LoadingScreen::LoadLevel(std::string_view name) {
  Main* root = Main::main;
  if (!root) {
    eng::Log::Error("LoadLevel " + std::string(name) + ": no application root");
    return;
  }
  LoadingNow = true;
  // Copied, because the view may not outlive this call while the name is read much later, in Run.
  LevelToLoad = std::string(name);
  // This large count has to cover the whole change; ExitNow sets it back to 0.
  root->SetBlockedUITickCount(kRequestBlock);
  // The scene change destroys the dialogs of the current scene.
  Dialogs::Modals.clear();
  eng::Engine* engine = &root->engine();
  root->FadeInBlack([engine] { engine->scenes().LoadScene(kSceneName); }, 1);
}

void LoadingScreen::Awake() {
  // The root's scene builds the panel; this screen only drives it.
  Main* root = Main::main;
  game::Loading* panel = root && root->Loading ? root->Loading->GetComponent<game::Loading>() : nullptr;
  if (!panel) {
    eng::Log::Error("LoadingScreen: no loading panel on the application root");
    return;
  }
  Loading = panel;
}

void LoadingScreen::OnEnable() {
  if (Loading && Loading->CanvasGroup) Loading->CanvasGroup->SetAlpha(0);
}

void LoadingScreen::Start() {
  // Entered directly (not through LoadLevel), it is a change all the same.
  LoadingNow = true;
  if (!Loading) return;
  Loading->gameObject().SetActive(true);
  // The screen is black from the fade that led here; the panel is drawn over
  // it, so the player sees the logo and the bar, not a black screen.
  Loading->transform().SetAsLastSibling();
  if (Main::main) Main::main->OverlayToFront();
  StartRoutine(Run());
}

eng::Routine LoadingScreen::Run() {
  const eng::Ref<game::Loading> panel = Loading;
  if (panel->Black) panel->Black->SetColor({0, 0, 0, 0});
  if (panel->CanvasGroup) eng::DOFade(*panel->CanvasGroup, 1, kPanelFadeSeconds);
  SetBar(panel->FillBar.get(), 0);
  co_await eng::Wait(kPanelFadeSeconds);

  if (panel && panel->Black) eng::DOFade(*panel->Black, kBackdropAlpha, kBackdropSeconds);
  co_await eng::Wait(kBackdropSeconds);

  async = engine().scenes().LoadSceneAsync(LevelToLoad);
  // Holds the loaded scene back until ExitNow, so it can't appear before the bar is full and the
  // panel has faded.
  if (async) async->allowSceneActivation = false;
  // Built as named values: temporaries inside a co_await expression are not
  // safe with every compiler.
  const eng::Ref<game::Loading> p = panel;
  // With no operation to follow, progress counts as complete and the bar simply runs through.
  std::function<float()> progress = [this] { return async ? async->progress : 1.0f; };
  std::function<eng::RectTransform*()> bar = [p] { return p ? p->FillBar.get() : nullptr; };
  std::function<void()> hide = [p] {
    if (p && p->Logo) p->Logo->HideCards();
  };
  eng::Routine fill = FillBar(std::move(progress), std::move(bar), std::move(hide));
  co_await std::move(fill);

  if (panel && panel->Black) eng::DOFade(*panel->Black, 0, kBackdropSeconds);
  // The panel waits out the backdrop's 0.5 s fade and then takes 0.5 s itself, which adds up to
  // the 1 s wait below. Lengthening either fade needs a longer wait, or ExitNow cuts it off.
  if (panel && panel->CanvasGroup) eng::DOFade(*panel->CanvasGroup, 0, kPanelFadeSeconds).SetDelay(kPanelFadeSeconds);
  co_await eng::Wait(kLastWait);
  ExitNow();
}

eng::Routine LoadingScreen::FillBar(std::function<float()> progress, std::function<eng::RectTransform*()> bar,
                                    std::function<void()> hideCards) {
  // The shown progress counts in hundredths, so 0.9 and 1 are met exactly.
  int shown = 0;
  const int hideAt = static_cast<int>(kHideCardsAt * 100 + 0.5f);
  while (shown < hideAt) {
    // The small margin absorbs float error: a load at 0.5 gives 49.999, so 49 still steps to 50
    // and 50 stays. At most one hundredth is added per pass, so a load that jumps ahead still
    // moves the bar smoothly.
    if (static_cast<float>(shown) < progress() * 100 - 1e-3f) ++shown;
    SetBar(bar(), shown);
    co_await eng::Wait(kStepSeconds);
  }
  hideCards();
  // From here the bar no longer asks for the load's progress; the last ten steps run on time
  // alone.
  while (shown < 100) {
    ++shown;
    SetBar(bar(), shown);
    co_await eng::Wait(kStepSeconds);
  }
}

void LoadingScreen::ExitNow() {
  Main* root = Main::main;
  if (root) root->BlockedUITickCount = kExitBlock;
  LoadingNow = false;
  if (async) async->allowSceneActivation = true;
  if (Loading) Loading->gameObject().SetActive(false);
  if (root) root->FadeOutBlack();
  Dialogs::CloseModals();
  if (root) root->BlockedUITickCount = 0;
}

}  // namespace game
