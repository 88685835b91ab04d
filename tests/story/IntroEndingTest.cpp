// The intro and the ending on the virtual clock: the intro's pictures,
// captions and sounds in turn, skipping it, and the ending's typed text
// leading to the credits and back to the map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/Ending.h"
#include "story/Intro.h"
#include "ui/MainMenuFixture.h"

namespace game::test {
namespace {

class IntroEndingTest : public MainMenuFixture {
 protected:
  // The texts are written before any test starts the root, so captions and the ending's length
  // come from here and not from the shipped wording.
  void SetUp() override {
    MainMenuFixture::SetUp();
    WriteShared("lang/story.tsv",
                "Key\tType\tDesc\tEnglish\n"
                "intro1\tText\t\tOne.\nintro2\tText\t\tTwo.\nintro3\tText\t\tThree.\nintro4\tText\t\tFour.\n"
                "skip\tText\t\tSkip\nending\tText\t\tThe spirits went home.\n");
  }
  // The profile has to be in place before the scene loads, as the scene saves it on leaving. Index
  // 0 means Ana only while StartFree leaves the player list empty.
  void Open(const char* scene) {
    Main& root = StartFree();
    root.SaveData.playerList.emplace_back("Ana");
    root.SaveData.ActivePlayerIndex = 0;
    ASSERT_TRUE(driver.Load(scene));
    driver.RunFrames(1);
  }
  Intro& OpenIntro() {
    Open("intro");
    return *driver.Find("Intro")->GetComponent<Intro>();
  }
  // The scenes shown over `seconds`, one entry per change.
  std::vector<std::string> ScenesOver(double seconds) {
    // Begins with the current scene, so the list is never empty and back() below is valid. Looking
    // after every frame catches a short "loading" between two scenes. A scene that comes back
    // later gets a new entry.
    std::vector<std::string> seen{driver.Probe("scene")};
    const double end = Now() + seconds;
    while (Now() < end) {
      driver.RunFrames(1);
      const std::string now = driver.Probe("scene");
      if (now != seen.back()) seen.push_back(now);
    }
    return seen;
  }
  std::vector<std::string> IntroSounds() {
    std::vector<std::string> out;
    // The prefix filter leaves out other sounds, such as a button's click, so the lists compare
    // exactly.
    for (const std::string& s : driver.sounds())
      if (s.rfind("intro_", 0) == 0) out.push_back(s);
    return out;
  }
};

TEST_F(IntroEndingTest, IntroShowsEachPictureWithItsCaptionAndSoundThenGoesToTheMap) {
  Intro& intro = OpenIntro();
  // Mid-way through each step: that step's picture and caption are in, the previous caption is out.
  const double middles[] = {10, 22, 35, 48};
  for (int i = 0; i < Intro::kPictures; ++i) {
    SCOPED_TRACE(i + 1);
    // Runs to a time on the clock, not for a fixed span, so frame rounding does not add up: from
    // 10 s to the next mark at 22 s is a run of about 12 s.
    driver.Run(middles[i] - Now());
    EXPECT_GT(intro.Pictures[i]->color().a, 0.99f);
    EXPECT_GT(intro.Labels[i]->color().a, 0.99f);
    // Only the earlier caption has to be gone; nothing is asked of the earlier picture.
    if (i > 0) EXPECT_LT(intro.Labels[i - 1]->color().a, 0.01f);
    EXPECT_EQ(IntroSounds().size(), static_cast<size_t>(i + 1));
  }
  EXPECT_EQ(IntroSounds(), (std::vector<std::string>{"intro_01", "intro_02", "intro_03", "intro_04"}));
  // The profile is saved on leaving the intro, not while it plays.
  EXPECT_EQ(driver.Probe("profiles.saved"), "");
  // Watches until 61 s on the clock, five seconds past the 56 s mark, which leaves time for the
  // loading scene. From 48 s that is about 13 s.
  const std::vector<std::string> seen = ScenesOver(56 - Now() + 5);
  EXPECT_EQ(seen, (std::vector<std::string>{"intro", "loading", "map"}));
  EXPECT_EQ(driver.Probe("profiles.saved"), "Ana");
}

TEST_F(IntroEndingTest, SkippingDuringTheThirdPictureStopsItsSoundSavesAndGoesToTheMap) {
  OpenIntro();
  // 28 s lies between the middles of the second and third pictures, 22 s and 35 s, with the third
  // one's sound already playing. The ASSERT below makes sure of that, as otherwise finding it
  // silent after the click would prove nothing.
  driver.Run(28);
  eng::AudioManager& audio = driver.engine().audio();
  ASSERT_TRUE(audio.IsPlaying("intro_03"));
  ASSERT_TRUE(driver.Click("btSkip"));
  EXPECT_FALSE(audio.IsPlaying("intro_03"));
  EXPECT_FALSE(audio.IsPlaying("intro_02"));
  // Read before any further time passes, so the save has to come with the click and not with the
  // scene change.
  EXPECT_EQ(driver.Probe("profiles.saved"), "Ana");
  const std::vector<std::string> seen = ScenesOver(6);
  EXPECT_EQ(seen, (std::vector<std::string>{"intro", "loading", "map"}));
  // Six more seconds have run, and the fourth sound must not have started after the skip.
  EXPECT_EQ(IntroSounds(), (std::vector<std::string>{"intro_01", "intro_02", "intro_03"}));
}

TEST_F(IntroEndingTest, EndingTypesItsTextShowsItWholeFrom21To25sThenRollsTheCreditsBackToTheMap) {
  Open("ending");
  Ending& ending = *driver.Find("Ending")->GetComponent<Ending>();
  eng::Text& text = *ending.EndingLabel;
  const int length = text.characterCount();
  // -1 shows every character.
  auto visible = [&] { return text.maxVisibleCharacters() < 0 ? length : text.maxVisibleCharacters(); };
  // An empty text would count as whole at once and make the checks on typing meaningless.
  ASSERT_GT(length, 0);
  // Caught in the middle of the typing: some characters are out, but not all of them.
  driver.Run(13.5 - Now());
  EXPECT_GT(visible(), 0);
  EXPECT_LT(visible(), length);
  EXPECT_GT(ending.EndingSprite->color().a, 0.99f);
  // The two samples lie just inside the span from 21 s to 25 s in which the whole text stands.
  for (double at : {21.1, 24.9}) {
    driver.Run(at - Now());
    EXPECT_EQ(visible(), length) << at;
    EXPECT_GT(text.color().a, 0.99f) << at;
  }
  // Watches until 101 s on the clock, about 76 s from here, because the credits have to roll to
  // their end before the map returns.
  const std::vector<std::string> seen = ScenesOver(31 - Now() + 70);
  EXPECT_EQ(seen, (std::vector<std::string>{"ending", "loading", "credits", "loading", "map"}));
}

}  // namespace
}  // namespace game::test
