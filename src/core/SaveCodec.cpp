/*
 * Turns the save record into JSON text and back, refusing a document that breaks a limit. Encode
 * builds the document, checks it, dumps it and then checks the size of the text. DecodeOver
 * parses, checks the same document limits, and converts into the target only after both have
 * passed, finally clamping the game values of each profile. A failed step ends the work, with its
 * reason in `error` if the caller passed one.
 */
#include "core/SaveCodec.h"

#include <utility>
#include <vector>

#include "engine/data/Records.h"

namespace game {

namespace {

bool Refuse(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

std::optional<std::string> SaveCodec::Encode(const SaveData& data, std::string* error) {
  eng::Json document;
  if (!eng::ToJsonValue(data, document, error) || !CheckLimits(document, error)) return std::nullopt;
  std::string text = eng::DumpJson(document);
  if (text.size() > kMaxFileBytes) {
    Refuse(error, "the save of " + std::to_string(text.size()) + " bytes is over the limit of " +
                      std::to_string(kMaxFileBytes));
    return std::nullopt;
  }
  return text;
}

bool SaveCodec::CheckLimits(const eng::Json& document, std::string* error) {
  if (const auto players = document.find("playerList");
      players != document.end() && players->is_array() && players->size() > SaveData::kMaxPlayers) {
    return Refuse(error, std::to_string(players->size()) + " profiles are over the limit of " +
                             std::to_string(SaveData::kMaxPlayers));
  }
  // Iterative, so a deep document cannot exhaust the stack (depth is also capped by the parser).
  std::vector<const eng::Json*> pending{&document};
  // Holds the values still to visit; the first breach ends the walk. The pointers stay valid
  // because the document is not modified meanwhile.
  while (!pending.empty()) {
    const eng::Json* value = pending.back();
    pending.pop_back();
    if (value->is_string()) {
      // Bytes are counted, not characters: 2,000 three-byte characters make 6,000 bytes and are
      // refused.
      const std::size_t bytes = value->get_ref<const std::string&>().size();
      if (bytes > kMaxStringBytes) {
        return Refuse(error, "a string of " + std::to_string(bytes) + " bytes is over the limit of " +
                                 std::to_string(kMaxStringBytes));
      }
    } else if (value->is_array()) {
      if (value->size() > kMaxListEntries) {
        return Refuse(error, "a list of " + std::to_string(value->size()) + " entries is over the limit of " +
                                 std::to_string(kMaxListEntries));
      }
      for (const eng::Json& element : *value) pending.push_back(&element);
    } else if (value->is_object()) {
      // The walk queues values, not keys, so a key's length has to be checked here.
      for (const auto& [key, element] : value->items()) {
        if (key.size() > kMaxStringBytes) {
          return Refuse(error, "a key of " + std::to_string(key.size()) + " bytes is over the limit of " +
                                   std::to_string(kMaxStringBytes));
        }
        pending.push_back(&element);
      }
    }
  }
  return true;
}

bool SaveCodec::DecodeOver(std::string_view text, SaveData& target, std::string* error) {
  eng::Json document;
  if (!eng::ParseJson(text, document, error)) return false;
  if (!CheckLimits(document, error)) return false;
  if (!eng::FromJsonValue(document, target, error)) return false;
  for (Player& player : target.playerList) player.SaveData.ClampToLimits();
  return true;
}

}  // namespace game
