/*
 * Sets up the screens that come before the main menu. Each builder makes a camera and a canvas
 * through Screen, hangs one controller component on a stretched object and hands it the parts it
 * drives. The preloading builder also makes the two dialogs and picks the scene that follows, from
 * the edition and the files on disk. It reads the edition from Main::main, so the root must exist
 * first for the configured edition to count.
 */
#include "scenes/StartScenes.h"

#include "core/Main.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Widgets.h"
#include "ui/Dialog.h"
#include "ui/LoadingScreen.h"
#include "ui/Logo.h"
#include "ui/MenuSeams.h"
#include "ui/PreLoading.h"
#include "ui/PublisherSplash.h"
#include "ui/Splash.h"
#include "ui/SpriteFadeInOut.h"
#include "ui/formAppTracking.h"
#include "ui/formTermsPrivacy.h"

namespace game {
namespace {

constexpr eng::Vec2 kDialogSize{760, 460};
constexpr eng::Vec2 kBarSize{495, 68};
constexpr float kBarY = -200;
constexpr float kLabelY = -120;
constexpr float kTitleFontSize = 48;
constexpr float kBodyFontSize = 26;
// Three such buttons stand at -240, 0 and 240, so a width of 220 leaves gaps of 20; the outer
// edges at 350 stay inside the dialog's half width of 380.
constexpr eng::Vec2 kTermsButton{220, 64};
constexpr float kTermsButtonY = -175;

// Children hang on the returned canvas transform, and later ones are drawn over earlier ones.
eng::Transform& Screen(eng::Scene& scene, const char* name, eng::Color background) {
  widgets::SceneCamera(scene, background);
  eng::GameObject* canvas = scene.CreateObject(name);
  canvas->AddComponent<eng::Canvas>();
  return canvas->transform();
}

// A hidden dialog in the game's look: a dark backdrop over the screen and a
// framed panel with a title in the display face; the texts are terms.
Dialog* BuildDialog(eng::Scene& scene, eng::Transform& parent, const char* name, const char* title, const char* body) {
  const eng::Localization& texts = scene.engine().localization();
  eng::GameObject* root = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*root).SetStretch();
  root->AddComponent<eng::CanvasGroup>();
  auto* dialog = root->AddComponent<Dialog>();
  // Made before the panel, so the backdrop lies under it.
  eng::GameObject* black = scene.CreateObject("Black", &root->transform());
  eng::RectTransform::Of(*black).SetStretch();
  dialog->Black = black->AddComponent<eng::Image>();
  dialog->Black->SetColor(style::kBackdrop);
  eng::GameObject* panel = scene.CreateObject("Panel", &root->transform());
  eng::RectTransform::Of(*panel).SetFixed({0.5f, 0.5f}, {0, 0}, kDialogSize);
  auto* frame = panel->AddComponent<eng::Image>();
  frame->SetSprite("HudAtlas/panel");
  frame->SetType(eng::Image::Type::Sliced);
  widgets::Label(scene, panel->transform(), "labelTitle", widgets::kCentre, {0, 160}, {680, 80},
                 {style::kDisplayFont, kTitleFontSize, style::kMarigold})
      ->SetText(texts.GetTranslation(title));
  eng::Text* text = widgets::Label(scene, panel->transform(), "labelText", widgets::kCentre, {0, -20}, {660, 260},
                                   {style::kBodyFont, kBodyFontSize, style::kMarigold});
  text->SetColor(eng::Color::White());
  text->SetText(texts.GetTranslation(body));
  // Hidden last, once its children exist; the callers go on adding components and buttons while it
  // is inactive.
  root->SetActive(false);
  return dialog;
}

// The terms dialog: the two pages and the acceptance, which Return presses.
// The back key has nothing to press: the game is played only once accepted.
Dialog* BuildTermsDialog(eng::Scene& scene, eng::Transform& parent, eng::Links* links) {
  Dialog* dialog = BuildDialog(scene, parent, "formTermsPrivacy", "termsprivacy_title", "termsprivacy_text");
  auto* terms = dialog->gameObject().AddComponent<formTermsPrivacy>();
  // Passed on as a plain pointer, so the links must outlive the dialog.
  terms->links = links;
  // The name must match the one BuildDialog gives the panel, since the result is dereferenced at
  // once.
  eng::Transform& panel = *dialog->transform().Find("Panel");
  MenuButton(
      scene, panel, "btPrivacy", {-240, kTermsButtonY}, kTermsButton, "HudAtlas/button_teal", "privacy",
      [terms] { terms->Privacy(); }, "formTermsPrivacy.Privacy");
  MenuButton(
      scene, panel, "btTerms", {0, kTermsButtonY}, kTermsButton, "HudAtlas/button_teal", "terms",
      [terms] { terms->Terms(); }, "formTermsPrivacy.Terms");
  dialog->OkButton = MenuButton(
      scene, panel, "btAccept", {240, kTermsButtonY}, kTermsButton, "HudAtlas/button_green", "accept",
      [terms] { terms->Close(); }, "formTermsPrivacy.Close");
  return dialog;
}

// The tracking request: shown from the start on the editions that ask. It
// has no button, since this system has nothing to ask (see formAppTracking).
Dialog* BuildTrackingDialog(eng::Scene& scene, eng::Transform& parent, Publisher publisher) {
  Dialog* dialog = BuildDialog(scene, parent, "formAppTracking", "tracking_title", "tracking_text");
  dialog->gameObject().AddComponent<formAppTracking>();
  // Overrides the hidden state left by BuildDialog, after the component is in place. For
  // IosStoreFree the request is up at once; for an edition that does not ask it stays hidden.
  dialog->gameObject().SetActive(AsksForTracking(publisher));
  return dialog;
}

}  // namespace

bool AsksForTracking(Publisher publisher) {
  return publisher == Publisher::IosStoreFree || publisher == Publisher::IosStoreFull;
}

bool ShowsPublisherSplash(Publisher publisher) {
  return publisher == Publisher::PortalE || publisher == Publisher::PortalF || publisher == Publisher::PortalJ;
}

// For PortalE with splash1.jpg in the share folder this gives the publisher splash; for PortalE
// without the file, or for an edition outside the three portals, it gives the logo splash.
std::string SceneAfterPreLoading(const GameConfig& config, const std::filesystem::path& shareFolder) {
  std::error_code ec;
  // The edition is tested first, so other editions never touch the disk. With the error code, a
  // file that is missing or can't be queried counts as absent instead of throwing.
  if (ShowsPublisherSplash(config.Publisher) && std::filesystem::is_regular_file(shareFolder / "splash1.jpg", ec))
    return PublisherSplash::kSceneName;
  return Splash::kSceneName;
}

// The screen object is made first and the dialogs after it on the same canvas, so they cover the
// logo and the bar; the tracking request, made last, lies over the terms.
void BuildPreLoadingScene(eng::Scene& scene, const MenuSeams& seams) {
  eng::Transform& layer = Screen(scene, "PreLoading", style::kNight);
  eng::GameObject* screen = scene.CreateObject("PreLoadingScreen", &layer);
  eng::RectTransform::Of(*screen).SetStretch();
  auto* pre = screen->AddComponent<PreLoading>();
  pre->CanvasGroup = screen->AddComponent<eng::CanvasGroup>();
  pre->Logo = BuildLogo(scene, screen->transform(), 110);
  pre->label = widgets::Label(scene, screen->transform(), "label", widgets::kCentre, {0, kLabelY}, {600, 60},
                              {style::kDisplayFont, 44, style::kMarigold});
  eng::GameObject* bar = scene.CreateObject("Bar", &screen->transform());
  eng::RectTransform::Of(*bar).SetFixed({0.5f, 0.5f}, {0, kBarY}, kBarSize);
  auto* back = bar->AddComponent<eng::Image>();
  back->SetSprite("HudAtlas/bar_bg");
  back->SetType(eng::Image::Type::Sliced);
  eng::GameObject* fill = scene.CreateObject("FillBar", &bar->transform());
  eng::RectTransform& fillRect = eng::RectTransform::Of(*fill);
  // Anchored at the left end of the bar, 6 units in, and started at the minimum width that
  // LoadingScreen defines.
  fillRect.SetFixed({0, 0.5f}, {6, 0}, {LoadingScreen::kBarMinWidth, LoadingScreen::kBarHeight});
  auto* fillImage = fill->AddComponent<eng::Image>();
  fillImage->SetSprite("HudAtlas/bar_fill");
  fillImage->SetType(eng::Image::Type::Sliced);
  pre->FillBar = &fillRect;
  pre->formTermsPrivacy = BuildTermsDialog(scene, layer, seams.links);
  // Without a root the default edition applies, and AsksForTracking then leaves the tracking
  // request hidden.
  const Publisher edition = Main::main ? Main::main->Config.Publisher : Publisher::Default;
  pre->formAppTracking = BuildTrackingDialog(scene, layer, edition);
  // Without a root, NextScene keeps the value PreLoading gave it.
  if (Main::main) pre->NextScene = SceneAfterPreLoading(Main::main->Config, Main::main->ShareFolder());
}

void BuildSplashScene(eng::Scene& scene) {
  eng::Transform& layer = Screen(scene, "Splash", eng::Color::Black());
  eng::GameObject* g = scene.CreateObject("SplashScreen", &layer);
  eng::RectTransform::Of(*g).SetStretch();
  auto* splash = g->AddComponent<Splash>();
  eng::GameObject* logo = scene.CreateObject("Logo", &g->transform());
  eng::RectTransform::Of(*logo).SetFixed({0.5f, 0.5f}, {0, 0}, {640, 360});
  splash->Logo = logo->AddComponent<eng::Image>();
  splash->Logo->SetSprite("HudAtlas/logo");
  splash->Logo->SetPreserveAspect(true);
}

void BuildPublisherSplashScene(eng::Scene& scene, const MenuSeams& seams) {
  eng::Transform& layer = Screen(scene, "PublisherSplash", eng::Color::Black());
  eng::GameObject* g = scene.CreateObject("PublisherSplashScreen", &layer);
  eng::RectTransform::Of(*g).SetStretch();
  auto* splash = g->AddComponent<PublisherSplash>();
  // The splash reaches the picture files through this seam; the image below is made without a
  // sprite.
  splash->Pictures = seams.pictures;
  eng::GameObject* picture = scene.CreateObject("SplashSprites", &g->transform());
  eng::RectTransform::Of(*picture).SetStretch();
  splash->SplashSprites = picture->AddComponent<eng::Image>();
  splash->SplashSprites->SetPreserveAspect(true);
  // Made after the picture so that it covers it when shown. It starts inactive, which leaves the
  // picture uncovered until the black is switched on.
  eng::GameObject* black = scene.CreateObject("Black", &g->transform());
  eng::RectTransform::Of(*black).SetStretch();
  black->AddComponent<eng::Image>()->SetColor(eng::Color::Black());
  splash->Black = black->AddComponent<SpriteFadeInOut>();
  black->SetActive(false);
}

void RegisterStartScenes(eng::SceneManager& scenes, const MenuSeams& seams) {
  // The seams are captured by reference and must outlive the registrations. The logo splash needs
  // none, so its builder is passed as it is.
  scenes.Register(PreLoading::kSceneName, [&seams](eng::Scene& scene) { BuildPreLoadingScene(scene, seams); });
  scenes.Register(Splash::kSceneName, BuildSplashScene);
  scenes.Register(PublisherSplash::kSceneName,
                  [&seams](eng::Scene& scene) { BuildPublisherSplashScene(scene, seams); });
}

}  // namespace game
