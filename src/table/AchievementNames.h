#pragma once
// The names of the achievements, as the save data and the achievement list
// know them, with their targets and which found item stands for which.
// Every part that counts or sets an achievement takes its name from here.

#include <array>
#include <string>
#include <string_view>

namespace game::achievements {

inline constexpr int kCount = 58;

inline constexpr const char* kThreeStarLevels = "achiev_01";  // levels 1-10 with 3 stars
inline constexpr const char* kCombo20 = "achiev_02";
inline constexpr const char* kStars150 = "achiev_03";
inline constexpr const char* kLocksOpened = "achiev_04";  // a lock opened with its key
inline constexpr const char* kBombsExploded = "achiev_05";
inline constexpr const char* kJokersPlayed = "achiev_06";  // a joker sent to a waste pile
inline constexpr const char* kCombo32 = "achiev_07";
inline constexpr const char* kRocksBroken = "achiev_08";  // a rock broken to nothing with the hammer
inline constexpr const char* kStars300 = "achiev_09";
inline constexpr const char* kRocketsLaunched = "achiev_10";
inline constexpr const char* kLevelsInaRow = "achiev_11";
inline constexpr const char* kLevelsUnlocked = "achiev_12";
inline constexpr const char* kCardsCut = "achiev_13";  // a card cut with the sword booster
inline constexpr const char* kCombo36 = "achiev_14";
inline constexpr const char* kCrystalBallsUsed = "achiev_15";
inline constexpr const char* kExtraCardsUsed = "achiev_16";
inline constexpr const char* kFiresPutOut = "achiev_17";  // a fire put out with water
inline constexpr const char* kIngredients = "achiev_58";

// The name of achievement `number` (1-58): "achiev_07".
inline std::string Name(int number) {
  return std::string(number < 10 ? "achiev_0" : "achiev_") + std::to_string(number);
}

// The target each achievement is made with, by number - 1.
inline constexpr std::array<int, kCount> kTargets = {
    10, 1, 150, 40, 100, 12, 1, 25, 300, 150, 15, 50, 10, 1, 5, 10, 22,  // 01-17
    1,  1, 1,   1,  1,   1,  1, 1,  1,   1,   1,  1,  1,  1, 1, 1,  1,   // 18-34
    1,  1, 1,   1,  1,   1,  1, 1,  1,   1,   1,  1,  1,  1, 1, 1,  1,   // 35-51
    1,  1, 1,   1,  1,   1,  20};                                        // 52-58

struct ItemAchievement {
  std::string_view item;
  std::string_view achievement;
};

// Story objects count when found in a level, ingredients 12-20 when added to the book.
inline constexpr std::array<ItemAchievement, 40> kItems = {{
    {"object_01", "achiev_18"}, {"object_02", "achiev_19"}, {"object_03", "achiev_20"}, {"ingred_12", "achiev_21"},
    {"object_04", "achiev_22"}, {"object_05", "achiev_23"}, {"object_06", "achiev_24"}, {"ingred_13", "achiev_25"},
    {"object_07", "achiev_26"}, {"object_08", "achiev_27"}, {"object_09", "achiev_28"}, {"ingred_14", "achiev_29"},
    {"object_10", "achiev_30"}, {"object_11", "achiev_31"}, {"object_12", "achiev_32"}, {"ingred_15", "achiev_33"},
    {"object_13", "achiev_34"}, {"object_14", "achiev_35"}, {"object_15", "achiev_36"}, {"ingred_20", "achiev_37"},
    {"object_16", "achiev_38"}, {"object_17", "achiev_39"}, {"object_18", "achiev_40"}, {"ingred_16", "achiev_41"},
    {"object_19", "achiev_42"}, {"object_20", "achiev_43"}, {"object_21", "achiev_44"}, {"ingred_17", "achiev_45"},
    {"object_22", "achiev_46"}, {"object_23", "achiev_47"}, {"object_24", "achiev_48"}, {"ingred_18", "achiev_49"},
    {"object_25", "achiev_50"}, {"object_26", "achiev_51"}, {"object_27", "achiev_52"}, {"ingred_19", "achiev_53"},
    {"object_28", "achiev_54"}, {"object_29", "achiev_55"}, {"object_30", "achiev_56"}, {"object_31", "achiev_57"},
}};

// The achievement an item stands for; empty for an item without one.
inline std::string_view ForItem(std::string_view item) {
  for (const ItemAchievement& entry : kItems)
    if (entry.item == item) return entry.achievement;
  return {};
}

}  // namespace game::achievements
