#pragma once
// The edition settings of a build: which store or partner it is made for,
// whether the language is fixed, a few switches, and the version number and
// date shown to the player. Also the two enumerations the whole game uses
// for editions and languages, and the predicates other screens ask.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Publisher : int32_t {
  Default = 0,
  PortalA = 1,
  MacStore = 2,
  PortalB = 3,
  PortalC = 4,
  PortalD = 5,
  PortalE = 6,
  WinStore = 7,
  Tolvane = 8,
  PortalF = 9,
  PortalG = 10,
  PortalH = 11,
  PortalI = 12,
  AndroidStoreFree = 13,
  AndroidStoreFull = 14,
  IosStoreFree = 15,
  IosStoreFull = 16,
  AndroidAltStoreFree = 17,
  AndroidAltStoreFull = 18,
  DesktopPortal = 19,
  MacStoreFull = 20,
  WinStoreFull = 22,
  PortalJ = 70,
  VendorStoreFull = 101,
  PartnerAndroidFull = 102,
  VendorStoreFree = 1012,
};

enum class GameLanguage : int32_t {
  AutoDetect = 0,
  English = 1,
  French = 2,
  German = 3,
  Portuguese = 4,
  Spanish = 5,
  Italian = 6,
  Dutch = 7,
  Polish = 8,
  Czech = 9,
  Russian = 10,
  Japanese = 11,
  Korean = 12,
};

// The edition's name, as shown in the build overlay and sent with analytics.
std::string_view PublisherName(Publisher publisher);
// The edition of that exact name; nothing for an unknown one.
std::optional<Publisher> PublisherFromName(std::string_view name);
// Every edition's name, separated by ", ", for messages.
std::string PublisherNames();

// The language's name in the localisation table ("English", ...); "" for AutoDetect.
std::string_view GameLanguageName(GameLanguage language);
// The external translation file in the shipped data folder, such as "/pl.csv".
std::string_view ExternalTranslationFile(GameLanguage language);

struct GameVersion {
  int Major = 0;
  int Minor = 1;
  int Build = 0;

  // "1.4", or "1.4.2" when Build is above 0.
  std::string GameVersionAsText() const;
  // GameVersionAsText, with " Beta" while Major is 0 or less.
  std::string GameVersionAsTextWithBetaLabel() const;
  // "0.1.0" and "2.3" style text; nothing when it is not one.
  static std::optional<GameVersion> Parse(std::string_view text);
};

struct GameDate {
  int Day = 1;
  int Month = 1;
  int Year = 2024;

  // "Jan" ... "Dec" (with the game's own "Ago" and "Out"); "" outside 1 to 12.
  static std::string MonthText(int month);
  // For example "Ago-5-2021".
  std::string AsText() const;
};

struct GameConfig {
  game::Publisher Publisher = game::Publisher::Default;
  game::GameLanguage GameLanguage = game::GameLanguage::AutoDetect;
  bool CheatMode = false;
  bool NoCustomCursor = false;
  bool LevelEditor = false;
  bool ExternalTranslation = false;
  game::GameVersion GameVersion;
  GameDate VersionDate;

  // The editions with a store rating prompt (also the terms-and-privacy consent).
  bool CanRate() const;
  // CanRate editions plus Tolvane and PortalI: the full extras dialog.
  bool CanShowAllButtonOnExtras() const;
  // The editions with rewarded advertisements.
  bool CanShowAds() const;

  // The desktop build: Default edition, language chosen automatically, level
  // editor on, cheats off, the version of this build and its release date.
  static GameConfig Desktop();
};

// The version of this build (the project version) and its release date.
GameVersion BuildVersion();
GameDate BuildReleaseDate();

}  // namespace game
