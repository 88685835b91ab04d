#pragma once
// The obstacles that sit on table cards, and the one table of what each of
// them allows. In memory an obstacle is an ObstacleKind; its stored name
// ("lock", "rock_2", ...) appears only in level and save files, where the
// record codec converts it, and as the name of its picture.

#include <array>
#include <optional>
#include <string_view>

#include "engine/data/Records.h"

namespace game {

enum class ObstacleKind { None, Lock, Rock2, Rock1, Water, Fire, Root, Ice };

struct ObstacleRule {
  ObstacleKind kind;
  // The stored name, and the obstacle picture's name when `picture` is set.
  const char* name;
  // A face-down card turns over on its own (PodeVirar).
  bool turnsOver;
  // The card can be played (PodeCombinar).
  bool playable;
  // The card is always shown face up.
  bool alwaysFaceUp;
  // The card is dealt face up.
  bool dealtFaceUp;
  // The picture (or the fire) stays hidden from the deal until it is revealed.
  bool hiddenWhileDealt;
  // Bombs, rockets and fireballs can destroy the card.
  bool blastable;
  // The card gets a random face when a round is built.
  bool randomFace;
  // The card shows the obstacle picture (fire has its flames instead).
  bool picture;
};

// clang-format off
inline constexpr std::array<ObstacleRule, 8> kObstacleRules{{
    // kind                 name      turns  plays  up     dealtUp hidden blast  random picture
    {ObstacleKind::None,   "",       true,  true,  false, false,  false, true,  true,  false},
    {ObstacleKind::Lock,   "lock",   false, false, false, false,  true,  false, true,  true},
    {ObstacleKind::Rock2,  "rock_2", false, false, false, false,  true,  false, true,  true},
    {ObstacleKind::Rock1,  "rock_1", false, false, false, false,  false, false, false, true},
    {ObstacleKind::Water,  "water",  true,  true,  true,  false,  true,  true,  true,  true},
    {ObstacleKind::Fire,   "fire",   false, false, false, false,  true,  false, true,  false},
    {ObstacleKind::Root,   "root",   true,  true,  true,  false,  true,  false, true,  true},
    {ObstacleKind::Ice,    "ice",    false, false, false, true,   false, false, false, true},
}};
// clang-format on

const ObstacleRule& RuleOf(ObstacleKind kind);
const char* ObstacleName(ObstacleKind kind);
// The kind a stored name stands for; nothing for a name no obstacle has.
std::optional<ObstacleKind> ObstacleFromName(std::string_view name);
inline bool IsRock(ObstacleKind kind) { return kind == ObstacleKind::Rock1 || kind == ObstacleKind::Rock2; }

}  // namespace game

namespace eng {

// Obstacles are stored by name; an unknown name fails the file.
template <>
struct JsonCodec<game::ObstacleKind> {
  static bool Write(const game::ObstacleKind& value, Json& out, JsonError& error);
  static bool Read(const Json& in, game::ObstacleKind& value, JsonError& error);
};

}  // namespace eng
