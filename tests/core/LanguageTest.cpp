/*
 * Starts the application root under different language settings and translation files, then checks
 * which language the text table uses and which name the save record holds. Settings and files are
 * put in place before Start(), because the root's first scene runs there. The fixture's own table
 * has English and Portuguese, so a text from it shows that the shipped table is still in use. The
 * last test needs no root and imports the real shipped tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/MainFixture.h"
#include "engine/core/Engine.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Paths.h"
#include "engine/util/Localization.h"

namespace game::test {
namespace {

using LanguageTest = MainFixture;

// The middle row ends in a bare "\r" and the others in "\r\n", so the import has to accept both as
// row ends. The bytes c5 82 are the UTF-8 form of the last letter of the Polish word.
constexpr const char* kPolishFile =
    "Key\tType\tDesc\tEnglish\tPolish\r\n"
    "round\tText\tbanner\tRound {0}/{1}\tRunda {0}/{1}\r"
    "chapter\tText\tmap\tChapter\tRozdzia\xc5\x82\r\n";

TEST_F(LanguageTest, ExternalPolishFileReplacesTheTextsAndKeepsTheSavedLanguage) {
  RootSetup& services = driver.services().root;
  services.config.ExternalTranslation = true;
  services.config.GameLanguage = GameLanguage::Polish;
  WriteShared("pl.csv", kPolishFile);
  WriteSave(R"({"GameLanguage":"Portuguese"})");
  Main& root = Start();
  const eng::Localization& table = driver.engine().localization();
  EXPECT_EQ(table.CurrentLanguage(), "Polish");
  EXPECT_EQ(table.GetTranslation("round"), "Runda {0}/{1}");
  EXPECT_EQ(table.GetTranslation("chapter"), "Rozdzia\xc5\x82");
  // Both tables have two languages, so two means replacement: merging English and Polish into
  // English and Portuguese would give three.
  EXPECT_EQ(table.Languages().size(), 2u) << "the shipped table was replaced";
  EXPECT_EQ(root.SaveData.GameLanguage, "Portuguese");
}

TEST_F(LanguageTest, BadHeaderLeavesTheTableAndConfiguresTheLanguage) {
  RootSetup& services = driver.services().root;
  services.config.ExternalTranslation = true;
  services.config.GameLanguage = GameLanguage::Polish;
  WriteShared("pl.csv", "Key\tKind\tDesc\tEnglish\tPolish\nround\tText\t\tRound\tRunda\n");
  Main& root = Start();
  EXPECT_TRUE(driver.Logged(eng::Localization::kBadFormatMessage));
  const eng::Localization& table = driver.engine().localization();
  EXPECT_EQ(table.GetTranslation("round"), "Round {0}/{1}");
  EXPECT_EQ(root.SaveData.GameLanguage, "English") << "the fixed language's name, as the table has no Polish";
}

TEST_F(LanguageTest, MissingExternalFileFallsBackToTheShippedTable) {
  RootSetup& services = driver.services().root;
  services.config.ExternalTranslation = true;
  services.config.GameLanguage = GameLanguage::AutoDetect;
  services.systemLanguage = [] { return std::string("Portuguese"); };
  Main& root = Start();
  EXPECT_EQ(root.SaveData.GameLanguage, "Portuguese");
  EXPECT_EQ(driver.engine().localization().GetTranslation("round"), "Rodada {0}/{1}");
}

TEST_F(LanguageTest, JapaneseExternalFileSetsTheSavedLanguage) {
  RootSetup& services = driver.services().root;
  services.config.ExternalTranslation = true;
  services.config.GameLanguage = GameLanguage::Japanese;
  WriteShared("ja.txt", "Key\tType\tDesc\tEnglish\tJapanese\nround\tText\t\tRound\tRaundo\n");
  Main& root = Start();
  // Unlike the Polish file, which leaves the saved name alone, the Japanese one also changes the
  // save record.
  EXPECT_EQ(root.SaveData.GameLanguage, "Japanese");
  EXPECT_EQ(driver.engine().localization().CurrentLanguage(), "Japanese");
}

struct ConfigureCase {
  GameLanguage fixed;
  const char* saved;
  const char* system;
  const char* expected;
};

TEST_F(LanguageTest, ConfiguredLanguageIsTheOneTheTableUses) {
  // AutoDetect tries the saved name first and then the system's. A language the table lacks ends
  // as English: Japanese from the system does, and so does a fixed French, even on a Portuguese
  // system. A saved "portuguese" matches despite its case and is stored back as "Portuguese".
  const ConfigureCase cases[] = {
      {GameLanguage::AutoDetect, "", "Portuguese", "Portuguese"},
      {GameLanguage::AutoDetect, "", "Japanese", "English"},
      {GameLanguage::AutoDetect, "portuguese", "English", "Portuguese"},
      {GameLanguage::AutoDetect, "English", "Portuguese", "English"},
      {GameLanguage::Portuguese, "English", "English", "Portuguese"},
      {GameLanguage::French, "", "Portuguese", "English"},
  };
  std::string system;
  // Captured by reference, so the loop can change the system language after the root has started.
  driver.services().root.systemLanguage = [&system] { return system; };
  Main& root = Start();
  for (const ConfigureCase& c : cases) {
    root.Config.GameLanguage = c.fixed;
    root.SaveData.GameLanguage = c.saved;
    system = c.system;
    // Passing through Portuguese makes the step to English a real change whatever the last case
    // left, so a Portuguese result below must come from the call under test.
    driver.engine().localization().SetCurrentLanguage("Portuguese");
    ASSERT_TRUE(driver.engine().localization().SetCurrentLanguage("English"));
    root.ConfiguraGameLanguage();
    EXPECT_EQ(root.SaveData.GameLanguage, c.expected) << c.saved << " / " << c.system;
    EXPECT_EQ(driver.engine().localization().CurrentLanguage(), c.expected);
  }
}

TEST(LanguageTables, ShippedTablesHaveEveryTermInEnglish) {
  const auto folder = eng::Paths::FindShareFolder(eng::Paths::ProgramFolder()) / "lang";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  eng::Localization table;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".tsv") continue;
    std::string text;
    std::string error;
    ASSERT_TRUE(eng::ReadFile(entry.path(), &text, &error, 1 << 24)) << error;
    EXPECT_EQ(table.Import(text), "") << entry.path();
    // Counted because an empty folder would otherwise pass without importing anything.
    ++files;
  }
  ASSERT_GT(files, 0);
  ASSERT_FALSE(table.Languages().empty());
  EXPECT_EQ(table.Languages()[0], "English");
  // The level's texts are in every shipped language.
  ASSERT_EQ(table.Languages().size(), 5u);
  for (const char* key : {"round", "levelnumber", "roundnumber", "levelunreadable"}) {
    const eng::Localization::Term* term = table.Find(key);
    ASSERT_NE(term, nullptr) << key;
    // Texts and languages share their index, so the sizes must agree before the loop reads both
    // with one index.
    ASSERT_EQ(term->texts.size(), table.Languages().size()) << key;
    for (size_t i = 0; i < term->texts.size(); ++i)
      EXPECT_FALSE(term->texts[i].empty()) << key << " in " << table.Languages()[i];
  }
  EXPECT_EQ(table.Format("round", 2, 3), "Round 2/3");
  EXPECT_EQ(table.Format("levelnumber", 7), "Level 7");
  EXPECT_EQ(table.Format("roundnumber", 1, 2), "Round 1/2");
}

}  // namespace
}  // namespace game::test
