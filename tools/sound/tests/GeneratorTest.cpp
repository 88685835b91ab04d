/*
 * Runs Generator on small recipes in temporary folders, to show that a broken row is reported
 * without stopping the others and that music without a loop is refused. Each test has its own
 * folder and clears it before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Generator.h"
#include "RecipeParser.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

// Creates the folders first, since ofstream doesn't. The temporary stream closes at once, so the
// text is written out before the generator runs.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(GeneratorTest, RendersEveryRowAndReportsBrokenRecipes) {
  const fs::path root = fs::temp_directory_path() / "soundgen_generator_test";
  fs::remove_all(root);
  WriteFile(root / "recipes/tick.recipe", "length 0.2\nlayer sine\n  freq 800\n  perc 0.002 0.03\n");
  WriteFile(root / "recipes/broken.recipe", "length 0.2\nlayer sine\n  freq high\n");
  WriteFile(root / "sounds.tsv",
            "name\trecipe\tloop\tdescription\n"
            "Tick Jingle\trecipes/tick.recipe\tno\tA tick.\n"
            "broken\trecipes/broken.recipe\tno\tNot a sound.\n"
            "tick+loop\trecipes/tick.recipe\tyes\tThe tick, looped.\n");

  std::ostringstream log;
  // The result counts failed rows: one of three here, with three jobs. The space and the plus sign
  // in the other names must reach the file names unchanged.
  EXPECT_EQ(Generator::Run((root / "sounds.tsv").string(), (root / "out").string(), 3, log), 1);
  EXPECT_NE(log.str().find("broken: "), std::string::npos);
  EXPECT_NE(log.str().find("'high' is not a number"), std::string::npos);
  EXPECT_TRUE(fs::exists(root / "out/Tick Jingle.wav"));
  EXPECT_TRUE(fs::exists(root / "out/tick+loop.wav"));
  EXPECT_FALSE(fs::exists(root / "out/broken.wav"));

  std::ifstream index(root / "out/index.tsv");
  std::stringstream text;
  text << index.rdbuf();
  EXPECT_NE(text.str().find("Tick Jingle\tTick Jingle.wav\tno\t1\t0.2\n"), std::string::npos);
  // The looped sound is also 0.2 s long: its extra 0.05 s for the cross-fade is trimmed after
  // blending.
  EXPECT_NE(text.str().find("tick+loop\ttick+loop.wav\tyes\t1\t0.2\n"), std::string::npos);
  fs::remove_all(root);
}

TEST(GeneratorTest, MusicMustLoop) {
  const fs::path root = fs::temp_directory_path() / "soundgen_generator_music_test";
  fs::remove_all(root);
  WriteFile(root / "recipes/m.recipe", "music menu\nsection A i\nform A\n");
  // The entry is built by hand with loop set to false, the setting that must be refused for music.
  const SoundEntry entry{"music", "recipes/m.recipe", false, "", 2};
  EXPECT_THROW(Generator::RenderEntry((root / "sounds.tsv").string(), entry), ParseError);
  fs::remove_all(root);
}

}  // namespace
}  // namespace sound
