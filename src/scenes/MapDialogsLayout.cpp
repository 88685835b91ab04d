// The map's dialogs: the ingredient book with its page and line templates,
// the help bubble, the map's menu and the reward frame.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "map/Book.h"
#include "map/BookIngredient.h"
#include "map/BookPage.h"
#include "map/Map.h"
#include "map/MapDialogs.h"
#include "map/formMapHelp.h"
#include "map/frameReward.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MapScene.h"
#include "scenes/Widgets.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"

namespace game {
namespace {

constexpr eng::Color kInk{0.24f, 0.12f, 0.08f, 1};
constexpr eng::Color kInkFaded{0.42f, 0.27f, 0.18f, 1};
constexpr eng::Color kGold{0.98f, 0.66f, 0.18f, 1};
constexpr eng::Vec2 kBookSize{900, 620};
constexpr eng::Vec2 kLineSize{330, 44};
constexpr float kLineFontSize = 26;
constexpr float kTitleFontSize = 34;
constexpr float kTitleY = 178;
// Half the distance between the centres of the two pages. Titles 360 wide centred on -192 and 192
// cover -372..-12 and 12..372, so neither crosses the fold.
constexpr float kHalfX = 192;
constexpr float kPageNumberY = -244;
constexpr eng::Vec2 kTurnSize{84, 56};
constexpr eng::Vec2 kCloseSize{64, 64};
constexpr eng::Vec2 kBubbleSize{560, 170};
constexpr eng::Vec2 kMenuFrame{460, 420};
constexpr eng::Vec2 kMenuButton{300, 64};
constexpr eng::Vec2 kRewardFrame{560, 440};

eng::Image* AddImage(eng::GameObject& g, const std::string& sprite, eng::Color color = eng::Color::White()) {
  auto* image = g.AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  return image;
}

// The anchor is the parent's centre, so `at` runs from there and the node keeps its place when the
// parent's size changes.
eng::GameObject* Node(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 at,
                      eng::Vec2 size) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetFixed({0.5f, 0.5f}, at, size);
  return g;
}

// MenuText places the label from the parent's centre. BuildBookPage keeps that place;
// BuildBookLine passes zeros and lets its `place` step set the real anchor and size.
eng::Text* Ink(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size,
               float fontSize, eng::Color color = kInk) {
  return MenuText(scene, parent, name, at, size, "", style::kDisplayFont, fontSize, color);
}

// Hides game::DialogParts of MainMenuScene.h inside this unnamed namespace. It has no `frame`,
// because the builders below make their own. Using the plain name after the namespace closes would
// be ambiguous.
struct DialogParts {
  eng::GameObject* root = nullptr;
  Dialog* dialog = nullptr;
};

// A hidden dialog over the whole screen with its dimming backdrop.
DialogParts MakeDialog(eng::Scene& scene, eng::Transform& parent, const char* name) {
  // The root comes back still active: BuildBook, BuildHelp and BuildMenu switch it off as their
  // last step, when the children are in place.
  DialogParts parts;
  parts.root = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*parts.root).SetStretch();
  parts.root->AddComponent<eng::CanvasGroup>();
  parts.dialog = parts.root->AddComponent<Dialog>();
  eng::GameObject* black = scene.CreateObject("Black", &parts.root->transform());
  eng::RectTransform::Of(*black).SetStretch();
  // The dialog keeps the backdrop's image, and BuildHelp reaches the object through it to turn it
  // into a button.
  parts.dialog->Black = AddImage(*black, "", {0, 0, 0, Dialog::kBlackAlpha});
  return parts;
}

eng::GameObject* BuildBookPage(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* g = scene.CreateObject("BookPage", parent);
  eng::RectTransform::Of(*g).SetStretch();
  auto* page = g->AddComponent<BookPage>();
  eng::Transform& t = g->transform();
  // Both page nodes have no size and sit at the centre of the spread, so anything put under either
  // one is placed from the fold, not from the middle of its half.
  page->LeftPage = &Node(scene, t, "LeftPage", {0, 0}, {0, 0})->transform();
  page->RightPage = &Node(scene, t, "RightPage", {0, 0}, {0, 0})->transform();
  page->leftPageTile = Ink(scene, t, "leftPageTile", {-kHalfX, kTitleY}, {360, 50}, kTitleFontSize);
  page->rightPageTile = Ink(scene, t, "rightPageTile", {kHalfX, kTitleY}, {360, 50}, kTitleFontSize);
  page->leftPageNumber = Ink(scene, t, "leftPageNumber", {-kHalfX, kPageNumberY}, {80, 32}, 22, kInkFaded);
  page->rightPageNumber = Ink(scene, t, "rightPageNumber", {kHalfX, kPageNumberY}, {80, 32}, 22, kInkFaded);
  return g;
}

// Builds one line of the book's list and hands its parts to the BookIngredient on the same object.
// The glow is made before the labels so that it comes first among the children, behind the
// writing.
eng::GameObject* BuildBookLine(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* g = scene.CreateObject("BookIngredient", parent);
  eng::RectTransform& rect = eng::RectTransform::Of(*g);
  rect.SetFixed({0.5f, 0.5f}, {0, 0}, kLineSize);
  // With the pivot on the left edge, a line set at x stretches from x to x + 330, so lines given
  // the same x start flush whatever their width.
  rect.SetPivot({0, 0.5f});
  auto* line = g->AddComponent<BookIngredient>();
  eng::Transform& t = g->transform();
  eng::GameObject* glow = scene.CreateObject("Glow", &t);
  eng::RectTransform::Of(*glow).SetStretch({-10, -4}, {10, 4});
  AddImage(*glow, "book_line_glow")->raycastTarget = false;
  line->Glow = glow->AddComponent<eng::CanvasGroup>();
  // The glow is hidden by its opacity and stays active, unlike the eye below, which is switched
  // off as an object. Code that shows them has to treat the two differently.
  line->Glow->SetAlpha(0);
  // Hooks a label to the middle of the line's left edge. The pivot is its centre, so `x` is the
  // middle of the label: the name at 125, 230 wide, covers 10..240, and the amount at 292, 76
  // wide, covers 254..330, ending exactly at the line's right edge.
  auto place = [](eng::Text* text, float x, float width, eng::TextAnchor align) {
    eng::RectTransform& r = eng::RectTransform::Of(text->gameObject());
    r.SetFixed({0, 0.5f}, {x, 0}, {width, kLineSize.y});
    r.SetPivot({0.5f, 0.5f});
    text->SetAlignment(align);
    return text;
  };
  line->labelName =
      place(Ink(scene, t, "labelName", {0, 0}, {0, 0}, kLineFontSize), 125, 230, eng::TextAnchor::MiddleLeft);
  // A long name shrinks from 26 down to 16 at the least instead of running into the amount, which
  // starts 14 further right.
  line->labelName->SetAutoSizeMin(16);
  line->labelName->SetAutoSizeMax(kLineFontSize);
  line->labelName->SetAutoSize(true);
  line->labelQtde =
      place(Ink(scene, t, "labelQtde", {0, 0}, {0, 0}, kLineFontSize), 292, 76, eng::TextAnchor::MiddleRight);
  eng::GameObject* eye = scene.CreateObject("GlowEye", &t);
  // Centred 16 left of the line's edge and 30 wide, the eye covers -31..-1 and so stands outside
  // the line, clear of the name.
  eng::RectTransform::Of(*eye).SetFixed({0, 0.5f}, {-16, 0}, {30, 30});
  eng::RectTransform::Of(*eye).SetPivot({0.5f, 0.5f});
  AddImage(*eye, "book_eye")->raycastTarget = false;
  eye->SetActive(false);
  line->GlowEye = eye;
  return g;
}

// Fills in map.formBook and map.MapBook. The button actions hold `map` by reference and `book` as
// a bare pointer, so both must live as long as the buttons do; the Book sits under the same frame
// as its buttons.
void BuildBook(eng::Scene& scene, eng::Transform& layer, Map& map) {
  DialogParts parts = MakeDialog(scene, layer, "formBook");
  map.formBook = parts.dialog;
  eng::Transform& root = parts.root->transform();
  eng::GameObject* frame = Node(scene, root, "BookFrame", {0, 0}, kBookSize);
  AddImage(*frame, "book_open");
  // Made before the buttons and as large as the frame, so the Book's content comes before them
  // among the children and the buttons stay on top.
  eng::GameObject* bookObject = Node(scene, frame->transform(), "Book", {0, 0}, kBookSize);
  auto* book = bookObject->AddComponent<Book>();
  map.MapBook = book;
  eng::Transform& f = frame->transform();
  eng::Button* left = MenuButton(
      scene, f, "btLeft", {-340, -262}, kTurnSize, "book_turn_left", "", [book] { book->PageMinus1(); },
      "Book.PageMinus1");
  eng::Button* right = MenuButton(
      scene, f, "btRight", {340, -262}, kTurnSize, "book_turn_right", "", [book] { book->PagePlus1(); },
      "Book.PagePlus1");
  book->btLeft = &left->gameObject();
  book->btRight = &right->gameObject();
  // The centre is at (426, 286), so the 64-wide button sticks out 8 past the book's corner at
  // (450, 310).
  eng::Button* close = MenuButton(
      scene, f, "btCloseBook", {kBookSize.x / 2 - 24, kBookSize.y / 2 - 24}, kCloseSize, "HudAtlas/icon_close", "",
      [&map] { map.CloseBook(); }, "Map.CloseBook");
  // The escape route is the same button a click uses, so leaving the book goes through
  // Map.CloseBook and not straight to Dialog.CloseDialog, as it does in formMenu.
  parts.dialog->EscapeButton = close;
  parts.root->SetActive(false);
}

// The Dialog and the formMapHelp share one root, and both the map and its script get the same
// formMapHelp pointer.
void BuildHelp(eng::Scene& scene, eng::Transform& layer, Map& map, MapDialogs& script) {
  DialogParts parts = MakeDialog(scene, layer, "formMapHelp");
  auto* help = parts.root->AddComponent<formMapHelp>();
  map.formMapHelp = help;
  script.formMapHelp = help;
  eng::GameObject& black = parts.dialog->Black->gameObject();
  // The whole backdrop acts as a close button, using the image MakeDialog gave it to catch the
  // pointer. Without the None transition the button's states could tint the dimming.
  auto* backdrop = black.AddComponent<eng::Button>();
  backdrop->transition = eng::Selectable::Transition::None;
  backdrop->onClick.AddPersistentListener([help] { help->Close(); }, "formMapHelp.Close");
  help->Black = backdrop;
  eng::GameObject* bubble = scene.CreateObject("Bubble", &parts.root->transform());
  // Measured from the bottom left corner, the bubble covers 150..710 across and 245..415 up, above
  // and to the right of the book button, which ends at 146 and 140.
  eng::RectTransform::Of(*bubble).SetFixed({0, 0}, {430, 330}, kBubbleSize);
  AddImage(*bubble, "HudAtlas/bubble");
  help->label = MenuText(scene, bubble->transform(), "label", {0, 4}, kBubbleSize - eng::Vec2{60, 40}, "",
                         style::kBodyFont, 24, kInk);
  parts.root->SetActive(false);
}

void BuildMenu(eng::Scene& scene, eng::Transform& layer, Map& map) {
  DialogParts parts = MakeDialog(scene, layer, "formMenu");
  map.formMenu = parts.dialog;
  eng::GameObject* frame = Node(scene, parts.root->transform(), "Frame", {0, 0}, kMenuFrame);
  AddImage(*frame, "HudAtlas/panel")->SetType(eng::Image::Type::Sliced);
  eng::Transform& f = frame->transform();
  MenuText(scene, f, "labelTitle", {0, 160}, {400, 56}, "menu", style::kDisplayFont, 40, kGold);
  // The three buttons stand 76 apart and are 64 high, leaving gaps of 12; the close button at -160
  // is set off by a gap of 20.
  MenuButton(
      scene, f, "btOptions", {0, 76}, kMenuButton, "HudAtlas/button_teal", "options", [&map] { map.Options(); },
      "Map.Options");
  MenuButton(
      scene, f, "btMainMenu", {0, 0}, kMenuButton, "HudAtlas/button_purple", "back", [&map] { map.Back(); },
      "Map.Back");
  MenuButton(
      scene, f, "btQuit", {0, -76}, kMenuButton, "HudAtlas/button_red", "quit", [&map] { map.MapQuit(); },
      "Map.MapQuit");
  // `parts` ends with this function, so the close action captures a copy of the pointer instead of
  // a reference to it.
  Dialog* dialog = parts.dialog;
  parts.dialog->EscapeButton = MenuButton(
      scene, f, "btClose", {0, -160}, kMenuButton, "HudAtlas/button_grey", "close", [dialog] { dialog->CloseDialog(); },
      "Dialog.CloseDialog");
  parts.root->SetActive(false);
}

// Makes a full-size layer of the reward frame with its own CanvasGroup, so that frameReward can
// set the opacity of everything in it at once.
eng::CanvasGroup* Part(eng::Scene& scene, eng::Transform& parent, const char* name) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetStretch();
  return g->AddComponent<eng::CanvasGroup>();
}

// The reward frame is no Dialog: frameReward sits on the root itself and gets its own backdrop,
// which starts fully clear instead of at Dialog::kBlackAlpha. It has no EscapeButton either.
void BuildReward(eng::Scene& scene, eng::Transform& layer, Map& map) {
  eng::GameObject* root = scene.CreateObject("frameReward", &layer);
  eng::RectTransform::Of(*root).SetStretch();
  auto* reward = root->AddComponent<frameReward>();
  map.frameReward = reward;
  eng::GameObject* black = scene.CreateObject("Black", &root->transform());
  eng::RectTransform::Of(*black).SetStretch();
  reward->Black = AddImage(*black, "", {0, 0, 0, 0});
  eng::GameObject* frame = Node(scene, root->transform(), "Frame", {0, 0}, kRewardFrame);
  eng::Transform& f = frame->transform();
  reward->CoisasASumir = Part(scene, f, "CoisasASumir");
  eng::Transform& parts = reward->CoisasASumir->transform();
  eng::GameObject* panel = scene.CreateObject("Panel", &parts);
  eng::RectTransform::Of(*panel).SetStretch();
  AddImage(*panel, "HudAtlas/panel")->SetType(eng::Image::Type::Sliced);
  MenuText(scene, parts, "labelTitle", {0, 170}, {480, 56}, "reward_title", style::kDisplayFont, 40, kGold);
  MenuButton(
      scene, parts, "btClose", {kRewardFrame.x / 2 - 30, kRewardFrame.y / 2 - 30}, kCloseSize, "HudAtlas/icon_close",
      "", [reward] { reward->Close(); }, "frameReward.Close");

  // PreReward and PosReward cover the same area, and their buttons overlap (-152..-88 and
  // -172..-108 in height), so the two stages are meant to be seen one at a time.
  reward->PreReward = Part(scene, f, "PreReward");
  eng::Transform& pre = reward->PreReward->transform();
  MenuText(scene, pre, "labelInvite", {0, 40}, {480, 120}, "reward_text", style::kBodyFont, 26);
  MenuButton(
      scene, pre, "btWatch", {0, -120}, kMenuButton, "HudAtlas/button_green", "reward_watch",
      [reward] { reward->WatchNow(); }, "frameReward.WatchNow");

  reward->PosReward = Part(scene, f, "PosReward");
  eng::Transform& pos = reward->PosReward->transform();
  reward->Reward1 = Part(scene, pos, "Reward1");
  eng::GameObject* coin = Node(scene, reward->Reward1->transform(), "Coin", {-90, 40}, {96, 96});
  AddImage(*coin, "HudAtlas/coin");
  // This line needs the amount put into it, so the label is made first and then given the
  // formatted text, once, while the scene is built.
  MenuText(scene, reward->Reward1->transform(), "labelGold", {-90, -30}, {200, 40}, "", style::kDisplayFont, 30, kGold)
      ->SetText(scene.engine().localization().Format("reward_gold", frameReward::kGold));
  reward->Reward2 = Part(scene, pos, "Reward2");
  eng::GameObject* booster = Node(scene, reward->Reward2->transform(), "RewardBooster", {90, 40}, {96, 96});
  reward->RewardBooster = AddImage(*booster, "");
  MenuText(scene, reward->Reward2->transform(), "labelBooster", {90, -30}, {200, 40}, "reward_booster",
           style::kDisplayFont, 30, kGold);
  MenuButton(
      scene, pos, "btCollect", {0, -140}, kMenuButton, "HudAtlas/button_green", "reward_collect",
      [reward] { reward->CollectRewards(); }, "frameReward.CollectRewards");
  root->SetActive(false);
}

}  // namespace

// Expects `map` and `script` to exist already, since the builders store pointers in them. `layer`
// is the canvas, so the book, menu and reward come after the whole map object.
void BuildMapDialogs(eng::Scene& scene, eng::Transform& layer, Map& map, MapDialogs& script) {
  // The help bubble shares the map's layer with the book button, which the
  // book hint brings in front of the bubble's backdrop.
  BuildHelp(scene, map.transform(), map, script);
  BuildBook(scene, layer, map);
  BuildMenu(scene, layer, map);
  BuildReward(scene, layer, map);
}

// Only hands over the builders; a page or a line is made when the registry calls one with a scene
// and a parent.
void RegisterMapPrefabs(eng::PrefabRegistry& prefabs) {
  prefabs.Register(BookPage::kPrefab, BuildBookPage);
  prefabs.Register(BookIngredient::kPrefab, BuildBookLine);
}

}  // namespace game
