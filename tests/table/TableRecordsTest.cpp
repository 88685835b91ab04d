/*
 * Pins down the stored form of the table's records and two small helpers of CardBoard. Written
 * turns a record into text and parses it again, so the tests see what a file would hold: which
 * fields are written, in what order, and whether as a number or a name. Reading goes over an
 * existing record, which makes the values set beforehand matter: they show what is kept when a key
 * is absent or the text is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/Records.h"
#include "table/CardBoard.h"
#include "table/CardBoardConfig.h"
#include "table/CardBoardSave.h"

namespace {

// Returns the keys in the order the object yields them. The tests need a Json that keeps the
// written order, since a card's keys are not alphabetical: CardType comes before CardNaipe.
std::vector<std::string> KeysOf(const eng::Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

eng::Json Written(const auto& record) {
  std::optional<std::string> text = eng::ToJson(record);
  EXPECT_TRUE(text.has_value());
  eng::Json json;
  EXPECT_TRUE(eng::ParseJson(*text, json, nullptr));
  return json;
}

TEST(TableRecords, LayoutWritesBackgroundAndMesaWithCardKeysInOrder) {
  game::CardBoardSave layout;
  layout.Background = 4;
  // Both piles are filled so that their absence from the keys below means they are not written,
  // not that they were empty.
  layout.Deck.resize(2);
  layout.DeckVirado.resize(1);
  layout.Mesa.push_back(game::CardSave{
      game::CardType::Joker, game::Naipe::Heart, 7, true, {1.5f, -2, -3}, {0, 0, 10}, game::ObstacleKind::Lock, true});
  const eng::Json json = Written(layout);
  EXPECT_EQ(KeysOf(json), (std::vector<std::string>{"Background", "Mesa"}));
  const eng::Json& card = json["Mesa"][0];
  EXPECT_EQ(KeysOf(card), (std::vector<std::string>{"CardType", "CardNaipe", "CardNumber", "Flipped", "Position",
                                                    "Rotation", "Obstacle", "FixedCard"}));
  // Type and suit are stored as plain numbers, so reordering those enums would change the meaning
  // of stored layouts. Obstacles go by name instead.
  EXPECT_EQ(card["CardType"], 2);
  EXPECT_EQ(card["CardNaipe"], 2);
  EXPECT_EQ(KeysOf(card["Position"]), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_FLOAT_EQ(card["Position"]["x"].get<float>(), 1.5f);

  game::CardBoardSave back;
  ASSERT_TRUE(eng::FromJsonOver(*eng::ToJson(layout), back, nullptr));
  ASSERT_EQ(back.Mesa.size(), 1u);
  EXPECT_EQ(back.Mesa[0].Obstacle, game::ObstacleKind::Lock);
  // The two stock cards set above are lost on the way through the text, as a layout holds just the
  // background and the table.
  EXPECT_TRUE(back.Deck.empty());
}

TEST(TableRecords, ObstaclesAreStoredByNameAndAnUnknownNameFailsTheFile) {
  for (const game::ObstacleRule& rule : game::kObstacleRules) {
    game::CardSave card;
    card.Obstacle = rule.kind;
    const eng::Json json = Written(card);
    EXPECT_EQ(json["Obstacle"], rule.name);
    game::CardSave back;
    // Starts from a value other than the default, so a reader that skipped the field would show
    // up, also for the rule whose kind is None.
    back.Obstacle = game::ObstacleKind::Ice;
    ASSERT_TRUE(eng::FromJsonOver(json.dump(), back, nullptr)) << rule.name;
    EXPECT_EQ(back.Obstacle, rule.kind) << rule.name;
  }
  game::CardSave card;
  card.Obstacle = game::ObstacleKind::Lock;
  std::string error;
  // CardNumber comes first and is valid, yet it stays at its default 1: one bad value refuses the
  // whole text, and the record is left untouched.
  EXPECT_FALSE(eng::FromJsonOver(R"({"CardNumber":3,"Obstacle":"moss"})", card, &error));
  EXPECT_NE(error.find("moss"), std::string::npos) << error;
  EXPECT_EQ(card.Obstacle, game::ObstacleKind::Lock);
  EXPECT_EQ(card.CardNumber, 1) << "nothing half-read is kept";
}

TEST(TableRecords, ConfigurationKeysInOrder) {
  game::CardBoardConfig config;
  // GetLevel adds the entry, which gives Levels[0] something to show.
  config.GetLevel("7").Cards = 3;
  const eng::Json json = Written(config);
  EXPECT_EQ(KeysOf(json), (std::vector<std::string>{"CanCalculateScore", "Level", "Levels", "Score1Star", "Score2Star",
                                                    "Score3Star", "Tasks", "TotalCards"}));
  EXPECT_EQ(KeysOf(json["Levels"][0]), (std::vector<std::string>{"Cards", "Level"}));
  EXPECT_EQ(KeysOf(json["Tasks"]),
            (std::vector<std::string>{"AlterningColorsInaRow", "BlackCardsInaRow", "CardsInARow",
                                      "CardsInARowAscending", "CardsInARowDescending", "ClearAllCards", "ClubsInaRow",
                                      "DiamondsInaRow", "FacedCardsInaRow", "HeartsInaRow", "MinScore", "NoClubsInaRow",
                                      "NoDiamondsInaRow", "NoErrors", "NoFacedCardsInaRow", "NoHeartsInaRow",
                                      "NoSpadesInaRow", "RedCardsInaRow", "SpadesInaRow"}));
}

TEST(TableRecords, ConfigurationReadOverDefaults) {
  game::CardBoardConfig config;
  // Keys missing from the text keep their defaults and an unknown key is skipped without an error.
  ASSERT_TRUE(eng::FromJsonOver(R"({"Score1Star":500,"Unknown":3})", config, nullptr));
  EXPECT_EQ(config.Score1Star, 500);
  EXPECT_TRUE(config.CanCalculateScore);
  EXPECT_TRUE(config.Tasks.ClearAllCards);
  EXPECT_FALSE(config.Tasks.NoErrors);
  EXPECT_EQ(config.Level, -1);

  std::string error;
  // The good Level 4 is dropped along with the bad Score1Star, and the error names the key at
  // fault.
  EXPECT_FALSE(eng::FromJsonOver(R"({"Score1Star":"x","Level":4})", config, &error));
  EXPECT_EQ(config.Level, -1) << "a refused file leaves the record as it was";
  EXPECT_NE(error.find("Score1Star"), std::string::npos);
}

TEST(TableRecords, GetLevelFindsOrAppends) {
  game::CardBoardConfig config;
  // GetLevel returns a reference into Levels. Names must match in full, so "7b" gets its own
  // entry, while the second "7" finds the first and replaces 20 with 15.
  config.GetLevel("7").Cards = 20;
  config.GetLevel("7b").Cards = 18;
  config.GetLevel("7").Cards = 15;
  ASSERT_EQ(config.Levels.size(), 2u);
  EXPECT_EQ(config.Levels[0].Level, "7");
  EXPECT_EQ(config.Levels[0].Cards, 15);
  EXPECT_EQ(config.Levels[1].Level, "7b");
}

TEST(TableRecords, LevelName) {
  // Padded with zeros to three digits; a longer number is written whole, as 1000 shows.
  const std::pair<int, const char*> cases[] = {{1, "001"},  {7, "007"},   {10, "010"},  {45, "045"},
                                               {99, "099"}, {100, "100"}, {120, "120"}, {1000, "1000"}};
  for (const auto& [level, name] : cases) EXPECT_EQ(game::CardBoard::LevelName(level), name) << level;
}

TEST(TableRecords, StockSlots) {
  // Slot n lies at x = -60 + 2n and z = -n: slot 1 at -58, slot 30 at 0. From there x stays at 0,
  // but z goes on to -31, so later cards still get a depth of their own.
  EXPECT_EQ(game::CardBoard::DeckCardPosition(1), eng::Vec3(-58, 0, -1));
  EXPECT_EQ(game::CardBoard::DeckCardPosition(2), eng::Vec3(-56, 0, -2));
  EXPECT_EQ(game::CardBoard::DeckCardPosition(30), eng::Vec3(0, 0, -30));
  EXPECT_EQ(game::CardBoard::DeckCardPosition(31), eng::Vec3(0, 0, -31));
}

}  // namespace
