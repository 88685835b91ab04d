/*
 * Builds the options dialog as a tree of widgets and connects it to one interfaceOptions component
 * on the dialog's root. BuildOptionsDialog adds that component first, because the listeners
 * capture it, then places sliders, check boxes and buttons on the frame, and last the card design
 * and language panels, which start inactive. The helpers create a control and its children; the
 * callers store the control in the component's fields. User input travels the other way, from a
 * control's listener to a method of the component, with language choices passing through a
 * SelectLanguage component on the flag.
 */
#include "scenes/OptionsDialog.h"

#include <functional>
#include <string>

#include "core/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Style.h"
#include "scenes/Widgets.h"
#include "ui/Dialog.h"
#include "ui/Glow.h"
#include "ui/SelectLanguage.h"
#include "ui/interfaceOptions.h"

namespace game {
namespace {

// Positions on the frame are offsets from its centre, so 940 by 660 gives a usable range of -470
// to 470 across and -330 to 330 up and down.
constexpr eng::Vec2 kFrame{940, 660};
constexpr eng::Vec2 kButton{300, 64};
constexpr eng::Vec2 kRowSize{380, 48};
constexpr eng::Vec2 kBox{44, 44};
constexpr float kLeftX = -220;
constexpr float kRightX = 240;
constexpr float kFontSize = 26;
// Check box labels shrink from kFontSize down to this size and no further, so a very long
// translation can still run out of room.
constexpr float kMinFontSize = 16;
constexpr eng::Vec2 kCardSize{120, 168};
constexpr eng::Vec2 kFlagSize{64, 64};
// The keys of a level, a line each, under the design and language buttons.
constexpr float kKeysTop = 20;
// Five lines of this height below kKeysTop end at a centre of -170, which keeps them above the OK
// button at -270.
constexpr eng::Vec2 kKeysLine{420, 38};
constexpr float kKeysFontSize = 17;
constexpr float kMinKeysFontSize = 11;
constexpr eng::Color kGlow{1, 0.85f, 0.3f, 1};
// The chosen design's highlight pulses between this and full opacity (of 255).
constexpr float kGlowLow = 120;

// A labelled volume bar from 0 to 1 with a knob.
eng::Slider* VolumeSlider(eng::Scene& scene, eng::Transform& parent, const char* name, const char* term, float y,
                          void (interfaceOptions::*set)(float), interfaceOptions& options, const char* call) {
  // The y passed in is the middle of label and bar together: for 190 the label sits at 220 and the
  // bar at 182.
  MenuText(scene, parent, std::string(name) + "Label", {kLeftX, y + 30}, kRowSize, term, style::kBodyFont, kFontSize);
  eng::GameObject* g = widgets::Node(scene, parent, name, widgets::kCentre, {kLeftX, y - 8}, {340, 24});
  widgets::AddImage(*g, "HudAtlas/bar_bg", eng::Color::White(), eng::Image::Type::Sliced);
  auto* slider = g->AddComponent<eng::Slider>();
  eng::GameObject* area = scene.CreateObject("Fill Area", &g->transform());
  // The fill area spans the whole bar, so the fill is measured against the bar's full width.
  eng::RectTransform::Of(*area).SetStretch();
  eng::GameObject* fill = scene.CreateObject("Fill", &area->transform());
  eng::RectTransform::Of(*fill).SetStretch();
  // The fill and the knob ignore the pointer, so a press on them lands on the bar's own image,
  // whose object holds the slider.
  widgets::AddImage(*fill, "HudAtlas/bar_fill", eng::Color::White(), eng::Image::Type::Sliced)->raycastTarget = false;
  slider->fillRect = &eng::RectTransform::Of(*fill);
  eng::GameObject* slide = scene.CreateObject("Handle Slide Area", &g->transform());
  eng::RectTransform::Of(*slide).SetStretch();
  eng::GameObject* knob = widgets::Node(scene, slide->transform(), "Handle", widgets::kCentre, {0, 0}, {40, 40});
  widgets::AddImage(*knob, "HudAtlas/slider_knob")->raycastTarget = false;
  slider->handleRect = &eng::RectTransform::Of(*knob);
  // The setter is a member pointer copied into the listener, which lets one helper serve both
  // music and sounds. The component is captured by reference and has to live as long as the
  // slider; both belong to the same dialog.
  slider->onValueChanged.AddPersistentListener([&options, set](float v) { (options.*set)(v); }, call);
  return slider;
}

// A check box with its label on the right.
eng::Toggle* CheckBox(eng::Scene& scene, eng::Transform& parent, const char* name, const char* term, eng::Vec2 at) {
  eng::GameObject* g = widgets::Node(scene, parent, name, widgets::kCentre, at, kRowSize);
  eng::GameObject* box = scene.CreateObject("Background", &g->transform());
  // The box is anchored to the middle of the row's left edge and moved in by half its width, 22,
  // so that its left side meets the row's.
  eng::RectTransform::Of(*box).SetFixed({0, 0.5f}, {kBox.x / 2, 0}, kBox);
  widgets::AddImage(*box, "HudAtlas/check_frame");
  auto* toggle = g->AddComponent<eng::Toggle>();
  eng::GameObject* check = widgets::Node(scene, box->transform(), "Checkmark", widgets::kCentre, {0, 0}, kBox);
  eng::Image* mark = widgets::AddImage(*check, "HudAtlas/check");
  mark->raycastTarget = false;
  toggle->checkmark = mark;
  // In a row 380 wide the label is 316 wide and centred at 32, so it runs from -126 to 190. That
  // leaves 20 between it and the box, which ends at -146, and stops exactly at the row's right
  // edge.
  eng::Text* label = MenuText(scene, g->transform(), "Label", {kBox.x / 2 + 10, 0},
                              {kRowSize.x - kBox.x - 20, kRowSize.y}, term, style::kBodyFont, kFontSize);
  label->SetAlignment(eng::TextAnchor::MiddleLeft);
  // Longer languages shrink the label rather than run past the frame.
  label->SetAutoSize(true);
  label->SetAutoSizeMin(kMinFontSize);
  label->SetAutoSizeMax(kFontSize);
  return toggle;
}

// Hands both states, on and off, to the action. Callers that care only about a choice being made
// test the value themselves.
void OnToggle(eng::Toggle& toggle, std::function<void(bool)> action, const char* call) {
  toggle.onValueChanged.AddPersistentListener(std::move(action), call);
}

// A design to choose: its picture (or label), a highlight behind it while it is the chosen one.
eng::Toggle* DesignToggle(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 at,
                          const std::string& sprite, const char* term, eng::ToggleGroup& group,
                          eng::Ref<eng::GameObject>& glow) {
  // The toggle gets no checkmark here. The highlight marks the chosen design instead, and it is
  // handed back through the glow parameter so that the component can reach it.
  eng::GameObject* g = widgets::Node(scene, parent, name, widgets::kCentre, at, kCardSize);
  // The highlight is 24 larger than the card both ways, 144 by 192, which leaves a rim of 12
  // showing on each side.
  eng::GameObject* light =
      widgets::Node(scene, g->transform(), name + "Glow", widgets::kCentre, {0, 0}, kCardSize + eng::Vec2{24, 24});
  eng::Image* halo = widgets::AddImage(*light, "HudAtlas/panel_light", eng::Color::White(), eng::Image::Type::Sliced);
  halo->SetColor(kGlow);
  halo->raycastTarget = false;
  light->AddComponent<Glow>()->Min = kGlowLow;
  glow = light;
  // The sprite's name decides how it is drawn: HudAtlas/panel_light is sliced to keep its borders
  // when stretched, while HudAtlas/backcard01 is drawn as a plain picture. A new design with
  // "panel" anywhere in its path would be sliced too.
  widgets::AddImage(*g, sprite, eng::Color::White(),
                    sprite.find("panel") != std::string::npos ? eng::Image::Type::Sliced : eng::Image::Type::Simple);
  auto* toggle = g->AddComponent<eng::Toggle>();
  toggle->SetGroup(&group);
  // Card backs pass null here, since their picture needs no words.
  if (term)
    MenuText(scene, g->transform(), "Label", {0, 0}, kCardSize - eng::Vec2{12, 12}, term, style::kBodyFont, 22,
             style::kInk);
  return toggle;
}

// Builds the card design panel, stretched over the whole frame, with three backs on the left and
// two faces on the right. Both rows of toggles are made from tables of member pointers, so adding
// a design means a table row, the loop's count and room on the panel.
void BuildCardPanel(eng::Scene& scene, eng::Transform& frame, interfaceOptions& options) {
  eng::GameObject* panel = scene.CreateObject("CardPanel", &frame);
  eng::RectTransform::Of(*panel).SetStretch();
  widgets::AddImage(*panel, "HudAtlas/panel", eng::Color::White(), eng::Image::Type::Sliced);
  options.CardPanel = panel->AddComponent<eng::CanvasGroup>();
  eng::Transform& t = panel->transform();
  MenuText(scene, t, "labelTitle", {0, kFrame.y / 2 - 50}, {kFrame.x - 40, 60}, "carddesign", style::kDisplayFont, 40,
           style::kMarigold);
  MenuText(scene, t, "labelBacks", {-180, 200}, {420, 40}, "cardbacks", style::kBodyFont, kFontSize);
  MenuText(scene, t, "labelFaces", {300, 200}, {300, 40}, "cardfaces", style::kBodyFont, kFontSize);
  eng::GameObject* backs = scene.CreateObject("Backs", &t);
  // Backs and faces have separate groups, so choosing a face leaves the chosen back alone. The
  // toggles are children of the panel, not of Backs or Faces; they join a group through SetGroup.
  auto* backGroup = backs->AddComponent<eng::ToggleGroup>();
  eng::GameObject* faces = scene.CreateObject("Faces", &t);
  auto* faceGroup = faces->AddComponent<eng::ToggleGroup>();
  // Ties a design's toggle field, highlight field and choosing method together, with the method's
  // name as text for the listener.
  struct Design {
    eng::Ref<eng::Toggle> interfaceOptions::*toggle;
    eng::Ref<eng::GameObject> interfaceOptions::*glow;
    void (interfaceOptions::*choose)();
    const char* call;
  };
  // Row order matters: the row at index 0 becomes CardBack1 with the picture HudAtlas/backcard01,
  // so the fields in a row must carry the same number.
  const Design backDesigns[] = {
      {&interfaceOptions::CardBack1, &interfaceOptions::CardBack1Glow, &interfaceOptions::Deck1,
       "interfaceOptions.Deck1"},
      {&interfaceOptions::CardBack2, &interfaceOptions::CardBack2Glow, &interfaceOptions::Deck2,
       "interfaceOptions.Deck2"},
      {&interfaceOptions::CardBack3, &interfaceOptions::CardBack3Glow, &interfaceOptions::Deck3,
       "interfaceOptions.Deck3"},
  };
  const Design faceDesigns[] = {
      {&interfaceOptions::CardFront1, &interfaceOptions::CardFront1Glow, &interfaceOptions::Front1,
       "interfaceOptions.Front1"},
      {&interfaceOptions::CardFront2, &interfaceOptions::CardFront2Glow, &interfaceOptions::Front2,
       "interfaceOptions.Front2"},
  };
  const char* faceTerms[] = {"cardfront1", "cardfront2"};
  for (int i = 0; i < 3; ++i) {
    const Design& d = backDesigns[i];
    const std::string n = std::to_string(i + 1);
    // The backs stand at -340, -180 and -20, centred under their heading at -180.
    eng::Toggle* toggle = DesignToggle(scene, t, "CardBack" + n, {-340 + 160.0f * i, 40}, "HudAtlas/backcard0" + n,
                                       nullptr, *backGroup, options.*d.glow);
    options.*d.toggle = toggle;
    // The method pointer is copied because d refers to a table local to this function, which is
    // gone by the time the listener runs.
    auto choose = d.choose;
    OnToggle(
        *toggle,
        [&options, choose](bool on) {
          // A toggle that goes off chooses nothing; only the one switched on calls its method.
          if (on) (options.*choose)();
        },
        d.call);
  }
  for (int i = 0; i < 2; ++i) {
    const Design& d = faceDesigns[i];
    // The faces stand at 230 and 375; the highlight of the second ends at 447, inside the frame's
    // edge at 470.
    eng::Toggle* toggle = DesignToggle(scene, t, "CardFront" + std::to_string(i + 1), {230 + 145.0f * i, 40},
                                       "HudAtlas/panel_light", faceTerms[i], *faceGroup, options.*d.glow);
    options.*d.toggle = toggle;
    auto choose = d.choose;
    OnToggle(
        *toggle,
        [&options, choose](bool on) {
          if (on) (options.*choose)();
        },
        d.call);
  }
  MenuButton(
      scene, t, "btClose", {0, -kFrame.y / 2 + 60}, kButton, "HudAtlas/button_grey", "close",
      [&options] { options.CardBackClose(); }, "interfaceOptions.CardBackClose");
  // Hidden only after it is complete, so the component's fields already point at its toggles when
  // it is first opened.
  panel->SetActive(false);
}

// The flag text serves twice: "Usa" names both the object btUsa and the picture in the flag atlas.
struct LanguageButton {
  GameLanguage language;
  const char* flag;
};

// The shipped languages; each sits at its flag's toggle index.
constexpr LanguageButton kLanguages[] = {
    {GameLanguage::English, "Usa"},   {GameLanguage::Portuguese, "Brazil"}, {GameLanguage::Spanish, "Spain"},
    {GameLanguage::French, "France"}, {GameLanguage::German, "Germany"},
};

// Builds the language panel: a row of flags in one toggle group, each carrying the language it
// selects.
void BuildLanguagePanel(eng::Scene& scene, eng::Transform& frame, interfaceOptions& options) {
  eng::GameObject* panel = widgets::Node(scene, frame, "LanguagePanel", widgets::kCentre, {0, 0}, {620, 360});
  options.LanguagePanel = widgets::AddImage(*panel, "HudAtlas/panel", eng::Color::White(), eng::Image::Type::Sliced);
  eng::Transform& t = panel->transform();
  MenuText(scene, t, "labelTitle", {0, 130}, {560, 60}, "language", style::kDisplayFont, 40, style::kMarigold);
  auto* group = panel->AddComponent<eng::ToggleGroup>();
  // The list gets its full size before the loop writes to it by index. A slot that no row of
  // kLanguages fills keeps its default value.
  options.LanguageToggles.resize(interfaceOptions::kLanguageSlots);
  // Flags are 96 wide and 110 apart, so five of them stand from -220 to 220. A sixth would be
  // centred at 330, outside the panel's half width of 310.
  float x = -220;
  for (const LanguageButton& b : kLanguages) {
    eng::GameObject* g = widgets::Node(scene, t, std::string("bt") + b.flag, widgets::kCentre, {x, 20}, {96, 96});
    x += 110;
    widgets::AddImage(*g, std::string(interfaceOptions::kFlagAtlas) + "/" + b.flag);
    auto* toggle = g->AddComponent<eng::Toggle>();
    toggle->SetGroup(group);
    // At 104 the ring reaches 4 past the flag on every side, so the mark frames the picture.
    eng::GameObject* ring = widgets::Node(scene, g->transform(), "Checkmark", widgets::kCentre, {0, 0}, {104, 104});
    eng::Image* mark = widgets::AddImage(*ring, "HudAtlas/check_frame");
    mark->raycastTarget = false;
    toggle->checkmark = mark;
    // The component sits on the flag's own object and holds the language and the way back to the
    // options, so the listener needs to capture nothing else.
    auto* select = g->AddComponent<SelectLanguage>();
    select->GameLanguage = b.language;
    select->Options = &options;
    OnToggle(
        *toggle,
        [select](bool on) {
          if (on) select->Select();
        },
        "SelectLanguage.Select");
    // The index comes from the language's mark, not from the order of kLanguages, so reordering
    // the table moves the flags on screen without changing which slot belongs to which language.
    options.LanguageToggles[LanguageMarkOf(StoredLanguageName(b.language)).toggle] = toggle;
  }
  MenuButton(
      scene, t, "btClose", {0, -120}, kButton, "HudAtlas/button_grey", "close", [&options] { options.LanguageClose(); },
      "interfaceOptions.LanguageClose");
  panel->SetActive(false);
}

}  // namespace

// Builds the whole dialog under the given parent and returns its root object.
eng::GameObject* BuildOptionsDialog(eng::Scene& scene, eng::Transform* parent) {
  DialogParts parts = MakeDialog(scene, parent, "formOptions", kFrame, "options");
  auto* options = parts.root->AddComponent<interfaceOptions>();
  eng::Transform& f = *parts.frame;
  options->MusicVolume = VolumeSlider(scene, f, "MusicVolume", "music", 190, &interfaceOptions::SetMusicVolume,
                                      *options, "interfaceOptions.SetMusicVolume");
  options->SFXVolume = VolumeSlider(scene, f, "SFXVolume", "sounds", 100, &interfaceOptions::SetSFXVolume, *options,
                                    "interfaceOptions.SetSFXVolume");
  // The five check boxes are 56 apart, from 20 down to -204; with rows 48 high that leaves a gap
  // of 8.
  options->cbFullScreen = CheckBox(scene, f, "cbFullScreen", "fullscreen", {kLeftX, 20});
  // Settings forward both states, unlike the design and language toggles, because switching one
  // off is a change as well.
  OnToggle(
      *options->cbFullScreen, [options](bool v) { options->FullScreen(v); }, "interfaceOptions.FullScreen");
  options->cbCustomCursor = CheckBox(scene, f, "cbCustomCursor", "customcursor", {kLeftX, -36});
  OnToggle(
      *options->cbCustomCursor, [options](bool v) { options->CustomCursor(v); }, "interfaceOptions.CustomCursor");
  options->cbShowHelp = CheckBox(scene, f, "cbShowHelp", "showhelp", {kLeftX, -92});
  OnToggle(
      *options->cbShowHelp, [options](bool v) { options->ShowHelp(v); }, "interfaceOptions.ShowHelp");
  options->cbReducedMotion = CheckBox(scene, f, "cbReducedMotion", "reducedmotion", {kLeftX, -148});
  OnToggle(
      *options->cbReducedMotion, [options](bool v) { options->ReducedMotion(v); }, "interfaceOptions.ReducedMotion");
  options->cbMarkPlayable = CheckBox(scene, f, "cbMarkPlayable", "markplayable", {kLeftX, -204});
  OnToggle(
      *options->cbMarkPlayable, [options](bool v) { options->MarkPlayable(v); }, "interfaceOptions.MarkPlayable");

  MenuButton(
      scene, f, "btCardBack", {kRightX, 190}, kButton, "HudAtlas/button_purple", "carddesign",
      [options] { options->CardBack(); }, "interfaceOptions.CardBack");
  // This takes the same place and size as btnCredits below, which belongs to fixed-language
  // builds. Neither is hidden in this function.
  eng::GameObject* flagFrame = widgets::Node(scene, f, "btFlagFrame", widgets::kCentre, {kRightX, 100}, kButton);
  eng::Button* language = MenuButton(
      scene, flagFrame->transform(), "btLanguage", {0, 0}, kButton, "HudAtlas/button_teal", "language",
      [options] { options->Language(); }, "interfaceOptions.Language");
  eng::GameObject* flag = scene.CreateObject("btFlag", &language->transform());
  // The flag is drawn at 51.2, four fifths of its size, to fit the button's height of 64, and
  // starts 12.4 from the button's left edge.
  eng::RectTransform::Of(*flag).SetFixed({0, 0.5f}, {kFlagSize.x / 2 + 6, 0}, kFlagSize * 0.8f);
  // The picture set here is fixed, whatever language is stored; the image is kept in btFlag.
  options->btFlag = widgets::AddImage(*flag, std::string(interfaceOptions::kFlagAtlas) + "/Usa");
  options->btFlag->raycastTarget = false;
  // The component keeps the button's game object rather than the button itself.
  options->btnCredits = &MenuButton(
                             scene, f, "btnCredits", {kRightX, 100}, kButton, "HudAtlas/button_purple", "credits",
                             [options] { options->Credits(); }, "interfaceOptions.Credits")
                             ->gameObject();
  MenuText(scene, f, "labelKeys", {kRightX, kKeysTop}, kKeysLine, "keys_title", style::kBodyFont, kFontSize);
  const char* keys[] = {"keys_move", "keys_play", "keys_undo", "keys_boosters", "keys_back"};
  float y = kKeysTop;
  for (const char* term : keys) {
    // The step comes before the line is placed, so the title keeps 20 and the lines fall at -18,
    // -56, -94, -132 and -170.
    y -= kKeysLine.y;
    eng::Text* line = MenuText(scene, f, std::string("label_") + term, {kRightX, y}, kKeysLine, term, style::kBodyFont,
                               kKeysFontSize);
    line->SetAlignment(eng::TextAnchor::MiddleLeft);
    line->SetAutoSize(true);
    line->SetAutoSizeMin(kMinKeysFontSize);
    line->SetAutoSizeMax(kKeysFontSize);
  }

  eng::Button* ok = MenuButton(
      scene, f, "btOk", {0, -kFrame.y / 2 + 60}, kButton, "HudAtlas/button_green", "ok", [options] { options->Ok(); },
      "interfaceOptions.Ok");
  // One button fills both roles, so confirming and escaping lead to the same Ok method.
  parts.dialog->OkButton = ok;
  parts.dialog->EscapeButton = ok;
  // The panels come last, which makes them later children of the frame than the controls they
  // cover.
  BuildCardPanel(scene, f, *options);
  BuildLanguagePanel(scene, f, *options);
  return parts.root;
}

}  // namespace game
