/*
 * Translates editions and languages to names and files through constant tables, formats and parses
 * version numbers, and tells which features an edition has. The table lookups scan from the top
 * and take the first match; the lookups by enum value fall back to a default, while the lookup by
 * name returns nothing. The feature predicates compare the config's edition with fixed lists.
 * Desktop takes its version and date from the same sources as BuildVersion and BuildReleaseDate.
 */
#include "core/GameConfig.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace game {
namespace {

struct PublisherEntry {
  Publisher value;
  std::string_view name;
};

// An edition needs a row here to be found by name; without one PublisherName would call it
// "Default". The row order is also the order PublisherNames lists them in.
constexpr PublisherEntry kPublishers[] = {
    {Publisher::Default, "Default"},
    {Publisher::PortalA, "PortalA"},
    {Publisher::MacStore, "MacStore"},
    {Publisher::PortalB, "PortalB"},
    {Publisher::PortalC, "PortalC"},
    {Publisher::PortalD, "PortalD"},
    {Publisher::PortalE, "PortalE"},
    {Publisher::WinStore, "WinStore"},
    {Publisher::Tolvane, "Tolvane"},
    {Publisher::PortalF, "PortalF"},
    {Publisher::PortalG, "PortalG"},
    {Publisher::PortalH, "PortalH"},
    {Publisher::PortalI, "PortalI"},
    {Publisher::AndroidStoreFree, "AndroidStoreFree"},
    {Publisher::AndroidStoreFull, "AndroidStoreFull"},
    {Publisher::IosStoreFree, "IosStoreFree"},
    {Publisher::IosStoreFull, "IosStoreFull"},
    {Publisher::AndroidAltStoreFree, "AndroidAltStoreFree"},
    {Publisher::AndroidAltStoreFull, "AndroidAltStoreFull"},
    {Publisher::DesktopPortal, "DesktopPortal"},
    {Publisher::MacStoreFull, "MacStoreFull"},
    {Publisher::WinStoreFull, "WinStoreFull"},
    {Publisher::PortalJ, "PortalJ"},
    {Publisher::VendorStoreFull, "VendorStoreFull"},
    {Publisher::PartnerAndroidFull, "PartnerAndroidFull"},
    {Publisher::VendorStoreFree, "VendorStoreFree"},
};

struct LanguageEntry {
  GameLanguage value;
  std::string_view name;
  std::string_view file;
};

// Korean has no translation file of its own; it reads the Korean column of
// the automatic file.
constexpr LanguageEntry kLanguages[] = {
    {GameLanguage::AutoDetect, "", "/lang.txt"},         {GameLanguage::English, "English", "/en.txt"},
    {GameLanguage::French, "French", "/fr.txt"},         {GameLanguage::German, "German", "/de.txt"},
    {GameLanguage::Portuguese, "Portuguese", "/br.txt"}, {GameLanguage::Spanish, "Spanish", "/es.txt"},
    {GameLanguage::Italian, "Italian", "/it.txt"},       {GameLanguage::Dutch, "Dutch", "/nl.txt"},
    {GameLanguage::Polish, "Polish", "/pl.csv"},         {GameLanguage::Czech, "Czech", "/cz.csv"},
    {GameLanguage::Russian, "Russian", "/ru.csv"},       {GameLanguage::Japanese, "Japanese", "/ja.txt"},
    {GameLanguage::Korean, "Korean", "/lang.txt"},
};

constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Ago", "Sep", "Out", "Nov", "Dec"};

// The day this version was released; set at each release.
constexpr GameDate kReleaseDate{1, 6, 2025};

// An unlisted value gets the first row, so AutoDetect has to stay at the top of kLanguages: the
// result is then an empty name and "/lang.txt".
const LanguageEntry& Language(GameLanguage language) {
  for (const LanguageEntry& e : kLanguages)
    if (e.value == language) return e;
  return kLanguages[0];
}

bool IsOneOf(Publisher p, std::initializer_list<Publisher> set) {
  return std::find(set.begin(), set.end(), p) != set.end();
}

}  // namespace

std::string_view PublisherName(Publisher publisher) {
  for (const PublisherEntry& e : kPublishers)
    if (e.value == publisher) return e.name;
  // Reached by a number cast to the enum that has no row, such as 21.
  return "Default";
}

std::optional<Publisher> PublisherFromName(std::string_view name) {
  for (const PublisherEntry& e : kPublishers)
    if (e.name == name) return e.value;
  return std::nullopt;
}

std::string PublisherNames() {
  std::string names;
  for (const PublisherEntry& e : kPublishers) {
    if (!names.empty()) names += ", ";
    names += e.name;
  }
  return names;
}

std::string_view GameLanguageName(GameLanguage language) { return Language(language).name; }

std::string_view ExternalTranslationFile(GameLanguage language) { return Language(language).file; }

std::string GameVersion::GameVersionAsText() const {
  std::string text = std::to_string(Major) + "." + std::to_string(Minor);
  // Dropping a zero Build loses nothing, as Parse reads "1.4" back with Build 0.
  if (Build > 0) text += "." + std::to_string(Build);
  return text;
}

std::string GameVersion::GameVersionAsTextWithBetaLabel() const {
  return GameVersionAsText() + (Major <= 0 ? " Beta" : "");
}

// Cuts one number at a time off the front of the text. "2.3" fills parts with 2, 3 and 0 and ends
// with count 2, which is enough; the missing Build stays 0.
std::optional<GameVersion> GameVersion::Parse(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  while (count < 3) {
    // from_chars skips no leading space and reports a number too large for int as an error, so "
    // 1.2" and "99999999999.0" both give nothing.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parts[count]);
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    ++count;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    // Leaves before the dot test, which would read front() of an empty view.
    if (text.empty()) break;
    if (text.front() != '.') return std::nullopt;
    text.remove_prefix(1);
  }
  if (!text.empty() || count < 2) return std::nullopt;
  return GameVersion{parts[0], parts[1], parts[2]};
}

std::string GameDate::MonthText(int month) {
  // Keeps the index below within the table: month 12 reads entry 11, and 0 or 13 never gets there.
  if (month < 1 || month > 12) return "";
  return std::string(kMonths[month - 1]);
}

std::string GameDate::AsText() const {
  // The day is not padded with a zero. A Month outside 1 to 12 adds no text, so the result then
  // starts with the dash.
  return MonthText(Month) + "-" + std::to_string(Day) + "-" + std::to_string(Year);
}

bool GameConfig::CanRate() const {
  // The bare Publisher is the member, while in front of :: the lookup considers only types,
  // namespaces and templates, so Publisher::MacStore still means the enum.
  return IsOneOf(Publisher, {Publisher::MacStore, Publisher::WinStore, Publisher::AndroidStoreFree,
                             Publisher::AndroidStoreFull, Publisher::IosStoreFree, Publisher::IosStoreFull,
                             Publisher::AndroidAltStoreFree, Publisher::AndroidAltStoreFull, Publisher::MacStoreFull,
                             Publisher::WinStoreFull, Publisher::VendorStoreFull, Publisher::VendorStoreFree});
}

bool GameConfig::CanShowAllButtonOnExtras() const {
  return CanRate() || IsOneOf(Publisher, {Publisher::Tolvane, Publisher::PortalI});
}

bool GameConfig::CanShowAds() const {
  // All four are in CanRate's list as well, and the Full mobile editions count here just like the
  // Free ones.
  return IsOneOf(Publisher, {Publisher::AndroidStoreFree, Publisher::AndroidStoreFull, Publisher::IosStoreFree,
                             Publisher::IosStoreFull});
}

GameConfig GameConfig::Desktop() {
  GameConfig config;
  config.LevelEditor = true;
  config.GameVersion = BuildVersion();
  config.VersionDate = kReleaseDate;
  return config;
}

GameVersion BuildVersion() { return GameVersion::Parse(MARIGOLD_VERSION).value_or(GameVersion{}); }

GameDate BuildReleaseDate() { return kReleaseDate; }

}  // namespace game
