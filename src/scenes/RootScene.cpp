#include "scenes/RootScene.h"

#include "core/Main.h"
#include "core/MusicSfx.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "scenes/AchievementScreens.h"
#include "scenes/LoadingScene.h"
#include "ui/PreLoading.h"
#include "ui/formError.h"

namespace game {
namespace {

constexpr const char* kFont = "OpenSans-Regular";
constexpr float kOverlayFontSize = 16;
// The root's canvas draws over every scene's canvas.
constexpr int kRootCanvasOrder = 100;
constexpr eng::Vec2 kOverlayPosition{10, -10};  // from the top-left corner
constexpr eng::Vec2 kOverlaySize{900, 80};
constexpr eng::Vec2 kVersionSize{900, 50};
constexpr eng::Vec2 kFpsPosition{0, -52};
constexpr eng::Vec2 kFpsSize{300, 24};
constexpr eng::Color kOverlayColor{0, 0, 0, 0.45f};
constexpr eng::Color kBackground{0.11f, 0.16f, 0.2f, 1};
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

eng::GameObject* Panel(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Color color,
                       bool active) {
  eng::GameObject* panel = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*panel).SetStretch();
  panel->AddComponent<eng::Image>()->SetColor(color);
  panel->SetActive(active);
  return panel;
}

eng::Text* Label(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size,
                 float fontSize) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetFixed({0, 1}, at, size);
  auto* text = g->AddComponent<eng::Text>();
  text->SetFont(kFont);
  text->SetFontSize(fontSize);
  text->SetColor(eng::Color::White());
  text->raycastTarget = false;
  return text;
}

}  // namespace

void BuildRootScene(eng::Scene& scene, const RootSetup& setup) {
  eng::GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetLocalPosition({0, 0, -10});
  camera->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Black();

  eng::GameObject* rootObject = scene.CreateObject("Main");
  auto* root = rootObject->AddComponent<Main>(setup);
  root->TimeToCheckAchievements = kFirstAchievementCheck;
  root->ShowError = [](const std::string& text) { formError::Show(text); };
  root->AchievementStarter = setup.startAchievements;
  root->AchievementCheck = setup.checkAchievements;

  eng::GameObject* canvasObject = scene.CreateObject("Canvas", &rootObject->transform());
  auto* canvas = canvasObject->AddComponent<eng::Canvas>();
  canvas->sortingOrder = kRootCanvasOrder;
  root->Canvas = canvas;
  eng::Transform& layer = canvasObject->transform();

  root->Loading = Panel(scene, layer, "Loading", kBackground, false);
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
  overlayImage->SetColor(kOverlayColor);
  overlayImage->raycastTarget = false;
  root->BuildVersion = Label(scene, overlay->transform(), "BuildVersion", {0, 0}, kVersionSize, kOverlayFontSize);
  root->BuildFPS = Label(scene, overlay->transform(), "BuildFPS", kFpsPosition, kFpsSize, kOverlayFontSize);
  overlay->SetActive(false);

  eng::GameObject* cursor = scene.CreateObject("GameCursor", &rootObject->transform());
  cursor->SetActive(false);
  root->GameCursor = cursor;

  scene.CreateObject("StartScreen")->AddComponent<StartSceneLoader>();
}

void BuildMusicSfxScene(eng::Scene& scene) { scene.CreateObject("MusicSfx")->AddComponent<MusicSfx>(); }

void RegisterRootScenes(eng::SceneManager& scenes, const RootSetup& setup) {
  scenes.Register(kRootSceneName, [&setup](eng::Scene& scene) { BuildRootScene(scene, setup); });
  scenes.Register(MusicSfx::kSceneName, BuildMusicSfxScene);
}

}  // namespace game
