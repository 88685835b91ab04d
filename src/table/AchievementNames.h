#pragma once
// The names of the achievements, as the save data and the achievement list
// know them. Every part that counts or sets an achievement takes its name
// from here.

namespace game::achievements {

inline constexpr const char* kCombo20 = "achiev_02";
inline constexpr const char* kLocksOpened = "achiev_04";
inline constexpr const char* kBombsExploded = "achiev_05";
inline constexpr const char* kJokersPlayed = "achiev_06";
inline constexpr const char* kCombo32 = "achiev_07";
inline constexpr const char* kRocksBroken = "achiev_08";
inline constexpr const char* kRocketsLaunched = "achiev_10";
inline constexpr const char* kCardsCut = "achiev_13";
inline constexpr const char* kCombo36 = "achiev_14";
inline constexpr const char* kFiresPutOut = "achiev_17";

}  // namespace game::achievements
