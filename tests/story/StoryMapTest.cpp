// The story on the map scene: the first visit's dialog and the book hint, an
// item handed to a character whose picture then changes, the two pick-ups of
// level 78, and the last step taking the book away before the ending.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/MapFixture.h"
#include "story/MapDialog.h"
#include "story/MapSprite.h"

namespace game::test {
namespace {

class StoryMapTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // LevelToLoad is static and would keep a scene name from an earlier test, which the checks for
    // "ending" could then mistake for their own.
    LoadingScreen::LevelToLoad.clear();
    driver.services().map.story = &driver.services().story;
    WriteShared("lang/story.tsv",
                "Key\tType\tDesc\tEnglish\n"
                "dialog1\tText\t\tWelcome.\ndialog2\tText\t\tThe book is torn.\ndialog3\tText\t\tFind the pages.\n"
                "dialog19\tText\t\tMy sombrero!\ndialog20\tText\t\tNow the strings.\n"
                "Char_01\tText\t\tAbuela Citlali\nChar_02\tText\t\tTomás\nChar_04a\tText\t\tRamiro\n"
                "Char_04b\tText\t\tRamiro\n");
  }
  // Waits out flights and blocks, then presses OK on the entry shown.
  void CloseEntry() {
    // The wait is longer than the four seconds after which a character's picture changes, so even
    // an entry with a handover can be closed.
    driver.Run(4.2);
    ASSERT_TRUE(driver.Click("btOk"));
  }
  // Dialogs records finished steps and collected pick-ups alike, so the tag may be "dialog15" or
  // "ingred_02_level78".
  static bool Done(const PlayerSaveData& p, const std::string& tag) {
    const auto& d = p.PlayerDialog.Dialogs;
    return std::find(d.begin(), d.end(), tag) != d.end();
  }
  // Gives null when the book has no such item. The pointer goes into the profile's own list, which
  // can move when the story adds an item, so look the item up again after running the game.
  const BookItem* Item(const std::string& name) {
    for (const BookItem& item : profile().BookItems)
      if (item.Name == name) return &item;
    return nullptr;
  }
};

TEST_F(StoryMapTest, FirstVisitPlaysDialog1ThenTheBookHintWithThePlayButtonStillHidden) {
  OpenMap();
  driver.Run(1);
  EXPECT_EQ(driver.Probe("story.step"), "dialog1");
  std::vector<std::string> speakers;
  for (int entry = 0; entry < 3; ++entry) {
    // Gives the entry time to open before its speaker is read; the previous one has only just been
    // closed.
    driver.Run(1);
    speakers.push_back(driver.Probe("dialog.speaker"));
    if (entry == 0) EXPECT_EQ(driver.Probe("dialog.text"), "Welcome.");
    CloseEntry();
  }
  EXPECT_EQ(speakers, (std::vector<std::string>{"Abuela Citlali", "Tomás", "Abuela Citlali"}));
  EXPECT_EQ(driver.Probe("story.done"), "dialog1");
  EXPECT_EQ(driver.Probe("story.step"), "");
  driver.Run(2.5);
  EXPECT_TRUE(IsOpen("formMapHelp")) << "the book hint follows the first dialog";
  EXPECT_FALSE(map().Idle()) << "no Play button before level 1 opens";
}

TEST_F(StoryMapTest, Dialog15HandsTheSombreroToRamiroWhoseNewPictureComesFourSecondsLater) {
  // Sets up a profile that has already been asked for the sombrero, by the record an unlocking
  // step leaves: quantity -1 and the chapter. The step under test leaves the same record for
  // object_05, which is checked at the end.
  OpenMap([](PlayerSaveData& p) {
    ReachLevel(p, 15);
    p.PlayerDialog.Dialogs = {"dialog1", "dialog12"};
    BookItem& asked = p.BookItems.emplace_back();
    asked.Name = "object_04";
    asked.Qtde = -1;
    asked.Chapter = 2;
  });
  while (driver.Probe("story.step").empty() && Now() < 2) driver.RunFrames(1);
  // The wait above gives up at 2 s on the clock, so a step that never starts fails here and does
  // not hang the test.
  ASSERT_EQ(driver.Probe("story.step"), "dialog15");
  const double started = Now();
  MapDialog& panel = *MapDialog::instance;
  EXPECT_EQ(panel.Char1->sprite(), "CharacterAtlas/Char_04a");
  driver.Run(1);
  EXPECT_EQ(MapSprite::instance->Sprite->sprite(), "HudAtlas/object_04");
  // Measured from the start of the step: one second has run, so about 2.9 s are left. With the 0.2
  // s that follow, the change must fall between 3.9 s and 4.1 s.
  driver.Run(started + 3.9 - Now());
  EXPECT_EQ(panel.Char1->sprite(), "CharacterAtlas/Char_04a") << "not yet";
  driver.Run(0.2);
  EXPECT_EQ(panel.Char1->sprite(), "CharacterAtlas/Char_04b");
  EXPECT_EQ(profile().LastVisibleCharacter, "Char_04b");
  CloseEntry();
  driver.Run(0.5);
  EXPECT_EQ(driver.Probe("dialog.speaker"), "Tomás");
  CloseEntry();
  EXPECT_TRUE(Done(profile(), "dialog15"));
  ASSERT_NE(Item("object_04"), nullptr);
  EXPECT_EQ(Item("object_04")->QtdeFound, 1);
  const BookItem* strings = Item("object_05");
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->Qtde, -1);
  EXPECT_EQ(strings->Chapter, 2);
  EXPECT_EQ(driver.Probe("profiles.saved"), "Tester") << "the step is saved";
}

TEST_F(StoryMapTest, Level78GivesItsTwoPickUpsOnConsecutiveFixedSteps) {
  OpenMap([](PlayerSaveData& p) {
    ReachLevel(p, 15);
    // Set after ReachLevel, so that 78 stands whatever level the helper put there.
    p.ActiveLevel = 78;
    p.PlayerDialog.Dialogs = {"dialog1"};
  });
  const double step = driver.engine().time().fixedDeltaTime;
  while (!Done(profile(), "ingred_11_level76")) driver.RunFrames(1);
  EXPECT_FALSE(Done(profile(), "ingred_02_level78"));
  // Slightly more than one fixed step, so rounding cannot leave the next step undone. The second
  // pick-up must come with that step, without waiting for the first one's flight.
  driver.Run(step * 1.01);
  EXPECT_TRUE(Done(profile(), "ingred_02_level78"));
  // A pick-up is marked done before its ingredient is counted: these numbers are read while the
  // flights are under way and must rise by one after 4.5 s.
  const int honey = Item("ingred_11")->QtdeFound;
  const int petals = Item("ingred_02")->QtdeFound;
  driver.Run(4.5);
  EXPECT_EQ(Item("ingred_11")->QtdeFound, honey + 1);
  EXPECT_EQ(Item("ingred_02")->QtdeFound, petals + 1);
}

TEST_F(StoryMapTest, AfterLevel100TheLastStepTakesTheBookAwayAndTheEndingStartsOnce) {
  OpenMap([](PlayerSaveData& p) {
    ReachLevel(p, 15);
    p.ActiveLevel = 101;
    p.PlayerDialog.Dialogs = {"dialog1"};
  });
  driver.Run(0.7);
  ASSERT_EQ(driver.Probe("story.step"), "dialog107");
  for (int entry = 0; entry < 3; ++entry) CloseEntry();
  // The entry without words: the book flies to the middle, shakes, vanishes, and the step goes on by itself.
  eng::Transform* bookButton = map().BookButton();
  // By 3.7 s the button has shrunk to nothing, and by 7.2 s it is switched off as well. OK is not
  // pressed for this entry; the CloseEntry below belongs to the one after it.
  driver.Run(3.7);
  EXPECT_LT(bookButton->localScale().x, 0.01f);
  driver.Run(3.5);
  EXPECT_FALSE(bookButton->gameObject().activeSelf());
  CloseEntry();
  EXPECT_TRUE(Done(profile(), "dialog107"));
  driver.Run(3);
  EXPECT_TRUE(profile().Ending);
  // Starting the ending also puts the profile back from level 101 to level 1.
  EXPECT_EQ(profile().ActiveLevel, 1);
  EXPECT_EQ(LoadingScreen::LevelToLoad, "ending");
}

TEST_F(StoryMapTest, AProfileThatHasSeenTheEndingDoesNotStartItAgain) {
  OpenMap([](PlayerSaveData& p) {
    ReachLevel(p, 15);
    p.ActiveLevel = 101;
    p.Ending = true;
    // The same finished story that would start the ending; only the Ending flag set above holds it
    // back.
    p.PlayerDialog.Dialogs = {"dialog1", "dialog107"};
  });
  driver.Run(3);
  EXPECT_EQ(driver.Probe("story.step"), "");
  EXPECT_NE(LoadingScreen::LevelToLoad, "ending");
  EXPECT_TRUE(map().NoDialogs);
}

}  // namespace
}  // namespace game::test
