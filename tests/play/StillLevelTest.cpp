#include "play/LevelTest.h"
#include "ui/Dialogs.h"

namespace test {
namespace {

class StillLevel : public LevelTest {
 protected:
  // Frames of `seconds` in which the engine asked for a redraw.
  int RedrawsOver(double seconds) {
    driver.engine().ConsumeRedraw();
    int redraws = 0;
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      driver.RunFrames(1);
      if (driver.engine().ConsumeRedraw()) ++redraws;
    }
    return redraws;
  }
};

// A dealt level nobody touches draws nothing, with or without the pause menu.
TEST_F(StillLevel, NothingRedrawsOnAStillTableOrUnderThePauseMenu) {
  UseShippedData();
  Open(2);
  driver.Run(5);
  EXPECT_EQ(RedrawsOver(10), 0);
  game::Level::instance->Menu();
  driver.Run(3);
  ASSERT_FALSE(game::Dialogs::Modals.empty());
  EXPECT_EQ(RedrawsOver(10), 0);
}

}  // namespace
}  // namespace test
