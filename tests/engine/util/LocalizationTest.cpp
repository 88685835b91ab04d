/*
 * Checks a translation table filled from tab-separated text and the mapping of system locales to
 * language names. Import checks the header, then merges rows into the table or replaces it;
 * lookups use the current language and fall back to the first language, and finally to the key
 * itself. The current language and the revision live in the table across imports, so several tests
 * import twice and compare what was kept.
 */
#include "engine/util/Localization.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Languages start at the fourth column. The rows carry the edge cases: CRLF endings, empty German
// cells, a row without a key, and a line break written as a backslash and an n.
const char* const kShipped =
    "Key\tType\tDesc\tEnglish\tPortuguese\tGerman\r\n"
    "welcome\tText\tmain menu\tWelcome {0}!\tBem-vindo {0}!\tWillkommen {0}!\r\n"
    "loading\tText\t\tLoading\tCarregando\t\r\n"
    "round\tText\tbanner\tRound {0} of {1}\tRodada {0} de {1}\tRunde {0} von {1}\r\n"
    "\tText\tno key\tskipped\tskipped\tskipped\r\n"
    "two_lines\tText\t\tFirst\\nSecond\tPrimeira\\nSegunda\t\r\n";

class LocalizationTest : public testing::Test {
 protected:
  // Every fixture test starts from its own freshly filled table, with English, the first language,
  // as the current one.
  void SetUp() override { ASSERT_EQ(table.Import(kShipped), ""); }
  Localization table;
};

TEST_F(LocalizationTest, ImportReadsHeaderLanguagesAndRows) {
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Portuguese", "German"}));
  // Five rows follow the header, but the one with an empty key is dropped.
  EXPECT_EQ(table.TermCount(), 4u);
  EXPECT_EQ(table.CurrentLanguage(), "English");
  EXPECT_EQ(table.GetTranslation("loading"), "Loading");
  EXPECT_FALSE(table.Has(""));
  ASSERT_NE(table.Find("welcome"), nullptr);
  EXPECT_EQ(table.Find("welcome")->type, "Text");
  EXPECT_EQ(table.Find("welcome")->description, "main menu");
  EXPECT_EQ(table.GetTranslation("two_lines"), "First\nSecond");
}

TEST_F(LocalizationTest, CurrentLanguageFallsBackToTheFirstForMissingTexts) {
  ASSERT_TRUE(table.SetCurrentLanguage("German"));
  EXPECT_EQ(table.GetTranslation("round"), "Runde {0} von {1}");
  // The German cell of this row is empty, which counts as missing, so the English text answers.
  EXPECT_EQ(table.GetTranslation("loading"), "Loading");
  EXPECT_EQ(table.GetTranslation("two_lines"), "First\nSecond");
  ASSERT_TRUE(table.SetCurrentLanguage("Portuguese"));
  EXPECT_EQ(table.GetTranslation("two_lines"), "Primeira\nSegunda");
  EXPECT_EQ(table.Format("round", 2, 3), "Rodada 2 de 3");
  EXPECT_EQ(table.Format("welcome", "Ana"), "Bem-vindo Ana!");
}

TEST_F(LocalizationTest, LanguageNamesMatchIgnoringCaseAndRegion) {
  struct Case {
    const char* asked;
    bool found;
    const char* current;
  };
  const Case cases[] = {
      {"Portuguese (Brazil)", true, "Portuguese"},
      {"german", true, "German"},
      {"English (United States)", true, "English"},
      {"Korean", false, "English"},
      {"", false, "English"},
  };
  for (const Case& c : cases) {
    // A new table for each case keeps a language chosen by an earlier case from hiding a failed
    // match, which must leave English in place.
    Localization t;
    ASSERT_EQ(t.Import(kShipped), "");
    EXPECT_EQ(t.SetCurrentLanguage(c.asked), c.found) << c.asked;
    EXPECT_EQ(t.CurrentLanguage(), c.current) << c.asked;
  }

  // The region is ignored on the table's side as well: here the header carries it and the request
  // doesn't.
  Localization regional;
  ASSERT_EQ(regional.Import("Key\tType\tDesc\tEnglish (United States)\tPortuguese (Brazil)\nk\t\t\ten\tpt\n"), "");
  EXPECT_TRUE(regional.SetCurrentLanguage("Portuguese"));
  EXPECT_EQ(regional.GetTranslation("k"), "pt");
}

TEST_F(LocalizationTest, LanguageChosenBeforeTheTableLoadsAppliesOnImport) {
  Localization early;
  // With no languages loaded the call reports failure, yet the request is remembered and applied
  // by the next import.
  EXPECT_FALSE(early.SetCurrentLanguage("Portuguese"));
  EXPECT_EQ(early.CurrentLanguage(), "");
  ASSERT_EQ(early.Import(kShipped), "");
  EXPECT_EQ(early.CurrentLanguage(), "Portuguese");
}

TEST_F(LocalizationTest, BadHeaderIsRefusedWithTheFixedMessageAndChangesNothing) {
  const std::string expected = "Bad Spreadsheet Format.\nFirst columns should be 'Key', 'Type' and 'Desc'";
  // In order: wrong letter case, swapped columns, a missing column, commas instead of tabs, and no
  // text at all.
  const char* const bad[] = {
      "key\tType\tDesc\tEnglish\nwelcome\t\t\tX\n",
      "Key\tDesc\tType\tEnglish\nwelcome\t\t\tX\n",
      "Key\tType\n",
      "Key,Type,Desc,English\nwelcome,,,X\n",
      "",
  };
  table.SetCurrentLanguage("German");
  // Read after the language is set, so that only the refused imports could still move it.
  const uint64_t revision = table.Revision();
  for (const char* text : bad) {
    LogCapture log;
    EXPECT_EQ(table.Import(text), expected) << text;
    EXPECT_TRUE(log.Contains(expected));
  }
  EXPECT_EQ(table.Revision(), revision);
  {
    LogCapture log;
    // Even a replacing import must check the header before it clears anything, or the four terms
    // would be lost here.
    EXPECT_EQ(table.Import(bad[1], Localization::ImportMode::Replace), expected);
  }
  EXPECT_EQ(table.TermCount(), 4u);
  EXPECT_EQ(table.CurrentLanguage(), "German");
  EXPECT_EQ(table.GetTranslation("welcome"), "Willkommen {0}!");
}

TEST_F(LocalizationTest, ExternalTableOverridesTermsAndAddsLanguages) {
  const uint64_t before = table.Revision();
  // This text opens with a UTF-8 byte order mark, which must not become part of the first column
  // name. Columns are matched by language name, not position: Polish is second here but is
  // appended as the fourth language.
  ASSERT_EQ(table.Import("\xEF\xBB\xBFKey\tType\tDesc\tEnglish\tPolish\n"
                         "welcome\tText\t\tHi {0}\tWitaj {0}\n"
                         "newterm\tText\t\tNew\t\n"),
            "");
  EXPECT_GT(table.Revision(), before);
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Portuguese", "German", "Polish"}));
  EXPECT_EQ(table.GetTranslation("welcome"), "Hi {0}");
  ASSERT_TRUE(table.SetCurrentLanguage("Polish"));
  EXPECT_EQ(table.Format("welcome", "Jan"), "Witaj Jan");
  EXPECT_EQ(table.GetTranslation("newterm"), "New");
  EXPECT_EQ(table.GetTranslation("loading"), "Loading");
  ASSERT_TRUE(table.SetCurrentLanguage("Portuguese"));
  // The second table has no Portuguese column, so the merge leaves the earlier Portuguese text of
  // this term alone.
  EXPECT_EQ(table.GetTranslation("welcome"), "Bem-vindo {0}!");
}

TEST_F(LocalizationTest, ReplacingImportStartsFromAnEmptyTable) {
  ASSERT_TRUE(table.SetCurrentLanguage("German"));
  ASSERT_EQ(table.Import("Key\tType\tDesc\tEnglish\tPolish\tGerman\nwelcome\t\t\tHi\tWitaj\t\n",
                         Localization::ImportMode::Replace),
            "");
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Polish", "German"}));
  EXPECT_FALSE(table.Has("loading"));
  // The chosen language outlives the replacement because the new table has it too; its cell is
  // empty, so the text below comes from English.
  EXPECT_EQ(table.CurrentLanguage(), "German");
  EXPECT_EQ(table.GetTranslation("welcome"), "Hi");
  ASSERT_TRUE(table.SetCurrentLanguage(table.Languages()[1]));
  EXPECT_EQ(table.GetTranslation("welcome"), "Witaj");
}

TEST_F(LocalizationTest, MissingKeyAnswersItselfAndIsLoggedOnce) {
  const LogLevel level = Log::MinLevel();
  // A missing key is logged at Debug level, so the threshold is lowered for this test and put back
  // at the end.
  Log::SetMinLevel(LogLevel::Debug);
  {
    LogCapture log;
    EXPECT_EQ(table.GetTranslation("achiev_99"), "achiev_99");
    EXPECT_EQ(table.GetTranslation("achiev_99"), "achiev_99");
    // The missing key itself serves as the pattern, so its placeholder is still filled.
    EXPECT_EQ(table.Format("task{0}", 3), "task3");
    EXPECT_FALSE(table.Has("achiev_99"));
    EXPECT_EQ(log.Count("achiev_99"), 1);
    // One line for each distinct missing key: the repeated lookup and Has add none.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Debug);
  }
  Log::SetMinLevel(level);
}

TEST(LanguageFromLocaleTest, MapsEveryGameLanguage) {
  // Only the language part counts, whatever its case; region, encoding and modifier are ignored.
  // The C and POSIX locales, an empty name and languages outside the game's set give English.
  const std::map<std::string, std::string> cases = {
      {"en_US.UTF-8", "English"},
      {"en_GB", "English"},
      {"fr_FR@euro", "French"},
      {"fr_CA.UTF-8", "French"},
      {"de_DE", "German"},
      {"de_AT.UTF-8", "German"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"pt_PT", "Portuguese"},
      {"es_ES.UTF-8", "Spanish"},
      {"es_MX", "Spanish"},
      {"it_IT.UTF-8", "Italian"},
      {"nl_NL.UTF-8", "Dutch"},
      {"nl_BE", "Dutch"},
      {"pl_PL.UTF-8", "Polish"},
      {"cs_CZ.UTF-8", "Czech"},
      {"ru_RU.UTF-8", "Russian"},
      {"ja_JP.UTF-8", "Japanese"},
      {"ko_KR.UTF-8", "Korean"},
      {"PT-br", "Portuguese"},
      {"de", "German"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"sv_SE.UTF-8", "English"},
      {"zh_CN.UTF-8", "English"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(LanguageFromLocaleTest, SystemLanguageTakesTheFirstSetVariable) {
  auto from = [](std::map<std::string, std::string> env) {
    // Stands in for the environment, with null for an unset variable; the returned pointers stay
    // valid because the map outlives the call.
    return SystemLanguage([&env](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
  };
  EXPECT_EQ(from({{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "pt_BR"}}), "German");
  // An empty LC_ALL counts as unset, so the search goes on to LC_MESSAGES.
  EXPECT_EQ(from({{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "pt_BR"}}), "French");
  EXPECT_EQ(from({{"LANG", "pt_BR.UTF-8"}}), "Portuguese");
  EXPECT_EQ(from({}), "English");
}

}  // namespace
}  // namespace eng
