/*
 * Checks how SoundTable reads the TAB-separated list of sounds: a header row, then one row for
 * each sound with its name, recipe, loop flag and description. Good rows become entries in file
 * order, and bad tables raise a ParseError with file and line.
 */
#include <gtest/gtest.h>

#include "RecipeParser.h"
#include "SoundTable.h"

namespace sound {
namespace {

TEST(SoundTableTest, ReadsRowsKeepingNamesExactly) {
  // Names keep their spaces and dashes. The second row ends in a carriage return, which must not
  // end up in its empty description.
  const auto entries = SoundTable::Parse(
      "# comment\nname\trecipe\tloop\tdescription\n"
      "Level Completed Jingle\trecipes/win.recipe\tno\tThe level is won.\n"
      "sfx -bonus\trecipes/bonus.recipe\tno\t\r\n"
      "\n"
      "sfx_fire\trecipes/fire.recipe\tyes\tLooped.\n",
      "t.tsv");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "Level Completed Jingle");
  EXPECT_EQ(entries[0].recipe, "recipes/win.recipe");
  EXPECT_FALSE(entries[0].loop);
  EXPECT_EQ(entries[1].name, "sfx -bonus");
  EXPECT_EQ(entries[1].description, "");
  EXPECT_TRUE(entries[2].loop);
  EXPECT_EQ(entries[2].line, 6);
  // Recipe paths are relative to the table's own directory.
  EXPECT_EQ(SoundTable::RecipePath("/a/b/sounds.tsv", entries[2]), "/a/b/recipes/fire.recipe");
}

TEST(SoundTableTest, RejectsBadTables) {
  const std::string header = "name\trecipe\tloop\tdescription\n";
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"card\trecipes/card.recipe\tno\tx\n",
       "t.tsv:1: the first row must be the header: name, recipe, loop, description"},
      {header + "card\trecipes/card.recipe\tno\n", "t.tsv:2: expected 4 TAB-separated columns, got 3"},
      {header + "card\tr\tmaybe\tx\n", "t.tsv:2: the loop column is 'yes' or 'no'"},
      {header + "card\tr\tno\tx\ncard\tr\tno\ty\n", "t.tsv:3: sound 'card' is listed twice"},
      {header + "a/b\tr\tno\tx\n", "t.tsv:2: a sound name must be non-empty and hold no '/'"},
      {header + "card\t\tno\tx\n", "t.tsv:2: sound 'card' has no recipe"},
      {"# only a comment\n", "t.tsv:1: the table is empty"},
  };
  for (const auto& c : cases) {
    try {
      SoundTable::Parse(c.text, "t.tsv");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const ParseError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace sound
