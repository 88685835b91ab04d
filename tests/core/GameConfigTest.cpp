/*
 * Pins down the texts and rules that depend on how the game was built: version numbers, dates,
 * editions and languages. Most checks are tables of exact values, so a changed spelling or number
 * shows up here. The edition rules are tested by walking through the numeric range of the
 * enumeration and comparing each predicate with a set of editions written out in the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameConfig.h"

namespace game {
namespace {

struct VersionCase {
  GameVersion version;
  const char* text;
  const char* labelled;
};

// The third number is left out when it is zero or negative, so {1, 4, -1} reads "1.4". The beta
// label depends on the first number alone: it is added when that is below 1, even for -1.
TEST(GameConfigTest, VersionTexts) {
  const VersionCase cases[] = {
      {{2, 0, 0}, "2.0", "2.0"},     {{0, 9, 3}, "0.9.3", "0.9.3 Beta"}, {GameVersion{}, "0.1", "0.1 Beta"},
      {{1, 4, 2}, "1.4.2", "1.4.2"}, {{1, 4, -1}, "1.4", "1.4"},         {{-1, 2, 0}, "-1.2", "-1.2 Beta"},
  };
  for (const VersionCase& c : cases) {
    EXPECT_EQ(c.version.GameVersionAsText(), c.text);
    EXPECT_EQ(c.version.GameVersionAsTextWithBetaLabel(), c.labelled);
  }
}

// The version built into the program must agree with the one the build passes in as a macro.
// Parsing takes two or three numbers separated by dots and refuses empty parts, a fourth number
// and trailing letters.
TEST(GameConfigTest, VersionComesFromTheProjectVersion) {
  const auto parsed = GameVersion::Parse(MARIGOLD_VERSION);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(BuildVersion().GameVersionAsText(), parsed->GameVersionAsText());
  EXPECT_EQ(GameVersion::Parse("2.3")->GameVersionAsText(), "2.3");
  for (const char* bad : {"", "1", "1.", "1..2", "a.b", "1.2.3.4", "1.2x"})
    EXPECT_FALSE(GameVersion::Parse(bad).has_value()) << bad;
}

// Months outside 1 to 12 give an empty text. The short names are not those of one language: "Ago"
// and "Out" are Portuguese, "Dec" is not, so a standard month table would not match.
TEST(GameConfigTest, MonthTextsAndDates) {
  EXPECT_EQ(GameDate::MonthText(0), "");
  EXPECT_EQ(GameDate::MonthText(13), "");
  EXPECT_EQ(GameDate::MonthText(-5), "");
  EXPECT_EQ(GameDate::MonthText(1), "Jan");
  EXPECT_EQ(GameDate::MonthText(8), "Ago");
  EXPECT_EQ(GameDate::MonthText(10), "Out");
  EXPECT_EQ(GameDate::MonthText(12), "Dec");
  // The fields are day, month, year, but the text puts the month first. The extra parentheses keep
  // the macro from splitting its argument at the commas inside the braces.
  EXPECT_EQ((GameDate{5, 8, 2021}.AsText()), "Ago-5-2021");
  // A month without a name leaves the dash that follows it.
  EXPECT_EQ((GameDate{5, 0, 2021}.AsText()), "-5-2021");
}

TEST(GameConfigTest, EditionPredicates) {
  const std::set<Publisher> rate{
      Publisher::MacStore,     Publisher::WinStore,     Publisher::AndroidStoreFree,    Publisher::AndroidStoreFull,
      Publisher::IosStoreFree, Publisher::IosStoreFull, Publisher::AndroidAltStoreFree, Publisher::AndroidAltStoreFull,
      Publisher::MacStoreFull, Publisher::WinStoreFull, Publisher::VendorStoreFull,     Publisher::VendorStoreFree};
  const std::set<Publisher> ads{Publisher::AndroidStoreFree, Publisher::AndroidStoreFull, Publisher::IosStoreFree,
                                Publisher::IosStoreFull};
  int editions = 0;
  // 1012 is the value of VendorStoreFree; an edition with a higher number would be missed until
  // this limit is raised.
  for (int value = 0; value <= 1012; ++value) {
    const auto publisher = static_cast<Publisher>(value);
    const std::string_view name = PublisherName(publisher);
    // Skips numbers that belong to no edition: only a real one survives the round trip from value
    // to name and back.
    if (PublisherFromName(name) != publisher) continue;
    ++editions;
    GameConfig config;
    config.Publisher = publisher;
    // The extras button is shown for the editions that can be rated and for two more.
    const bool extras = rate.contains(publisher) || publisher == Publisher::Tolvane || publisher == Publisher::PortalI;
    EXPECT_EQ(config.CanRate(), rate.contains(publisher)) << name;
    EXPECT_EQ(config.CanShowAllButtonOnExtras(), extras) << name;
    EXPECT_EQ(config.CanShowAds(), ads.contains(publisher)) << name;
  }
  // Guards the loop itself: if names stopped matching, the checks above would be skipped without a
  // failure. A new edition has to change this count.
  EXPECT_EQ(editions, 26);

  GameConfig partner;
  partner.Publisher = Publisher::PartnerAndroidFull;
  EXPECT_FALSE(partner.CanRate());
  EXPECT_FALSE(partner.CanShowAllButtonOnExtras());
  EXPECT_FALSE(partner.CanShowAds());
}

// Pins numbers as well as names, so reordering the enumeration fails here. Names are matched by
// case: "default" is refused although Default exists.
TEST(GameConfigTest, EditionNames) {
  EXPECT_EQ(PublisherName(Publisher::PartnerAndroidFull), "PartnerAndroidFull");
  EXPECT_EQ(static_cast<int>(*PublisherFromName("VendorStoreFree")), 1012);
  EXPECT_EQ(static_cast<int>(*PublisherFromName("WinStoreFull")), 22);
  EXPECT_FALSE(PublisherFromName("default").has_value());
  EXPECT_FALSE(PublisherFromName("").has_value());
  EXPECT_NE(PublisherNames().find("Default, PortalA, MacStore"), std::string::npos);
}

TEST(GameConfigTest, DesktopBuild) {
  const GameConfig config = GameConfig::Desktop();
  EXPECT_EQ(config.Publisher, Publisher::Default);
  EXPECT_EQ(config.GameLanguage, GameLanguage::AutoDetect);
  EXPECT_TRUE(config.LevelEditor);
  EXPECT_FALSE(config.CheatMode);
  EXPECT_FALSE(config.ExternalTranslation);
  EXPECT_EQ(config.GameVersion.GameVersionAsText(), BuildVersion().GameVersionAsText());
  // The date varies between builds, so only the range of the month can be checked.
  EXPECT_GE(config.VersionDate.Month, 1);
  EXPECT_LE(config.VersionDate.Month, 12);
}

struct LanguageCase {
  GameLanguage language;
  const char* name;
  const char* file;
};

// Automatic detection has no name but still has a file. Polish, Czech and Russian use .csv where
// the others use .txt, and the file for Portuguese is "br", so names cannot be derived from the
// language by one rule.
TEST(GameConfigTest, LanguageNamesAndTranslationFiles) {
  const LanguageCase cases[] = {
      {GameLanguage::AutoDetect, "", "/lang.txt"},         {GameLanguage::English, "English", "/en.txt"},
      {GameLanguage::French, "French", "/fr.txt"},         {GameLanguage::German, "German", "/de.txt"},
      {GameLanguage::Portuguese, "Portuguese", "/br.txt"}, {GameLanguage::Spanish, "Spanish", "/es.txt"},
      {GameLanguage::Italian, "Italian", "/it.txt"},       {GameLanguage::Dutch, "Dutch", "/nl.txt"},
      {GameLanguage::Polish, "Polish", "/pl.csv"},         {GameLanguage::Czech, "Czech", "/cz.csv"},
      {GameLanguage::Russian, "Russian", "/ru.csv"},       {GameLanguage::Japanese, "Japanese", "/ja.txt"},
  };
  for (const LanguageCase& c : cases) {
    EXPECT_EQ(GameLanguageName(c.language), c.name);
    EXPECT_EQ(ExternalTranslationFile(c.language), c.file);
  }
}

}  // namespace
}  // namespace game
