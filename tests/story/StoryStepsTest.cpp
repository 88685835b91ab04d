// The story script on save records: which step or pick-up is due, that the
// pick-ups and the rare ingredients fill exactly a new profile's book, and
// that every text and picture the story names ships with the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/Player.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Paths.h"
#include "engine/util/Localization.h"
#include "story/StorySteps.h"

namespace game::test {
namespace {

// One save record and what should be due for it. An empty string means that no step, or no
// pick-up, is due.
struct DueCase {
  const char* name;
  int activeLevel;
  std::vector<std::string> done;
  bool ending;  // PlayerSaveData.Ending
  std::string wantStep;
  std::string wantPickUp;
  bool wantEnding;
};

TEST(StorySteps, NextDueFollowsTheScriptOrder) {
  // Rows with the same level follow one another as the player would: at level 78 the first pick-up
  // is due, and once its key is among the done ones the second is. The first key ends in level76
  // although it belongs to level 78, which is why level 76 has a row of its own expecting nothing.
  const std::vector<DueCase> cases = {
      {"first visit, any level", 9, {}, false, "dialog1", "", false},
      {"step of the level", 15, {"dialog1"}, false, "dialog15", "", false},
      {"step before the level's pick-up", 5, {"dialog1"}, false, "", "ingred_02_level5", false},
      {"done step leaves nothing", 15, {"dialog1", "dialog15"}, false, "", "", false},
      {"level 78 gives ingredient 11 first", 78, {"dialog1"}, false, "", "ingred_11_level76", false},
      {"then ingredient 2", 78, {"dialog1", "ingred_11_level76"}, false, "", "ingred_02_level78", false},
      {"level 76 has no pick-up", 76, {"dialog1"}, false, "", "", false},
      {"last step after level 100", 101, {"dialog1"}, false, "dialog107", "", false},
      {"story complete", 101, {"dialog1", "dialog107"}, false, "", "", true},
      {"ending only once", 101, {"dialog1", "dialog107"}, true, "", "", false},
  };
  for (const DueCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerSaveData save;
    save.ActiveLevel = c.activeLevel;
    save.PlayerDialog.Dialogs = c.done;
    save.Ending = c.ending;
    const DueStory due = StorySteps::NextDue(save);
    // Step and PickUp are null when nothing is due, and are compared as empty text in that case.
    EXPECT_EQ(due.Step ? due.Step->Tag : "", c.wantStep);
    EXPECT_EQ(due.PickUp ? due.PickUp->Key : "", c.wantPickUp);
    EXPECT_EQ(due.Ending, c.wantEnding);
  }
}

TEST(StorySteps, PickUpsAndRareIngredientsCompleteANewProfilesBook) {
  // Counts arrivals by name from both sources, map pick-ups and dialog entries that put something
  // in the book. An ingredient the book wants twice needs two arrivals.
  std::map<std::string, int> arriving;
  for (const MapPickUp& pickUp : StorySteps::PickUps()) ++arriving[pickUp.Ingredient];
  for (const StoryStep& step : StorySteps::Steps())
    for (const MapDialogInfo& entry : step.Entries)
      if (!entry.FoundItemToBook.empty()) ++arriving[entry.FoundItemToBook];

  std::map<std::string, int> wanted;
  // The loop runs over a member of a temporary Player, which stays alive to the end of the loop as
  // long as SaveData and BookItems are plain data members.
  for (const BookItem& item : Player("Ana", 0).SaveData.BookItems) wanted[item.Name] = item.Qtde;
  // Comparing whole maps fails in both directions: on an ingredient that never arrives or comes
  // too often, and on one the book does not want.
  EXPECT_EQ(arriving, wanted);
}

TEST(StorySteps, EveryUnlockedObjectIsLaterHandedToItsCharacterInTheSameChapter) {
  // Objects asked for and not yet handed over, each with its chapter; the walk follows the order
  // of the script.
  std::map<std::string, int> unlocked;
  for (const StoryStep& step : StorySteps::Steps()) {
    for (const MapDialogInfo& entry : step.Entries) {
      // The handover is handled before the unlock, as one entry may do both. The book is left out
      // because the last step takes it away without an earlier request.
      if (!entry.FoundItemToChar.empty() && entry.FoundItemToChar != "book") {
        ASSERT_TRUE(unlocked.count(entry.FoundItemToChar)) << entry.FoundItemToChar << " handed before it is asked for";
        EXPECT_EQ(unlocked[entry.FoundItemToChar], entry.UnlockItemChapter) << entry.FoundItemToChar;
        // Erased, so that handing the same object over twice fails unless it was asked for again.
        unlocked.erase(entry.FoundItemToChar);
      }
      if (!entry.UnlockItem.empty()) unlocked[entry.UnlockItem] = entry.UnlockItemChapter;
    }
  }
  // The message reads the first element, which exists only when the check fails; the test macro
  // evaluates it only then.
  EXPECT_TRUE(unlocked.empty()) << unlocked.begin()->first << " is asked for and never handed over";
}

TEST(StorySteps, CharacterNumbersNamePicturesAndSounds) {
  struct Case {
    int number;
    const char* picture;
    const char* sound;
  };
  // For characters with several pictures the last digit picks the letter and the rest is the
  // character: 41 is 4 and a, 134 is 13 and d. Numbers 1 and 2 stand alone without a letter. The
  // last five rows name no picture and give empty text, while 93 has a picture but no sound.
  const Case cases[] = {
      {1, "Char_01", "show_shaman"},
      {2, "Char_02", "show_manuel"},
      {41, "Char_04a", "show_mariachi"},
      {52, "Char_05b", "show_emmanuel"},
      {64, "Char_06d", "show_maria"},
      {92, "Char_09b", "show_generic"},
      {93, "Char_09c", ""},
      {104, "Char_10d", "show_manuel"},
      {111, "Char_11a", "show_eljusticiero"},
      {122, "Char_12b", "show_maria"},
      {134, "Char_13d", "show_shaman"},
      {0, "", ""},
      {4, "", ""},
      {53, "", ""},
      {45, "", ""},
      {140, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(StorySteps::CharNumberToText(c.number), c.picture);
    EXPECT_EQ(StorySteps::CharSound(c.number), c.sound);
  }
}

std::string ShippedFile(const std::filesystem::path& relative) {
  std::string text;
  std::string error;
  const std::filesystem::path file = eng::Paths::FindShareFolder(eng::Paths::ProgramFolder()) / relative;
  // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(eng::ReadFile(file, &text, &error, 1 << 24)) << file << ": " << error;
  return text;
}

TEST(StorySteps, EveryTextAndCharacterPictureTheStoryUsesShips) {
  eng::Localization english;
  // Import gives back an error text, so an empty one means success.
  ASSERT_EQ(english.Import(ShippedFile("lang/story.tsv")), "");
  const std::string atlas = ShippedFile("atlases/CharacterAtlas.json");
  for (const StoryStep& step : StorySteps::Steps()) {
    for (const MapDialogInfo& entry : step.Entries) {
      if (!entry.Tag.empty()) EXPECT_TRUE(english.Has(entry.Tag)) << entry.Tag;
      for (int number : {entry.Char, entry.CharAfterReceiveItem}) {
        // -1 means that the entry names no character here, so there is nothing to look up.
        if (number == -1) continue;
        const std::string picture = StorySteps::CharNumberToText(number);
        // Stops here on a number without a picture, since the searches below would then look for
        // an empty name.
        ASSERT_FALSE(picture.empty()) << step.Tag << " names character " << number;
        EXPECT_TRUE(english.Has(picture)) << picture;
        // The quotes make the whole name match: without them Char_04 would also be found inside
        // Char_04a.
        EXPECT_NE(atlas.find("\"" + picture + "\""), std::string::npos) << picture << " is not in the atlas";
      }
    }
  }
  // These texts are not reached by the walk over the dialog entries, so they are listed by hand.
  for (const char* key : {"tutorial_book", "intro1", "intro2", "intro3", "intro4", "ending", "skip"})
    EXPECT_TRUE(english.Has(key)) << key;
}

}  // namespace
}  // namespace game::test
