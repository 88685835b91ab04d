#include "scenes/RootScene.h"

#include "core/Main.h"
#include "core/MusicSfx.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "scenes/AchievementScreens.h"
#include "scenes/LoadingScene.h"
#include "scenes/Widgets.h"
#include "ui/FPSDisplay.h"
#include "ui/GameCursor.h"
#include "ui/PreLoading.h"
#include "ui/formError.h"

namespace game {
namespace {

// The build overlay's lines.
constexpr widgets::TextStyle kOverlayText{style::kBodyFont, 16, eng::Color::White(), eng::TextAnchor::UpperLeft};
// The root's canvas draws over every scene's canvas.
constexpr int kRootCanvasOrder = 100;
constexpr eng::Vec2 kOverlayPosition{10, -10};  // from the top-left corner
constexpr eng::Vec2 kOverlaySize{900, 80};
constexpr eng::Vec2 kVersionSize{900, 50};
constexpr eng::Vec2 kFpsPosition{0, -52};
constexpr eng::Vec2 kFpsSize{300, 24};
constexpr float kFirstAchievementCheck = 2.0f;

// Hands the first scene over to the main menu once the root has started;
// a second copy of the game on the same save folder says so instead and
// closes when the player has read it.
class StartSceneLoader : public eng::Component {
 public:
  // The desktop start sequence: preloading, the splash screens, the menu.
  void Start() override {
    Main* root = Main::main;
    if (root && root->AlreadyRunning() && root->formError) {
      formError::Show(engine().localization().GetTranslation("alreadyrunning"));
      notice_ = root->formError;
      return;
    }
    engine().scenes().LoadScene(PreLoading::kSceneName);
  }
  void Update() override {
    if (notice_ && !notice_->activeSelf()) engine().Quit();
  }

 private:
  eng::Ref<eng::GameObject> notice_;
};

// A hidden-or-shown plain colour over the whole root canvas.
eng::GameObject* Panel(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Color colour, bool active) {
  eng::GameObject* panel = &widgets::ColourPanel(scene, parent, name, colour)->gameObject();
  panel->SetActive(active);
  return panel;
}

}  // namespace

void BuildRootScene(eng::Scene& scene, const RootSetup& setup) {
  widgets::SceneCamera(scene, eng::Color::Black());

  eng::GameObject* rootObject = scene.CreateObject("Main");
  auto* root = rootObject->AddComponent<Main>(setup);
  root->TimeToCheckAchievements = kFirstAchievementCheck;
  root->ShowError = [](const std::string& text) { formError::Show(text); };

  eng::GameObject* canvasObject = scene.CreateObject("Canvas", &rootObject->transform());
  auto* canvas = canvasObject->AddComponent<eng::Canvas>();
  canvas->sortingOrder = kRootCanvasOrder;
  root->Canvas = canvas;
  eng::Transform& layer = canvasObject->transform();

  root->Loading = Panel(scene, layer, "Loading", style::kNight, false);
  BuildLoadingPanel(*root->Loading);
  root->formAchievements = BuildAchievementsScreen(scene, layer);
  root->formAchievementUnlocked = BuildAchievementBanner(scene, layer);
  root->BlockUI = Panel(scene, layer, "BlockUI", {0, 0, 0, 0}, false);
  eng::GameObject* black = Panel(scene, layer, "BlackFront", eng::Color::Black(), false);
  black->GetComponent<eng::Image>()->raycastTarget = false;
  root->BlackFront = black->GetComponent<eng::Image>();

  eng::GameObject* overlay = scene.CreateObject("BuildOverlay", &layer);
  eng::RectTransform::Of(*overlay).SetFixed({0, 1}, kOverlayPosition, kOverlaySize);
  auto* overlayImage = overlay->AddComponent<eng::Image>();
  overlayImage->SetColor(style::kOverlay);
  overlayImage->raycastTarget = false;
  root->BuildVersion =
      widgets::Label(scene, overlay->transform(), "BuildVersion", {0, 1}, {0, 0}, kVersionSize, kOverlayText);
  root->BuildFPS =
      widgets::Label(scene, overlay->transform(), "BuildFPS", {0, 1}, kFpsPosition, kFpsSize, kOverlayText);
  overlay->SetActive(false);

  eng::GameObject* cursor = scene.CreateObject("GameCursor", &rootObject->transform());
  cursor->AddComponent<GameCursor>();
  cursor->SetActive(false);
  root->GameCursor = cursor;

  // The developers' frame-time line, on builds with the cheat keys (which change the game speed it shows).
  eng::GameObject* fps = scene.CreateObject("FPSDisplay", &layer);
  widgets::AddLabel(*fps, kOverlayText);
  fps->AddComponent<FPSDisplay>();
  fps->SetActive(setup.config.CheatMode || setup.debugBuild);

  scene.CreateObject("StartScreen")->AddComponent<StartSceneLoader>();
}

void BuildMusicSfxScene(eng::Scene& scene) { scene.CreateObject("MusicSfx")->AddComponent<MusicSfx>(); }

void RegisterRootScenes(eng::SceneManager& scenes, const RootSetup& setup) {
  scenes.Register(kRootSceneName, [&setup](eng::Scene& scene) { BuildRootScene(scene, setup); });
  scenes.Register(MusicSfx::kSceneName, BuildMusicSfxScene);
}

}  // namespace game
