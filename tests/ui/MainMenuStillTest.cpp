#include <gtest/gtest.h>

#include "ui/MainMenuFixture.h"

namespace game::test {
namespace {

class MainMenuStill : public MainMenuFixture {};

// On first launch the menu waits with the name dialog open: only the
// caret's blink (twice a second) asks for a redraw.
TEST_F(MainMenuStill, OnlyTheCaretRedrawsUnderTheNameDialog) {
  MainMenu& menu = OpenMenu();
  driver.Run(5);
  ASSERT_TRUE(Dialogs::IsOpen(*menu.formCreatePlayer));
  driver.engine().ConsumeRedraw();
  int redraws = 0;
  for (int i = 0; i < 600; ++i) {
    driver.RunFrames(1);
    if (driver.engine().ConsumeRedraw()) ++redraws;
  }
  EXPECT_LE(redraws, 20) << "10 s at two blinks a second";
}

}  // namespace
}  // namespace game::test
