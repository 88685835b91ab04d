#include <gtest/gtest.h>

#include "app/ComposeGame.h"
#include "app/HeadlessPlatform.h"
#include "core/Main.h"
#include "engine/util/SeamCatalog.h"
#include "scenes/LevelScene.h"
#include "support/TestDriver.h"
#include "table/Card.h"
#include "table/CardBoard.h"

namespace test {
namespace {

// Every seam the program runs with is connected, and it is a stand-in
// exactly when no real implementation of its interface is linked in. A real
// implementation is linked into the tests by its own unit tests, so one that
// the composition root forgot still registers here.
TEST(ComposeGameTest, EverySeamIsSetAndRealWhereARealPartExists) {
  TempDir data;
  eng::Engine engine;
  app::HeadlessPlatform platform;
  const auto services = app::ComposeGame(engine, app::Options{},
                                         eng::Paths::Resolve(eng::Paths::ProcessEnvironment(), data.path()), platform);
  for (const game::Services::Seam& seam : services->Seams()) {
    ASSERT_TRUE(seam.set) << seam.name;
    const std::string real = eng::SeamCatalog::RealOf(seam.interface);
    if (seam.standIn) {
      EXPECT_EQ(real, "") << seam.name << " is left on the " << seam.standIn->part() << " stand-in";
    } else {
      EXPECT_NE(real, "") << seam.name << " is neither a stand-in nor a registered real part";
    }
  }
}

// The joint, not its halves: the table of a level started from the command
// line draws its court cards with the marks of the language the root chose.
TEST(ComposeGameTest, TheTableDrawsCourtCardsInTheRootsLanguage) {
  for (const auto& [language, jack] : {std::pair{"German", "J_C_DE"}, {"French", "J_C_FR"}, {"English", "J_C"}}) {
    TestDriver driver;
    driver.services().root.systemLanguage = [language] { return std::string(language); };
    driver.services().root.shareFolder = MARIGOLD_SHIPPED_DATA;
    driver.services().level.Ask(2);
    driver.services().levelMakesRoot = true;
    ASSERT_TRUE(driver.Load(game::kLevelSceneName));
    driver.Run(0.1);
    ASSERT_NE(game::Main::main, nullptr);
    EXPECT_EQ(game::Main::main->SaveData.GameLanguage, language);
    game::Card* card = game::CardBoard::instance->AddCard(game::CardPosition::Mesa, game::CardType::Card, 11,
                                                          game::Naipe::Club, true, game::ObstacleKind::None, true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardSprite(), jack) << language;
  }
}

}  // namespace
}  // namespace test
