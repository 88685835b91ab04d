/*
 * Finds obstacle rules by kind or by stored name and converts kinds to and from JSON, all through
 * kObstacleRules.
 */
#include "table/Obstacles.h"

#include <string>

namespace game {

const ObstacleRule& RuleOf(ObstacleKind kind) {
  for (const ObstacleRule& rule : kObstacleRules)
    if (rule.kind == kind) return rule;
  // A kind without a row gets the first row, None, so that row must stay first; the others may be
  // in any order.
  return kObstacleRules[0];
}

const char* ObstacleName(ObstacleKind kind) { return RuleOf(kind).name; }

std::optional<ObstacleKind> ObstacleFromName(std::string_view name) {
  for (const ObstacleRule& rule : kObstacleRules)
    if (name == rule.name) return rule.kind;
  return std::nullopt;
}

}  // namespace game

namespace eng {

bool JsonCodec<game::ObstacleKind>::Write(const game::ObstacleKind& value, Json& out, JsonError& error) {
  return JsonCodec<std::string>::Write(game::ObstacleName(value), out, error);
}

bool JsonCodec<game::ObstacleKind>::Read(const Json& in, game::ObstacleKind& value, JsonError& error) {
  std::string name;
  if (!JsonCodec<std::string>::Read(in, name, error)) return false;
  const std::optional<game::ObstacleKind> kind = game::ObstacleFromName(name);
  if (!kind) return error.Fail("unknown obstacle \"" + name + "\"");
  // Assigned only after the name is recognised, so a failed read leaves the caller's value
  // untouched.
  value = *kind;
  return true;
}

}  // namespace eng
