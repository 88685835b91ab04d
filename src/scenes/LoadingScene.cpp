/*
 * Builds the transit scene and fills the loading panel that it shows. The scene itself holds just
 * a camera and the LoadingScreen component, while the backdrop, logo, label and bar live on the
 * panel passed to BuildLoadingPanel, which hands each of them to the Loading component. BuildLogo
 * stands apart so that another screen can use the same logo. The probes read live state: the bar
 * probe measures the very rectangle that was stored in Loading::FillBar.
 */
#include "scenes/LoadingScene.h"
#include "scenes/Widgets.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/Loading.h"
#include "ui/LoadingScreen.h"
#include "ui/Logo.h"

namespace game {
namespace {

constexpr const char* kCardFaces[4] = {"CardDeck1/A_H", "CardDeck1/K_S", "CardDeck1/Q_H", "CardDeck1/J_S"};
// Card centres lie 110 apart and are symmetrical about zero; with cards 100 wide this leaves 10
// between neighbours before they are tilted.
constexpr float kCardX[4] = {-165, -55, 55, 165};
constexpr eng::Vec2 kCardSize{100, 140};
constexpr eng::Vec2 kLogoSize{520, 300};
constexpr eng::Vec2 kTitleSize{480, 110};
constexpr float kTitleY = -115;
constexpr float kLogoY = 110;
constexpr float kLabelY = -120;
constexpr float kBarY = -200;
constexpr eng::Vec2 kLabelSize{600, 60};
constexpr float kLabelFontSize = 44;
constexpr float kBarPadding = 6;
}  // namespace

Logo* BuildLogo(eng::Scene& scene, eng::Transform& parent, float y) {
  eng::GameObject* logoObject = scene.CreateObject("Logo", &parent);
  eng::RectTransform::Of(*logoObject).SetFixed({0.5f, 0.5f}, {0, y}, kLogoSize);
  auto* logo = logoObject->AddComponent<Logo>();
  // Addresses of the component's four separate fields, in order, so that one loop can both build
  // the cards and fill the fields.
  eng::Ref<eng::RectTransform>* cards[4] = {&logo->Card1, &logo->Card2, &logo->Card3, &logo->Card4};
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* card = scene.CreateObject("Card" + std::to_string(i + 1), &logoObject->transform());
    eng::RectTransform& rect = eng::RectTransform::Of(*card);
    rect.SetFixed({0.5f, 0.5f}, {kCardX[i], kCardSize.y / 4}, kCardSize);
    // Fans the cards evenly: the angles come out as 12, 4, -4 and -12 degrees. The offsets suit
    // exactly four cards, so a change in their number needs new angles as well as new positions.
    card->transform().SetLocalEulerAngles({0, 0, 12.0f - 8.0f * static_cast<float>(i)});
    widgets::AddImage(*card, kCardFaces[i], eng::Color::White(), eng::Image::Type::Simple, false);
    *cards[i] = &rect;
  }
  eng::GameObject* title = scene.CreateObject("LogoSprite", &logoObject->transform());
  eng::RectTransform::Of(*title).SetFixed({0.5f, 0.5f}, {0, kTitleY}, kTitleSize);
  logo->LogoSprite =
      widgets::AddImage(*title, "HudAtlas/logo_solitaire", eng::Color::White(), eng::Image::Type::Simple, false);
  // kTitleSize is therefore a box to fit into, and the picture keeps its own proportions inside
  // it.
  logo->LogoSprite->SetPreserveAspect(true);
  return logo;
}

Loading* BuildLoadingPanel(eng::GameObject& panel) {
  eng::Engine& engine = panel.engine();
  eng::Scene& scene = panel.scene();
  // Paired with EndBuild just before the return. An early return added in between would leave the
  // build open.
  engine.BeginBuild();
  auto* group = panel.AddComponent<eng::CanvasGroup>();
  auto* loading = panel.AddComponent<Loading>();
  loading->CanvasGroup = group;

  eng::GameObject* black = scene.CreateObject("Black", &panel.transform());
  eng::RectTransform::Of(*black).SetStretch();
  loading->Black = black->AddComponent<eng::Image>();
  // Starts fully transparent, so adding the panel does not darken the screen by itself; its alpha
  // has to be raised for the backdrop to show.
  loading->Black->SetColor({0, 0, 0, 0});
  loading->Black->raycastTarget = false;

  loading->Logo = BuildLogo(scene, panel.transform(), kLogoY);
  loading->Logo->MoveLogoPosition = false;

  eng::GameObject* label = scene.CreateObject("label", &panel.transform());
  eng::RectTransform::Of(*label).SetFixed({0.5f, 0.5f}, {0, kLabelY}, kLabelSize);
  auto* text = label->AddComponent<eng::Text>();
  text->SetFont(style::kDisplayFont);
  text->SetFontSize(kLabelFontSize);
  text->SetColor(style::kMarigold);
  text->SetAlignment(eng::TextAnchor::MiddleCenter);
  text->raycastTarget = false;
  loading->label = text;

  // The trough is the full fill size plus a padding of 6 on both sides, so it is 12 larger than
  // the fill in each direction. Deriving it from LoadingScreen's constants keeps the two in step.
  const float barWidth = LoadingScreen::kBarFullWidth + 2 * kBarPadding;
  const float barHeight = LoadingScreen::kBarHeight + 2 * kBarPadding;
  eng::GameObject* back = scene.CreateObject("Bar", &panel.transform());
  eng::RectTransform::Of(*back).SetFixed({0.5f, 0.5f}, {0, kBarY}, {barWidth, barHeight});
  widgets::AddImage(*back, "HudAtlas/bar_bg", eng::Color::White(), eng::Image::Type::Sliced, false);
  eng::GameObject* fill = scene.CreateObject("FillBar", &back->transform());
  eng::RectTransform& fillRect = eng::RectTransform::Of(*fill);
  // Anchored to the trough's left edge and inset by the padding, so a change of width moves the
  // right end. It starts at the minimum width, not at zero.
  fillRect.SetFixed({0, 0.5f}, {kBarPadding, 0}, {LoadingScreen::kBarMinWidth, LoadingScreen::kBarHeight});
  widgets::AddImage(*fill, "HudAtlas/bar_fill", eng::Color::White(), eng::Image::Type::Sliced, false);
  loading->FillBar = &fillRect;
  engine.EndBuild();
  return loading;
}

void BuildLoadingScene(eng::Scene& scene) {
  widgets::SceneCamera(scene, eng::Color::Black());
  scene.CreateObject("LoadingScreen")->AddComponent<LoadingScreen>();
}

void RegisterLoadingScene(eng::SceneManager& scenes) { scenes.Register(LoadingScreen::kSceneName, BuildLoadingScene); }

void RegisterUiProbes(eng::ScriptRunner& runner) {
  runner.probes().Register("dialogs.count", [] { return std::to_string(Dialogs::Modals.size()); });
  runner.probes().Register("loading.now", [] { return std::string(LoadingScreen::LoadingNow ? "true" : "false"); });
  // Reports the fill's width in layout units, not a percentage, and "0" when there is no panel or
  // bar. Adding 0.5 before the cast rounds to the nearest whole number, so 99.6 gives "100".
  runner.probes().Register("loading.bar", [] {
    Loading* panel = Loading::instance;
    if (!panel || !panel->FillBar) return std::string("0");
    return std::to_string(static_cast<int>(panel->FillBar->sizeDelta().x + 0.5f));
  });
  // An empty string means that no dialog is open; otherwise the answer is the name of the topmost
  // dialog's object.
  runner.dialogProvider = [] {
    Dialog* top = Dialogs::Top();
    return top ? top->gameObject().name() : std::string();
  };
}

}  // namespace game
