/*
 * Opens one small level and resizes the screen under it, measuring the HUD's rectangles after each
 * resize, so the layout is checked as it adapts in a running scene.
 */
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "play/LevelTest.h"

namespace test {
namespace {

class LevelHud : public LevelTest {};

bool Inside(const eng::Rect& r, eng::Vec2 screen) {
  // Half a unit of slack forgives rounding: on a 1024-wide screen a right edge at 1024.5 passes,
  // 1024.6 fails.
  return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.x + 0.5f && r.yMax() <= screen.y + 0.5f;
}
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  // Strict comparisons let pieces touch: one ending at x = 100 does not overlap one starting
  // there.
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// From 4:3 to 21:9 every HUD piece is on the screen and none covers another.
TEST_F(LevelHud, FitsEveryAspectFromFourThreeToTwentyOneNine) {
  WriteRound(980, "", Row({5, 9}));
  Open(980);
  const char* pieces[] = {"hud_upleft", "hud_up", "hud_upright", "StockCounter", "btEndTurn", "BoostersDialog"};
  for (eng::Vec2 screen : {eng::Vec2{1024, 768}, eng::Vec2{1366, 768}, eng::Vec2{1920, 1080}, eng::Vec2{2560, 1080}}) {
    driver.engine().SetScreenSize(screen);
    // Switched on by hand so the button is measured whatever state play left it in.
    level().btEndTurn->gameObject().SetActive(true);
    driver.RunFrames(2);
    std::vector<eng::Rect> rects;
    for (const char* name : pieces) {
      eng::GameObject* g = driver.Find(name);
      ASSERT_NE(g, nullptr) << name;
      const eng::Rect r = eng::RectTransform::Of(*g).screenRect();
      EXPECT_TRUE(Inside(r, screen)) << name << " at " << screen.x << "x" << screen.y << ": " << r.x << "," << r.y
                                     << " " << r.width << "x" << r.height;
      rects.push_back(r);
    }
    // Starting j past i checks each of the 15 pairs once and never a piece against itself.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << pieces[i] << " and " << pieces[j] << " at " << screen.x;
  }
}

}  // namespace
}  // namespace test
