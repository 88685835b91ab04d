/*
 * Loads the real sound table and parses the recipe of every row, so a broken asset fails here
 * under its own name.
 */
#include <gtest/gtest.h>

#include <set>

#include "MusicComposer.h"
#include "RecipeParser.h"
#include "SoundTable.h"

namespace sound {
namespace {

// The table and recipes in assets/sounds, as the build renders them.
TEST(ShippedSoundsTest, EveryRowHasAValidRecipe) {
  const auto entries = SoundTable::Load(MARIGOLD_SOUND_TABLE);
  EXPECT_GT(entries.size(), 50u);
  std::set<std::string> music;
  for (const SoundEntry& e : entries) {
    SCOPED_TRACE(e.name);
    const Recipe r = RecipeParser::ParseFile(SoundTable::RecipePath(MARIGOLD_SOUND_TABLE, e));
    if (!r.music) {
      // Plain sounds may last at most 8 seconds; music must loop and run for at least a minute.
      EXPECT_LE(r.length, 8.0);
      continue;
    }
    music.insert(e.name);
    EXPECT_TRUE(e.loop);
    EXPECT_GE(MusicComposer(*r.music, r.seed).Compose().length, 60.0);
  }
  EXPECT_EQ(music, (std::set<std::string>{"music_menu", "music_level"}));
}

}  // namespace
}  // namespace sound
