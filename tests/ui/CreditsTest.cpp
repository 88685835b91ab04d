/*
 * Opens the credits scene and follows it over time: first the version label, the logo fade and the
 * roll, then the scene changes that end it. The scene-change tests record the scene name after
 * every frame, so a short stop in the loading scene is seen as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/CreditsScene.h"
#include "ui/Credits.h"
#include "ui/MainMenuFixture.h"

namespace game::test {
namespace {

class CreditsTest : public MainMenuFixture {
 protected:
  // The returned component belongs to the credits scene, so the tests read CreditsTime from it
  // before the scene can change.
  Credits& OpenCredits() {
    Main& root = StartFree();
    root.SaveData.playerList.emplace_back("Ana");
    EXPECT_TRUE(driver.Load("credits"));
    driver.RunFrames(1);
    return *driver.Find("Credits")->GetComponent<Credits>();
  }
  // The scenes shown, one entry per change, over `seconds`.
  std::vector<std::string> ScenesOver(double seconds) {
    // Starting with the current scene keeps the list from being empty, which back() below needs.
    std::vector<std::string> seen{driver.Probe("scene")};
    const double end = Now() + seconds;
    while (Now() < end) {
      driver.RunFrames(1);
      const std::string now = driver.Probe("scene");
      if (now != seen.back()) seen.push_back(now);
    }
    return seen;
  }
};

TEST_F(CreditsTest, ShowsTheVersionFadesTheLogoAndRollsToTheTop) {
  Credits& credits = OpenCredits();
  EXPECT_EQ(credits.LabelVersion->text(), "Version " + MainBase::Version());
  EXPECT_LT(credits.LogoGroup->alpha(), 0.1f);
  const float startY = credits.Scroll->anchoredPosition().y;
  driver.Run(1.9);
  EXPECT_FLOAT_EQ(credits.Scroll->anchoredPosition().y, startY) << "the roll waits 2 s";
  EXPECT_GT(credits.LogoGroup->alpha(), 0.99f);
  // With the 1.9 s above, the 0.1 s completes the 2 s wait. Half of CreditsTime at constant speed
  // then leaves the roll midway between its start and MaxY.
  driver.Run(0.1 + credits.CreditsTime / 2.0);
  EXPECT_NEAR(credits.Scroll->anchoredPosition().y, (startY + credits.MaxY) / 2, 30) << "constant speed";
  EXPECT_NE(CreditsText().find("CC BY 3.0"), std::string::npos);
}

TEST_F(CreditsTest, ATapEndsTheCreditsWithExactlyOneSceneChange) {
  Credits& credits = OpenCredits();
  driver.Run(1);
  driver.input().ClickAt({100, 100});
  // Keeps watching past the moment the roll would have ended by itself, so a second scene change
  // after the tap would show up in the list.
  const std::vector<std::string> seen = ScenesOver(credits.CreditsTime + 6.0);
  EXPECT_EQ(seen, (std::vector<std::string>{"credits", "loading", "mainmenu"}));
}

TEST_F(CreditsTest, AfterTheEndingTheCreditsGoBackWhereTheyWereAskedFrom) {
  Credits& credits = OpenCredits();
  LoadingScreen::NeedBackTo = "map";
  const std::vector<std::string> seen = ScenesOver(credits.CreditsTime + 12.0);
  EXPECT_EQ(seen, (std::vector<std::string>{"credits", "loading", "map"}));
  // The return scene is used once and then cleared; with it empty, the credits lead to the main
  // menu, as in the test above.
  EXPECT_EQ(LoadingScreen::NeedBackTo, "");
}

}  // namespace
}  // namespace game::test
