#include "table/TableLayout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/LevelTest.h"
#include "play/formLevelCompleted.h"
#include "play/formLevelFailed.h"

namespace test {
namespace {

constexpr eng::Vec2 kAspects[] = {{1024, 768}, {1366, 768}, {2520, 1080}};
constexpr eng::Vec2 kCard{96, 132};
// Seconds from a cleared last round to its result dialog, at most.
constexpr double kLongestEnd = 30;

// The level numbers shipped in data/Levels.
std::vector<int> ShippedLevels() {
  std::vector<int> levels;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MARIGOLD_SHIPPED_DATA) / "Levels"))
    if (entry.path().extension() == ".cfg") levels.push_back(std::stoi(entry.path().stem().string()));
  std::sort(levels.begin(), levels.end());
  return levels;
}

class TableLayoutTest : public LevelTest {
 protected:
  eng::Camera& camera() { return *driver.engine().mainCamera(); }
  // The view's world rectangle, low and high corners.
  void View(eng::Vec2& low, eng::Vec2& high) {
    const eng::Vec2 view = camera().viewSize();
    const eng::Vec3 at = camera().transform().position();
    low = {at.x - view.x / 2, at.y - view.y / 2};
    high = {at.x + view.x / 2, at.y + view.y / 2};
  }
  // Every table card lies whole inside the view (its corners, as turned and scaled).
  void ExpectCardsInsideView(const std::string& where) {
    eng::Vec2 low, high;
    View(low, high);
    for (const game::Card* c : board().Mesa) {
      const eng::Transform& t = c->transform();
      for (eng::Vec3 corner : {eng::Vec3(-kCard.x / 2, -kCard.y / 2, 0), eng::Vec3(kCard.x / 2, kCard.y / 2, 0),
                               eng::Vec3(-kCard.x / 2, kCard.y / 2, 0), eng::Vec3(kCard.x / 2, -kCard.y / 2, 0)}) {
        const eng::Vec3 p = t.TransformPoint(corner);
        EXPECT_TRUE(p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y)
            << where << ": " << c->FaceName() << " reaches " << p.x << "," << p.y;
      }
    }
  }
};

// Every round of every shipped level, dealt at 4:3, 16:9 and 21:9 with the
// real HUD: no card under the HUD or out of the view, the stock whole on
// screen, the background over the whole view.
TEST_F(TableLayoutTest, EveryShippedLevelFitsTheFreePlayAreaAtEveryAspect) {
  UseShippedData();
  const std::vector<int> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  for (eng::Vec2 screen : kAspects) {
    driver.engine().SetScreenSize(screen);
    for (int number : levels) {
      Open(number);
      for (int round = 1;; ++round) {
        const std::string where = "level " + std::to_string(number) + " round " + std::to_string(round) + " at " +
                                  std::to_string(static_cast<int>(screen.x)) + "x" +
                                  std::to_string(static_cast<int>(screen.y));
        EXPECT_EQ(driver.Probe("table.blocked"), "") << where;
        ExpectCardsInsideView(where);
        eng::Vec2 low, high;
        View(low, high);
        const float stockLeft = board().Deck.front()->transform().position().x - kCard.x / 2;
        EXPECT_GE(stockLeft, low.x) << where << ": the stock is cut";
        const eng::Vec2 cover = board().BackgroundObject->GetComponent<eng::SpriteRenderer>()->size();
        EXPECT_TRUE(cover.x >= high.x - low.x && cover.y >= high.y - low.y) << where << ": bare strips";

        const std::string letter = board().SubLevel;
        ClearTable();
        // The next round, or the end: completed, or failed on a missed objective.
        // A completion first shows the level's found item, flies every stock card
        // left to the score one after another and waits for the coins of the
        // stars they cross.
        ASSERT_GE(SecondsUntil(
                      [&] {
                        return board().SubLevel != letter || level().dialogLevelCompleted->Shown > 0 ||
                               level().dialogLevelFailed->Shown > 0;
                      },
                      kLongestEnd),
                  0)
            << where;
        if (board().SubLevel == letter) break;
        WaitForPlay();
      }
    }
  }
}

// The probe names exactly the cards a player could not click: one under the
// top panel, one beyond the view's edge; cards in the open stay out of it.
TEST_F(TableLayoutTest, BlockedNamesCardsUnderTheHudOrOutsideTheView) {
  WriteRound(981, "", Row({3, 5, 7}));
  driver.engine().SetScreenSize({1024, 768});
  Open(981);
  ASSERT_EQ(driver.Probe("table.blocked"), "");
  game::Card* under = board().Mesa[0];
  game::Card* outside = board().Mesa[2];
  under->transform().SetPosition({0, 350, under->transform().position().z});
  outside->transform().SetPosition({540, 0, outside->transform().position().z});
  EXPECT_EQ(driver.Probe("table.blocked"), under->FaceName() + "," + outside->FaceName());

  // A hint's dimming over the whole screen lets the pointer through: it hides no card.
  eng::GameObject* hintCanvas = driver.engine().CreateObject("HintCanvas");
  hintCanvas->AddComponent<eng::Canvas>();
  eng::GameObject* shade = driver.engine().CreateObject("Shade", &hintCanvas->transform());
  eng::RectTransform::Of(*shade).SetStretch();
  auto* dim = shade->AddComponent<eng::Image>();
  dim->SetColor({0, 0, 0, 0.6f});
  dim->raycastTarget = false;
  driver.Run(0.1);
  EXPECT_EQ(driver.Probe("table.blocked"), under->FaceName() + "," + outside->FaceName());
  dim->raycastTarget = true;
  EXPECT_EQ(driver.Probe("table.blocked"),
            under->FaceName() + "," + board().Mesa[1]->FaceName() + "," + outside->FaceName());
}

struct FitCase {
  const char* what;
  std::vector<game::CardSave> cards;
  eng::Vec2 view;
  float scale;
  eng::Vec2 offset;
};

game::CardSave At(float x, float y, float turn = 0) {
  game::CardSave c;
  c.Position = {x, y, 0};
  c.Rotation = {0, 0, turn};
  return c;
}

// Bands of 100 at the top and 50 at the bottom, with the 10-unit margins:
// the play area of a 1024 x 768 view is 1004 wide and 598 tall, centred at y -25.
TEST(TableLayoutFit, ScalesDownNeverUpAndCentresInTheFreeArea) {
  const FitCase cases[] = {
      {"small table: full size, centred", {At(-100, 200), At(100, 300)}, {1024, 768}, 1, {0, -275}},
      {"too wide for 4:3", {At(-550, 0), At(550, 0)}, {1024, 768}, 1004.0f / 1196.0f, {0, -25}},
      {"too tall", {At(0, -300), At(0, 300)}, {1820, 768}, 598.0f / 732.0f, {0, -25}},
      {"a quarter turn counts the card's height across",
       {At(-450, 0, 90), At(450, 0, 90)},
       {1024, 768},
       1004.0f / 1032.0f,
       {0, -25}},
  };
  game::TableLayout layout;
  layout.cardSize = kCard;
  layout.topBand = 100;
  layout.bottomBand = 50;
  for (const FitCase& c : cases) {
    game::CardBoardSave round;
    round.Mesa = c.cards;
    const game::TableLayout::Fit fit = layout.FitFor(round, c.view, {0, 0});
    EXPECT_NEAR(fit.scale, c.scale, 1e-4) << c.what;
    EXPECT_NEAR(fit.offset.x, c.offset.x, 1e-3) << c.what;
    EXPECT_NEAR(fit.offset.y, c.offset.y, 1e-3) << c.what;
  }
}

// On a table scaled down to fit, a played card lands on the waste pile at the
// waste pile's size, not the table's.
TEST_F(TableLayoutTest, APlayedCardTakesTheWastePilesSize) {
  WriteRound(982, "", Row({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2}));
  driver.engine().SetScreenSize({1024, 768});
  Open(982);
  const float tableScale = board().MesaObject->transform().localScale().x;
  ASSERT_LT(tableScale, 0.95f) << "a twelve-card row is wider than a 4:3 view";
  EXPECT_NEAR(board().Mesa[0]->transform().lossyScale().x, tableScale, 1e-4);
  PlayNumber(7);
  driver.Run(1);
  const game::Card* played = board().CartaDeckVirado();
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->Info.CardNumber, 7);
  EXPECT_NEAR(played->transform().lossyScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace test
