/*
 * Assembles the level's whole interface in code: the HUD canvas with its corner panels, the round
 * message, the dialogs canvas and a third canvas for hints. Parts are built from the top left
 * onwards, and the ones Level works with are stored in its fields as they appear. Clicks go back
 * to Level's methods. The order matters near the end: the hints need the score bar and stock
 * counter, and the booster bar copies Level's panels, so both come after them.
 */
#include "scenes/LevelHud.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/BoardTasks.h"
#include "play/BoardTasksHighlight.h"
#include "play/Level.h"
#include "play/LevelHelp.h"
#include "play/ScoreCombo.h"
#include "play/formMenu.h"
#include "scenes/LevelBoosterBar.h"
#include "scenes/LevelHelpBubble.h"
#include "scenes/LevelHudParts.h"
#include "scenes/LevelResultDialogs.h"
#include "scenes/LevelTaskBoard.h"
#include "scenes/LocalizedLabel.h"
#include "scenes/Widgets.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "ui/Dialog.h"
#include "ui/formError.h"

namespace game {
namespace {

using namespace hud;

constexpr int kDialogCanvasOrder = 50;
// The hint's dimming sits over the HUD and under the cards a hint lifts.
constexpr int kHelpCanvasOrder = Card::kFrontLayerOrder - 10;
// Used both for the stars' size and to centre them on their share of the bar.
constexpr float kStarSize = 30;
constexpr float kEndTurnGap = 12;
constexpr float kEndTurnBottom = 29;

// Builds the score and combo bars under the top panel and fills one ScoreCombo component, which
// sits on the score bar's object. That is why combo->transform() is the score bar itself, as the
// hints later rely on.
ScoreCombo* BuildScoreCombo(eng::Scene& scene, eng::Transform& hudUp, Level& level) {
  // The score bar: 160 x 34 with its fill growing from the left and the three stars on it; the
  // score itself sits above the bar, where the star thresholds take its place on hover.
  eng::Image* bar = Sliced(scene, hudUp, "ScoreBar", "bar_bg", {0.5f, 1}, {0, -40}, {164, 38}, true);
  auto* combo = bar->gameObject().AddComponent<ScoreCombo>();
  eng::Transform& b = bar->transform();
  // Starts with no width, which is a score of zero. Being anchored at the left, 2 units inside the
  // frame, it grows to the right as it is widened.
  eng::Image* fill = Sliced(scene, b, "ScoreFill", "bar_fill", {0, 0.5f}, {2, 0}, {0, ScoreCombo::kScoreBarHeight});
  combo->ScoreFill = &eng::RectTransform::Of(fill->gameObject());
  combo->ScoreLabel = Label(scene, b, "ScoreLabel", {0.5f, 1}, {0, 34}, {160, 30}, 30, kTitleFont, eng::Color::White());
  combo->ScoreLabel->SetText("0");
  // Level gets the label's transform, not the bar's, as the place of the score.
  level.ScoreCounter = &combo->ScoreLabel->transform();
  eng::Image* stars[3];
  eng::GameObject* children[3];
  eng::Text* thresholds[3];
  // The stars' places as shares of the bar's full width.
  const float shares[] = {0.28f, 0.6f, 0.92f};
  static const char* kStarNames[] = {"Star1", "Star2", "Star3"};
  static const char* kLabelNames[] = {"ScoreLabel1Star", "ScoreLabel2Star", "ScoreLabel3Star"};
  for (int i = 0; i < 3; ++i) {
    // The lower left corner that puts the star's centre on its share. With a bar of 160, the first
    // is at 2 + 0.28 * 160 - 15 = 31.8; the height is (38 - 30) / 2 = 4.
    const eng::Vec2 at{2 + shares[i] * ScoreCombo::kScoreBarWidth - kStarSize / 2, (38 - kStarSize) / 2};
    stars[i] = Picture(scene, b, kStarNames[i], "skull_star.disable", {0, 0}, at, {kStarSize, kStarSize});
    // Centred on the small star: (30 - 70) / 2 = -20 both ways. It is a child, so it moves along
    // with the star.
    children[i] =
        &Picture(scene, stars[i]->transform(), "BigStar", "skull_star_big", {0, 0}, {-20, -20}, {70, 70})->gameObject();
    // The label is 70 wide over a star of 30, so starting 20 further left puts both on one centre.
    thresholds[i] = Label(scene, b, kLabelNames[i], {0, 0}, {at.x - 20, 45}, {70, 24}, 18, style::kBodyFont, kGold);
  }
  combo->Star1 = stars[0];
  combo->Star2 = stars[1];
  combo->Star3 = stars[2];
  combo->Star1Child = children[0];
  combo->Star2Child = children[1];
  combo->Star3Child = children[2];
  combo->ScoreLabel1Star = thresholds[0];
  combo->ScoreLabel2Star = thresholds[1];
  combo->ScoreLabel3Star = thresholds[2];

  // The combo bar: 205 units for 25 plays, with its glowing copy and the best-combo mark.
  eng::Image* comboBar = Sliced(scene, hudUp, "ComboBar", "bar_bg", {0.5f, 1}, {0, -84}, {209, 18});
  eng::Transform& c = comboBar->transform();
  eng::Image* comboFill = Sliced(scene, c, "ComboFill", "bar_fill_green", {0, 0.5f}, {2, 0}, {0, 14});
  // Lies exactly over the first fill and also starts without width.
  eng::Image* comboAdd = Sliced(scene, c, "ComboFillAdd", "bar_fill_green", {0, 0.5f}, {2, 0}, {0, 14});
  eng::Image* comboMax = Picture(scene, c, "ComboMax", "white", {0, 0.5f}, {0, 0}, {4, 18});
  comboMax->SetColor(kGold);
  combo->ComboFill = &eng::RectTransform::Of(comboFill->gameObject());
  combo->ComboFillAdd = &eng::RectTransform::Of(comboAdd->gameObject());
  combo->ComboMax = &eng::RectTransform::Of(comboMax->gameObject());
  combo->ComboLabel = Label(scene, c, "ComboLabel", {1, 0.5f}, {40, 0}, {36, 24}, 22, kTitleFont, kGold);
  combo->ComboLabel->SetText("0");
  Label(scene, c, "ComboCaption", {0, 0.5f}, {-76, 0}, {74, 24}, 18, style::kBodyFont, kPaper)->SetText("combo");
  return combo;
}

}  // namespace

// Builds the HUD and the dialogs, fills Level's fields and returns the task board, which may be
// null. The buttons' listeners keep a reference to `level`, so it must live at least as long as
// they do.
BoardTasks* BuildLevelHud(eng::Scene& scene, CardBoard& board, Level& level, HintDialog* hint, TablePlayerData& player,
                          RewardedAds* ads) {
  eng::GameObject* hudObject = scene.CreateObject("Hud");
  auto* hud = hudObject->AddComponent<eng::Canvas>();
  hud->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
  hud->sortingLayer = eng::SortingLayers::kCanvasMain;
  eng::Transform& h = hudObject->transform();

  // Top left: the gold counter.
  eng::Image* upLeft = Sliced(scene, h, "hud_upleft", "panel", {0, 1}, {12, -12}, {190, 56});
  level.hud_upleft = &upLeft->transform();
  // The coin, not the panel, is what Level knows as the gold counter.
  level.GoldCounter =
      &Picture(scene, upLeft->transform(), "GoldCoin", "coin", {0, 0.5f}, {12, 0}, {40, 40})->transform();
  level.labelGold = Label(scene, upLeft->transform(), "labelGold", {0, 0.5f}, {60, 0}, {120, 40}, 30, kTitleFont, kGold,
                          eng::TextAnchor::MiddleLeft);

  // Under it: the task board.
  BoardTasks* tasks = BuildTaskBoard(scene, h, hint);

  // Top centre: level and round, the score and combo bars.
  eng::GameObject* up = Node(scene, h, "hud_up", {0.5f, 1}, {0, -kHudTopOffset}, {460, kHudTopHeight});
  level.hud_up = &up->transform();
  Sliced(scene, up->transform(), "frame", "panel", {0.5f, 0.5f}, {0, 0}, {460, kHudTopHeight});
  level.labelLevel = Label(scene, up->transform(), "labelLevel", {0, 1}, {18, -6}, {200, 30}, 26, kTitleFont, kPaper,
                           eng::TextAnchor::MiddleLeft);
  level.labelRound = Label(scene, up->transform(), "labelRound", {1, 1}, {-18, -6}, {200, 30}, 26, kTitleFont, kPaper,
                           eng::TextAnchor::MiddleRight);
  ScoreCombo* combo = BuildScoreCombo(scene, up->transform(), level);

  // Top right: the pause button.
  eng::GameObject* upRight = Node(scene, h, "hud_upright", {1, 1}, {-12, -12}, {64, 64});
  level.hud_upright = &upRight->transform();
  eng::Button* pause =
      MakeButton(scene, upRight->transform(), "btMenu", "button_round_purple", "", {0.5f, 0.5f}, {0, 0}, {64, 64});
  Picture(scene, pause->transform(), "icon", "icon_pause", {0.5f, 0.5f}, {0, 0}, {36, 36});
  pause->onClick.AddPersistentListener([&level] { level.Menu(); }, "Level.Menu");

  // Bottom left: a panel that slides with the others (nothing sits in it in this layout).
  eng::GameObject* lowerLeft = Node(scene, h, "hud_lowerleft", {0, 0}, {12, 150}, {64, 64});
  level.hud_lowerleft = &lowerLeft->transform();

  // Bottom: the stock counter over the stock and the end-turn button; the panel
  // spans the canvas so its children sit at the table's own coordinates.
  eng::GameObject* lower = scene.CreateObject("hud_lower", &h);
  eng::RectTransform::Of(*lower).SetStretch();
  level.hud_lower = &lower->transform();
  // Serves three users: it carries the card count, Level gets it as an object to show or hide, and
  // the hints get its transform.
  eng::Image* badge = Picture(scene, lower->transform(), "StockCounter", "badge_count", {0.5f, 0.5f}, kStockCounterAt,
                              {kStockCounterSize, kStockCounterSize});
  level.TotalCardsDeckHolder = &badge->gameObject();
  level.TotalCardsDeck = Label(scene, badge->transform(), "TotalCardsDeck", {0.5f, 0.5f}, {0, 0},
                               {kStockCounterSize, kStockCounterSize}, 24, kTitleFont, eng::Color::White());

  // Left of the booster bar, level with it.
  eng::Button* endTurn = MakeButton(scene, h, "btEndTurn", "button_red", "End turn", {1, 0},
                                    {-kBoosterBarReach - kEndTurnGap, kEndTurnBottom}, {170, 56});
  // Level is given the button's group, not the button, so it acts on plate and caption together.
  level.btEndTurn = endTurn->gameObject().AddComponent<eng::CanvasGroup>();
  endTurn->onClick.AddPersistentListener([&level] { level.EndTurn(); }, "Level.EndTurn");

  // The round-start message in the middle of the table.
  eng::GameObject* banner = scene.CreateObject("labelRoundStart");
  // A text in the world, not a child of the HUD canvas, so the HUD's panels sliding away do not
  // move it.
  banner->transform().SetLocalPosition({0, 40, -60});
  auto* bannerText = banner->AddComponent<eng::WorldText>();
  bannerText->SetFont(kTitleFont);
  bannerText->SetFontSize(84);
  bannerText->SetColor(kGold);
  bannerText->sortingLayer = eng::SortingLayers::kUI;
  banner->SetActive(false);
  level.labelRoundStart = bannerText;

  // The dialogs draw over everything.
  eng::GameObject* dialogsObject = scene.CreateObject("Dialogs");
  auto* dialogs = dialogsObject->AddComponent<eng::Canvas>();
  dialogs->sortingOrder = kDialogCanvasOrder;
  eng::Transform& d = dialogsObject->transform();

  // DialogFrame points this at the new dialog's inner box. It is used again for the error dialog
  // below, so the menu's children must be finished before that call.
  eng::Transform* box = nullptr;
  eng::GameObject* menuObject = DialogFrame(scene, d, "formMenu", {360, 430}, box);
  auto* menu = menuObject->AddComponent<formMenu>();
  Localize(Label(scene, *box, "labelTitle", {0.5f, 1}, {0, -20}, {300, 50}, 40), "paused");
  // Rows are 70 apart and buttons 56 high, which leaves 14 between them. The last ends at 370 + 56
  // = 426 in a frame of 430, so another row needs a taller frame.
  const float rows[] = {-90, -160, -230, -300, -370};
  menu->btResume = MakeButton(scene, *box, "btResume", "button_green", "Resume", {0.5f, 1}, {0, rows[0]}, {240, 56});
  Localize(menu->btResume->gameObject().GetComponentInChildren<eng::Text>(), "resume");
  menu->btRestart =
      MakeButton(scene, *box, "btRestart", "button_orange", "Restart", {0.5f, 1}, {0, rows[1]}, {240, 56});
  Localize(menu->btRestart->gameObject().GetComponentInChildren<eng::Text>(), "restart");
  menu->btOptions = MakeButton(scene, *box, "btOptions", "button_teal", "Options", {0.5f, 1}, {0, rows[2]}, {240, 56});
  Localize(menu->btOptions->gameObject().GetComponentInChildren<eng::Text>(), "options");
  menu->btMap = MakeButton(scene, *box, "btMap", "button_purple", "Map", {0.5f, 1}, {0, rows[3]}, {240, 56});
  Localize(menu->btMap->gameObject().GetComponentInChildren<eng::Text>(), "map");
  menu->btMainMenu =
      MakeButton(scene, *box, "btMainMenu", "button_grey", "Main menu", {0.5f, 1}, {0, rows[4]}, {240, 56});
  Localize(menu->btMainMenu->gameObject().GetComponentInChildren<eng::Text>(), "mainmenu");
  // Takes no arguments, so the five button fields are filled before it is called.
  menu->WireButtons();
  menuObject->SetActive(false);
  level.formMenu = menu;

  BuildResultDialogs(scene, d, level);

  // The error box has one button, and Return and Escape act as it too, so all three lead to
  // Level::LeaveUnplayable.
  eng::GameObject* errorObject = DialogFrame(scene, d, "formError", {460, 240}, box);
  errorObject->AddComponent<Dialog>();
  auto* error = errorObject->AddComponent<formError>();
  error->message = Label(scene, *box, "message", {0.5f, 1}, {0, -30}, {420, 110}, 26, style::kBodyFont);
  eng::Button* back = MakeButton(scene, *box, "btOk", "button_green", "OK", {0.5f, 0}, {0, 24}, {200, 56});
  back->onClick.AddListener([&level] { level.LeaveUnplayable(); });
  errorObject->GetComponent<Dialog>()->OkButton = back;
  errorObject->GetComponent<Dialog>()->EscapeButton = back;
  errorObject->SetActive(false);
  level.dialogError = error;

  // The hints get a canvas apart from the other dialogs because their dimming must lie below the
  // lifted cards, while the dialogs lie above.
  eng::GameObject* helpCanvasObject = scene.CreateObject("HelpCanvas");
  auto* helpCanvas = helpCanvasObject->AddComponent<eng::Canvas>();
  helpCanvas->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
  helpCanvas->sortingLayer = eng::SortingLayers::kCanvasMain;
  helpCanvas->sortingOrder = kHelpCanvasOrder;
  LevelHelp* help =
      BuildHelpBubble(scene, helpCanvasObject->transform(), board, combo->transform(), badge->transform());
  // A level without a task board leaves help->TaskBoard unset; the rest of the hints are built the
  // same.
  if (tasks) {
    auto* highlight = tasks->gameObject().AddComponent<BoardTasksHighlight>();
    highlight->Tasks = tasks;
    // The toggle is looked up by name, so renaming "btTasks" in the task board breaks this link
    // without an error: Toggler is then null.
    eng::Transform* toggle = tasks->transform().Find("btTasks");
    highlight->Toggler = toggle ? toggle->gameObject().GetComponent<eng::Button>() : nullptr;
    help->TaskBoard = highlight;
  }
  // Comes after hud_upleft, hud_up, hud_upright, hud_lowerleft and hud_lower are set, since the
  // bar copies these pointers at once. Being late also puts its prompt over the rest of the HUD.
  BuildBoosterBar(scene, h, d, level, player, ads);
  level.CardBoard = &board;
  return tasks;
}

}  // namespace game
