/*
 * Checks the save record, its rules and its JSON form. SaveCodec turns a SaveData into text and
 * reads text over an existing record, and the two directions must agree on keys, limits and
 * values. Players, levels, book items and gold are changed through methods that keep them in range
 * and raise the static events in GlobalEventListeners. Those events outlive a single test, so the
 * fixture empties them after each one. The codec tests compare whole texts and key lists, which
 * makes a renamed or reordered field show up as a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalEventListeners.h"
#include "core/SaveCodec.h"
#include "core/SaveData.h"
#include "engine/data/Json.h"

namespace game {
namespace {

// Keeps the order in which the object gives its keys, so comparing the result checks order as well
// as presence.
std::vector<std::string> KeysOf(const eng::Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// A failed encoding is recorded as a test failure and read as an empty object, so the calling test
// goes on without touching an empty optional.
eng::Json Encoded(const SaveData& data) {
  std::string error;
  const auto text = SaveCodec::Encode(data, &error);
  EXPECT_TRUE(text) << error;
  return eng::Json::parse(text.value_or("{}"));
}

// Listeners added in a test are removed when it ends.
class SaveDataTest : public ::testing::Test {
 protected:
  // The events are static, and listeners here capture locals of the test by reference. Left in
  // place, they would be called by a later test after those locals are gone.
  void TearDown() override {
    GlobalEventListeners::LevelChangedEvent.Clear();
    GlobalEventListeners::GoldChangedEvent.Clear();
  }
};

TEST_F(SaveDataTest, NewProfileHasItsNameDateAndTwentyBookEntries) {
  // The date is passed in so that the expected value is fixed; the clock itself is checked at the
  // end of the test.
  const Player player("Ana", 638000000000000000LL);
  const PlayerSaveData& p = player.SaveData;
  EXPECT_EQ(p.Name, "Ana");
  EXPECT_EQ(p.LastDatePlayed, 638000000000000000LL);
  EXPECT_EQ(p.ActiveLevel, 1);
  EXPECT_EQ(p.UnlockedLevel, 1);
  EXPECT_EQ(p.MapOffSet, 4950.0f);
  EXPECT_EQ(p.LastVisibleCharacter, "Char_01");
  EXPECT_TRUE(p.NeedShowIntro);

  struct Entry {
    const char* name;
    int qtde;
    bool animate;
  };
  // The order matters, because the entries are compared by index. The last six, from ingred_12 on,
  // start without a pending animation.
  const Entry expected[] = {
      {"ingred_02", 8, true},  {"ingred_03", 7, true},  {"ingred_04", 5, true},  {"ingred_05", 5, true},
      {"ingred_01", 4, true},  {"ingred_06", 4, true},  {"ingred_08", 3, true},  {"ingred_07", 2, true},
      {"ingred_15", 1, true},  {"ingred_18", 1, true},  {"ingred_13", 1, true},  {"ingred_09", 1, true},
      {"ingred_10", 1, true},  {"ingred_11", 1, true},  {"ingred_12", 1, false}, {"ingred_16", 1, false},
      {"ingred_17", 1, false}, {"ingred_19", 1, false}, {"ingred_20", 1, false}, {"ingred_14", 1, false},
  };
  ASSERT_EQ(p.BookItems.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(p.BookItems[i].Name, expected[i].name);
    EXPECT_EQ(p.BookItems[i].Qtde, expected[i].qtde);
    EXPECT_EQ(p.BookItems[i].NeedShowAnimation, expected[i].animate);
    EXPECT_EQ(p.BookItems[i].Chapter, -1);
    EXPECT_EQ(p.BookItems[i].QtdeFound, 0);
    EXPECT_EQ(p.BookItems[i].AllFound, -1);
    EXPECT_EQ(p.BookItems[i].PageNumber, -1);
  }
  // A real date is recent: after the year 2020 in ticks.
  EXPECT_GT(LocalTicksNow(), 637134336000000000LL);
}

TEST_F(SaveDataTest, FileKeysFollowTheRecordsInOrder) {
  SaveData data;
  data.playerList.emplace_back("Ana", 1);
  // Level() creates the entry it is asked for. This and the empty achievement give both lists a
  // first element whose keys can be read below.
  data.playerList[0].SaveData.Level(3);
  data.AchievementsList.emplace_back();
  const eng::Json json = Encoded(data);

  // These names are the file format. The reader skips unknown keys and leaves defaults for missing
  // ones, so a renamed key would silently lose that value from existing saves. The spelling counts
  // too, such as the small letter of "level".
  EXPECT_EQ(KeysOf(json),
            (std::vector<std::string>{"CustomCursor", "FullScreen", "ShowHelp", "MusicVolume", "SfxVolume", "CardDeck",
                                      "CardFront", "ReducedMotion", "MarkPlayable", "ActivePlayerIndex", "GameLanguage",
                                      "playerList", "AchievementsList"}));
  EXPECT_EQ(KeysOf(json["playerList"][0]), std::vector<std::string>{"SaveData"});
  const eng::Json& p = json["playerList"][0]["SaveData"];
  EXPECT_EQ(KeysOf(p),
            (std::vector<std::string>{"ActiveChapter", "ActiveLevel", "ActiveLevelFileName", "BookActivePage",
                                      "BookItems", "Boosters", "Ending", "Gold", "LevelItemsFound", "MapOffSet", "Name",
                                      "NeedShowIntro", "PlayerDialog", "PlayerHelp", "PowerUps", "Progress",
                                      "UnlockedLevel", "LastVisibleCharacter", "LastDatePlayed"}));
  EXPECT_EQ(KeysOf(p["Progress"][0]),
            (std::vector<std::string>{"Cards", "Completed", "level", "Locked", "NeedShowUnlockedAnimation", "Played",
                                      "ShowedCompletedAnimation", "Stars", "Time"}));
  EXPECT_EQ(KeysOf(p["BookItems"][0]), (std::vector<std::string>{"Qtde", "QtdeFound", "Name", "NeedShowAnimation",
                                                                 "Chapter", "AllFound", "PageNumber"}));
  EXPECT_EQ(KeysOf(p["Boosters"]),
            (std::vector<std::string>{"Cannon", "CannonUnlocked", "CrystalBall", "CrystalBallUnlocked", "ExtraCards",
                                      "ExtraCardsUnlocked", "ExtraSlot", "ExtraSlotUnlocked", "Joker", "JokerUnlocked",
                                      "Shuffle", "ShuffleUnlocked", "Sword", "SwordUnlocked", "Undo", "UndoUnlocked"}));
  EXPECT_EQ(KeysOf(p["PlayerHelp"]), (std::vector<std::string>{"Bomb", "Book", "Deck", "FirstMistake", "GoldenSkull",
                                                               "HammerRock", "HelpLowerHigherCard", "KeyLock", "Rocket",
                                                               "Task1", "Task2", "Vine", "WaterFire"}));
  EXPECT_EQ(KeysOf(p["PlayerDialog"]), std::vector<std::string>{"Dialogs"});
  EXPECT_EQ(KeysOf(json["AchievementsList"][0]),
            (std::vector<std::string>{"Completed", "JustCompleted", "Name", "NeedShowAchievementUnlocked", "Qtde",
                                      "QtdeMax"}));
}

TEST_F(SaveDataTest, WhatIsWrittenReadsBackTheSame) {
  SaveData data;
  data.MusicVolume = 0.7f;
  // This decimal has no exact float, so the writer must give enough digits for the reader to
  // arrive at the same float again.
  data.SfxVolume = 0.123456789f;
  data.GameLanguage = "Portuguese";
  data.playerList.emplace_back("Zoë", 42);
  PlayerSaveData& p = data.playerList[0].SaveData;
  p.Gold = 7;
  // Above 2 to the power 53 a double cannot hold every integer, so a date that went through one
  // would lose its last digits. The ending 123 makes such a loss visible.
  p.LastDatePlayed = 638000000000000123LL;
  p.LevelItemsFound = {"Level17_object_05"};
  p.PowerUps.push_back(
      CardSave{CardType::Joker, Naipe::Heart, 5, true, {1, 2, 3}, {0, 0, 90}, game::ObstacleKind::Ice, true});
  p.Level(4).Time = 12.5f;
  data.ActivePlayerIndex = 0;
  std::string error;
  const auto text = SaveCodec::Encode(data, &error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(text->find('\n'), std::string::npos);

  SaveData back;
  ASSERT_TRUE(SaveCodec::DecodeOver(*text, back, &error)) << error;
  // Encoding the copy again compares all written fields at once, so a new field is covered without
  // a check of its own. A field that the writer leaves out would not be noticed here.
  EXPECT_EQ(SaveCodec::Encode(back, &error), text);
  EXPECT_EQ(back.SfxVolume, 0.123456789f);
  EXPECT_EQ(back.playerList[0].SaveData.PowerUps[0].CardType, CardType::Joker);
}

TEST_F(SaveDataTest, ProfileFromFileStartsFromDefaultsWithAnEmptyBook) {
  SaveData data;
  std::string error;
  ASSERT_TRUE(SaveCodec::DecodeOver(R"({"playerList":[{"SaveData":{"Name":"Ana","Gold":30}}]})", data, &error))
      << error;
  ASSERT_EQ(data.playerList.size(), 1u);
  const PlayerSaveData& p = data.playerList[0].SaveData;
  EXPECT_EQ(p.Name, "Ana");
  EXPECT_EQ(p.Gold, 30);
  // The twenty book entries come from creating a named player. Reading a file does not add them,
  // so a profile without the key has an empty book.
  EXPECT_TRUE(p.BookItems.empty());
  EXPECT_EQ(p.MapOffSet, 4950.0f);
  // Zero marks an undated profile, which is what UpgradeOlderProfile looks for.
  EXPECT_EQ(p.LastDatePlayed, 0);
}

TEST_F(SaveDataTest, MissingKeysKeepDefaultsAndExtraKeysAreDroppedOnTheNextSave) {
  SaveData data;
  // Set before decoding to show that the file is laid over the record: a key it lacks leaves the
  // value already there, not the default of a new record.
  data.CardDeck = 3;
  std::string error;
  const char* older = R"({"FullScreen":false,"FromAnotherVersion":{"x":1},
      "playerList":[{"SaveData":{"Name":"Ana","Unknown":5,"PlayerHelp":{"Bomb":true,"Extra":1}}}]})";
  ASSERT_TRUE(SaveCodec::DecodeOver(older, data, &error)) << error;
  EXPECT_FALSE(data.FullScreen);
  EXPECT_EQ(data.CardDeck, 3);
  EXPECT_TRUE(data.AchievementsList.empty());
  const PlayerSaveData& p = data.playerList[0].SaveData;
  EXPECT_TRUE(p.PlayerHelp.Bomb);
  EXPECT_EQ(p.Boosters.TotalUnlocked(), 0);
  EXPECT_EQ(p.Boosters.Joker, 0);

  const auto text = SaveCodec::Encode(data, &error).value_or("");
  EXPECT_EQ(text.find("FromAnotherVersion"), std::string::npos);
  EXPECT_EQ(text.find("Unknown"), std::string::npos);
  // The closing quote is needed because the valid keys ExtraCards and ExtraSlot also contain
  // "Extra".
  EXPECT_EQ(text.find("Extra\""), std::string::npos);
  EXPECT_NE(text.find("\"AchievementsList\":[]"), std::string::npos);
}

TEST_F(SaveDataTest, ValuesThatCannotBeRightRefuseTheWholeFile) {
  const std::string longText(SaveCodec::kMaxStringBytes + 1, 'a');
  std::string longList = "[";
  // The loop runs up to and including the limit, which gives one entry too many. The first entry
  // has no comma before it.
  for (std::size_t i = 0; i <= SaveCodec::kMaxListEntries; ++i) longList += i ? ",\"d\"" : "\"d\"";
  longList += "]";
  // The good CardDeck of 2 stands before the bad value. A reader that applied fields as it went
  // would leave 2 in the record, while the test expects the earlier 3.
  const auto profile = [](const std::string& fields) {
    return R"({"CardDeck":2,"playerList":[{"SaveData":{)" + fields + "}}]}";
  };
  // The numbers sit just past what the fields can hold: 2147483648 is one above the largest 32-bit
  // integer, and 1e39 is a normal double but above the float maximum of about 3.4e38. 1e999 is too
  // large even for a double.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"NaN float", R"({"CardDeck":2,"MusicVolume":NaN})"},
      {"infinite float", R"({"CardDeck":2,"MusicVolume":1e999})"},
      {"float beyond single precision", R"({"CardDeck":2,"SfxVolume":1e39})"},
      {"integer above 32 bits", R"({"CardDeck":2147483648})"},
      {"integer below 32 bits", profile(R"("Gold":-2147483649)")},
      {"fraction for an integer", profile(R"("Gold":1.5)")},
      {"string for an integer", profile(R"("Gold":"100")")},
      {"number for a string", profile(R"("Name":5)")},
      {"null for a record", profile(R"("Boosters":null)")},
      {"object for a list", R"({"CardDeck":2,"playerList":{}})"},
      {"string over 4 KiB", profile("\"Name\":\"" + longText + "\"")},
      {"key over 4 KiB", profile("\"" + longText + "\":1")},
      {"list over 10000 entries", profile("\"LevelItemsFound\":" + longList)},
      {"six profiles", R"({"CardDeck":2,"playerList":[{},{},{},{},{},{}]})"},
      {"not an object", "[1,2]"},
      {"truncated", R"({"CardDeck":2,"playerList":[{"SaveData":{"Na)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData data;
    data.CardDeck = 3;
    std::string error;
    EXPECT_FALSE(SaveCodec::DecodeOver(c.text, data, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(data.CardDeck, 3);
    EXPECT_TRUE(data.playerList.empty());
  }
}

TEST_F(SaveDataTest, ValuesAtTheLimitsAreAccepted) {
  const std::string text(SaveCodec::kMaxStringBytes, 'a');
  std::string list = "[";
  // Here the loop stops before the limit, so the list has exactly the largest allowed number of
  // entries. The text below also has five profiles and a name of full length.
  for (std::size_t i = 0; i < SaveCodec::kMaxListEntries; ++i) list += i ? ",\"d\"" : "\"d\"";
  list += "]";
  SaveData data;
  std::string error;
  ASSERT_TRUE(SaveCodec::DecodeOver(
      R"({"CardDeck":2147483647,"playerList":[{},{},{},{},{"SaveData":{"ActiveChapter":-2147483648,"Name":")" + text +
          R"(","LevelItemsFound":)" + list + "}}]}",
      data, &error))
      << error;
  EXPECT_EQ(data.CardDeck, 2147483647);
  EXPECT_EQ(data.playerList[4].SaveData.ActiveChapter, -2147483648);
  EXPECT_EQ(data.playerList[4].SaveData.LevelItemsFound.size(), SaveCodec::kMaxListEntries);
}

// A number that fits 32 bits but lies outside the game's range is moved to the nearest limit and
// the file is kept. This differs from a number that does not fit the type, which refuses the whole
// file.
TEST_F(SaveDataTest, GoldAndLevelNumbersAreBroughtWithinTheirLimitsAtLoad) {
  const struct {
    const char* fields;
    // A pointer to member lets one loop check a different field in each row.
    int PlayerSaveData::*field;
    int expected;
  } cases[] = {
      {R"("Gold":2147483647)", &PlayerSaveData::Gold, PlayerSaveData::kMaxGold},
      {R"("Gold":-40)", &PlayerSaveData::Gold, 0},
      {R"("Gold":1234)", &PlayerSaveData::Gold, 1234},
      {R"("ActiveLevel":2147483647)", &PlayerSaveData::ActiveLevel, PlayerSaveData::kMaxLevel},
      {R"("ActiveLevel":-2147483648)", &PlayerSaveData::ActiveLevel, 1},
      {R"("UnlockedLevel":0)", &PlayerSaveData::UnlockedLevel, 1},
      {R"("UnlockedLevel":12)", &PlayerSaveData::UnlockedLevel, 12},
      {R"("ActiveLevelFileName":100000)", &PlayerSaveData::ActiveLevelFileName, PlayerSaveData::kMaxLevel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    SaveData data;
    std::string error;
    ASSERT_TRUE(SaveCodec::DecodeOver(std::string(R"({"playerList":[{"SaveData":{)") + c.fields + "}}]}", data, &error))
        << error;
    EXPECT_EQ(data.playerList[0].SaveData.*c.field, c.expected);
  }
}

TEST_F(SaveDataTest, GoldAndTheActiveLevelStopAtTheirLimits) {
  Player player("Ana", 1);
  PlayerSaveData& p = player.SaveData;
  p.SetGold(PlayerSaveData::kMaxGold - 10);
  p.AddGold(50);  // a star's coins
  EXPECT_EQ(p.Gold, PlayerSaveData::kMaxGold);
  // Gold is already at its maximum, and a plain int sum with this amount would overflow. The sum
  // therefore has to be limited without overflowing first.
  p.AddGold(2147483647);
  EXPECT_EQ(p.Gold, PlayerSaveData::kMaxGold);
  // Written as a subtraction because 2147483648 does not fit an int, so its negative is not an int
  // literal. Adding the smallest int takes gold far below zero, and it stops at 0.
  p.AddGold(-2147483647 - 1);
  EXPECT_EQ(p.Gold, 0);

  p.SetActiveLevel(PlayerSaveData::kMaxLevel);
  // On the last level there is nothing to move on to: the level is marked completed and stays the
  // active one.
  player.NextLevel(0, 1.0f, 3);
  EXPECT_EQ(p.ActiveLevel, PlayerSaveData::kMaxLevel);
  EXPECT_TRUE(p.FindLevel(PlayerSaveData::kMaxLevel)->Completed);
  p.SetActiveLevel(2147483647);
  EXPECT_EQ(p.ActiveLevel, PlayerSaveData::kMaxLevel);
}

TEST_F(SaveDataTest, TheWriterRefusesWhatTheReaderWouldRefuse) {
  const auto tooLongName = [](SaveData& data) {
    data.playerList.emplace_back(std::string(SaveCodec::kMaxStringBytes + 1, 'n'), 1);
  };
  const auto sixProfiles = [](SaveData& data) {
    // The limit is five profiles, so the sixth makes the writer refuse the record.
    for (int i = 0; i < 6; ++i) data.playerList.emplace_back("P" + std::to_string(i), 1);
  };
  const auto longList = [](SaveData& data) {
    data.playerList.emplace_back("Ana", 1);
    data.playerList[0].SaveData.LevelItemsFound.assign(SaveCodec::kMaxListEntries + 1, "x");
  };
  const auto overFileSize = [](SaveData& data) {
    // Within the string and list limits, yet over the file size.
    data.playerList.emplace_back("Ana", 1);
    // With 4194304 bytes for the file and 4096 for a string this is 1025 entries, well below the
    // list limit of 10000. Their text alone is 4198400 bytes, so only the file limit can refuse
    // it.
    const std::size_t entries = SaveCodec::kMaxFileBytes / SaveCodec::kMaxStringBytes + 1;
    data.playerList[0].SaveData.LevelItemsFound.assign(entries, std::string(SaveCodec::kMaxStringBytes, 'x'));
  };
  const struct {
    const char* what;
    // A plain function pointer; the plus before each lambda in the table turns it into one, which
    // works because none of them captures anything.
    void (*fill)(SaveData&);
    const char* reason;
  } cases[] = {
      {"a name over 4 KiB", +tooLongName, "over the limit of 4096"},
      {"six profiles", +sixProfiles, "6 profiles are over the limit of 5"},
      {"a list over 10000 entries", +longList, "over the limit of 10000"},
      {"a file over 4 MiB", +overFileSize, "bytes is over the limit of 4194304"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData data;
    c.fill(data);
    std::string error;
    EXPECT_FALSE(SaveCodec::Encode(data, &error));
    // The reason is checked too, so a case cannot pass by breaking some other limit than the one
    // it is meant for.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(SaveDataTest, ActivePlayerIsNoneOutsideTheList) {
  SaveData data;
  data.playerList.emplace_back("Ana", 1);
  data.playerList.emplace_back("Bea", 1);
  // With two players the valid indexes are 0 and 1, so 2 is the first one past the end. Negative
  // values also mean that no player is active.
  for (const int index : {-1, 2, 7, -5}) {
    data.ActivePlayerIndex = index;
    EXPECT_EQ(data.ActivePlayer(), nullptr) << index;
  }
  data.ActivePlayerIndex = 1;
  ASSERT_NE(data.ActivePlayer(), nullptr);
  EXPECT_EQ(data.ActivePlayer()->SaveData.Name, "Bea");
}

TEST_F(SaveDataTest, TemPlayerComparesNamesExactly) {
  SaveData data;
  data.playerList.emplace_back("Ana", 1);
  EXPECT_TRUE(data.TemPlayer("Ana"));
  EXPECT_FALSE(data.TemPlayer("ana"));
  EXPECT_FALSE(data.TemPlayer("ANA"));
  EXPECT_FALSE(data.TemPlayer("Ana "));
  EXPECT_FALSE(data.TemPlayer(""));
}

TEST_F(SaveDataTest, LevelCreatesOneEntryOnDemandAndServesTheFirstOfDuplicates) {
  PlayerSaveData p;
  // The returned reference is to the stored entry, so the stars set through it are seen by the
  // next call for level 7.
  LevelProgress& seven = p.Level(7);
  EXPECT_EQ(seven.level, 7);
  EXPECT_TRUE(seven.Locked);
  EXPECT_EQ(seven.Cards, -1);
  EXPECT_EQ(seven.Time, -1.0f);
  seven.Stars = 2;
  EXPECT_EQ(p.Level(7).Stars, 2);
  EXPECT_EQ(p.Progress.size(), 1u);
  // FindLevel gives null for an unknown level and adds nothing, unlike Level(), so it suits code
  // that only wants to look.
  EXPECT_EQ(p.FindLevel(8), nullptr);
  EXPECT_EQ(p.Progress.size(), 1u);

  LevelProgress duplicate;
  duplicate.level = 7;
  duplicate.Stars = 3;
  p.Progress.push_back(duplicate);
  // The first entry wins: the answer is 2 stars, not the 3 of the duplicate behind it.
  EXPECT_EQ(p.Level(7).Stars, 2);
}

TEST_F(SaveDataTest, NextLevelUnlocksTheNewLevelAndKeepsTheBestStars) {
  Player player("Ana", 1);
  PlayerSaveData& p = player.SaveData;
  int levelEvents = 0;
  GlobalEventListeners::LevelChangedEvent.Add([&] { ++levelEvents; });
  p.Ending = true;

  // Finishes level 1 with 4 cards, 80.5 seconds and 2 stars. Level 2 is then both active and
  // unlocked, and one level event is raised for the whole step.
  player.NextLevel(4, 80.5f, 2);
  EXPECT_EQ(p.ActiveLevel, 2);
  EXPECT_EQ(p.UnlockedLevel, 2);
  EXPECT_EQ(levelEvents, 1);
  EXPECT_FALSE(p.Ending);
  const LevelProgress* first = p.FindLevel(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Completed);
  EXPECT_EQ(first->Cards, 4);
  EXPECT_EQ(first->Time, 80.5f);
  EXPECT_EQ(first->Stars, 2);
  const LevelProgress* second = p.FindLevel(2);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->Locked);
  EXPECT_FALSE(second->Completed);
  EXPECT_TRUE(second->NeedShowUnlockedAnimation);

  // Replaying level 1 with fewer stars: best stars stay, cards and time are the new ones, nothing unlocks.
  p.SetActiveLevel(1);
  // Set again to show the difference: unlocking a new level clears Ending, while replaying an old
  // one leaves it as it was.
  p.Ending = true;
  player.NextLevel(9, 20.0f, 1);
  EXPECT_EQ(p.ActiveLevel, 2);
  EXPECT_EQ(p.UnlockedLevel, 2);
  EXPECT_TRUE(p.Ending);
  EXPECT_EQ(p.FindLevel(1)->Stars, 2);
  EXPECT_EQ(p.FindLevel(1)->Cards, 9);
  EXPECT_EQ(p.FindLevel(1)->Time, 20.0f);

  // More stars replace the best.
  p.SetActiveLevel(1);
  player.NextLevel(0, 10.0f, 3);
  EXPECT_EQ(p.FindLevel(1)->Stars, 3);
  // Level 1 gives 3 stars, and level 2 adds nothing because it is not completed.
  EXPECT_EQ(p.TotalStars(), 3);
}

TEST_F(SaveDataTest, OlderProfileUpgradeRunsOnlyForUndatedProfiles) {
  // A date of 0 marks a profile as older. It then moves to its highest unlocked level and, if it
  // is past level 1 and has no gold, receives some. In the first row active level 2 becomes 5 and
  // gold 0 becomes 5000; the dated row has the same numbers and stays unchanged.
  const struct {
    const char* what;
    int64_t lastDate;
    int unlocked;
    int gold;
    int activeLevel;
    int expectedGold;
    int expectedActive;
    int goldEvents;
  } cases[] = {
      {"older profile at level 5 without gold", 0, 5, 0, 2, 5000, 5, 1},
      {"older profile with gold keeps it", 0, 5, 120, 2, 120, 5, 0},
      {"older profile at level 1", 0, 1, 0, 1, 0, 1, 0},
      {"dated profile", 638000000000000000LL, 5, 0, 2, 0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSaveData p;
    p.LastDatePlayed = c.lastDate;
    p.UnlockedLevel = c.unlocked;
    p.Gold = c.gold;
    p.ActiveLevel = c.activeLevel;
    int goldEvents = 0;
    int levelEvents = 0;
    const int goldId = GlobalEventListeners::GoldChangedEvent.Add([&] { ++goldEvents; });
    const int levelId = GlobalEventListeners::LevelChangedEvent.Add([&] { ++levelEvents; });
    p.UpgradeOlderProfile();
    // Removed within the round, because the listeners refer to counters that end with it. Waiting
    // for TearDown would leave them in place for the next case.
    GlobalEventListeners::GoldChangedEvent.Remove(goldId);
    GlobalEventListeners::LevelChangedEvent.Remove(levelId);
    EXPECT_EQ(p.Gold, c.expectedGold);
    EXPECT_EQ(p.ActiveLevel, c.expectedActive);
    EXPECT_EQ(goldEvents, c.goldEvents);
    // The upgrade changes the active level without raising the level event, though it does raise
    // the gold event when it adds gold.
    EXPECT_EQ(levelEvents, 0);
  }
  Player fresh("New");
  fresh.SaveData.UpgradeOlderProfile();
  EXPECT_EQ(fresh.SaveData.Gold, 0);
}

TEST_F(SaveDataTest, TotalsCountWhatTheyName) {
  Player player("Ana", 1);
  PlayerSaveData& p = player.SaveData;
  p.Level(1).Stars = 3;
  p.Level(1).Completed = true;
  p.Level(2).Stars = 2;  // not completed: not counted
  p.Level(3).Stars = 1;
  p.Level(3).Completed = true;
  // Level 1 gives 3 and level 3 gives 1; the 2 stars of level 2 are left out.
  EXPECT_EQ(p.TotalStars(), 4);

  EXPECT_EQ(p.TotalIngredientsFound(), 0);
  p.BookItems[0].QtdeFound = 8;   // ingred_02 needs 8
  p.BookItems[1].QtdeFound = 6;   // ingred_03 needs 7
  p.BookItems[19].QtdeFound = 2;  // more than needed counts
  BookItem object;
  object.Name = "object_07";
  // An object needs -1 and has 0 found, so a bare test of found against needed would count it. The
  // total stays at 2, for the first and the last ingredient.
  object.Qtde = -1;
  p.BookItems.push_back(object);
  EXPECT_EQ(p.TotalIngredientsFound(), 2);

  p.Boosters.JokerUnlocked = true;
  p.Boosters.UndoUnlocked = true;
  // The number of boosters held does not matter for the total; the two unlocked flags alone make
  // it 2.
  p.Boosters.Cannon = 5;
  EXPECT_EQ(p.Boosters.TotalUnlocked(), 2);
}

TEST_F(SaveDataTest, SettersRaiseTheirNotificationAfterTheChange) {
  PlayerSaveData p;
  std::vector<int> seen;
  // Reads the record inside the listener, so 40 and 10 are seen only if the event comes after the
  // new value is stored.
  GlobalEventListeners::GoldChangedEvent.Add([&] { seen.push_back(p.Gold); });
  int removedCalls = 0;
  // Declared before the listener is added because the lambda needs the id that Add() returns. The
  // listener removes itself while it is being called, so the event must allow its list to change
  // during a call; the second level change no longer reaches it.
  int self = 0;
  self = GlobalEventListeners::LevelChangedEvent.Add([&] {
    ++removedCalls;
    GlobalEventListeners::LevelChangedEvent.Remove(self);
  });
  p.SetGold(40);
  p.SetGold(10);
  p.SetActiveLevel(3);
  p.SetActiveLevel(4);
  EXPECT_EQ(seen, (std::vector<int>{40, 10}));
  EXPECT_EQ(p.ActiveLevel, 4);
  EXPECT_EQ(removedCalls, 1);
}

TEST_F(SaveDataTest, RestoreBringsBackTheOptionsOfTheBackupAndReappliesThem) {
  SaveData data;
  data.MusicVolume = 0.2f;
  data.CardDeck = 2;
  data.ShowHelp = true;
  int applied = 0;
  // The action gets the record after the old values are back, so it can apply them directly. It
  // runs once for the restore and not for the backup.
  data.SetRestoreAction([&](BaseSaveData& restored) {
    ++applied;
    EXPECT_EQ(restored.MusicVolume, 0.2f);
  });
  data.Backup();
  data.MusicVolume = 1.0f;
  data.CardDeck = 3;
  data.FullScreen = false;
  data.ShowHelp = false;
  data.Restore();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(data.CardDeck, 2);
  // FullScreen was true by default at the time of the backup and was switched off after it.
  EXPECT_TRUE(data.FullScreen);
  EXPECT_FALSE(data.ShowHelp);  // not part of the backup
  // The copy made by Backup() lives in memory and must not appear in the save text. The error
  // pointer may be null when the reason is not wanted.
  EXPECT_EQ(SaveCodec::Encode(data, nullptr).value_or("").find("shadow"), std::string::npos);
}

TEST_F(SaveDataTest, FoundItemsAreKeptOnce) {
  PlayerSaveData p;
  // The key joins level and object name, so the same object found on another level is a separate
  // entry.
  const std::string key = PlayerSaveData::FoundItemKey(17, "object_05");
  EXPECT_EQ(key, "Level17_object_05");
  EXPECT_FALSE(p.HasFoundItem(key));
  p.AddFoundItem(key);
  // Adding a known key changes nothing, which keeps the list from growing when a level is played
  // again.
  p.AddFoundItem(key);
  EXPECT_TRUE(p.HasFoundItem(key));
  EXPECT_EQ(p.LevelItemsFound.size(), 1u);
}

}  // namespace
}  // namespace game
