/*
 * Turns the save record into JSON text and back. Decoding parses the text, checks the size limits
 * and then converts the values, stopping at the first stage that fails, so an oversized document
 * is turned down before the target is involved. The failing stage supplies the reason.
 */
#include "core/SaveCodec.h"

#include <utility>
#include <vector>

#include "engine/data/Records.h"

namespace game {

namespace {

// Lets a check set its reason and fail in one statement; with a null `error` the text is dropped.
bool Refuse(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

std::optional<std::string> SaveCodec::Encode(const SaveData& data, std::string* error) {
  return eng::ToJson(data, error);
}

bool SaveCodec::CheckLimits(const eng::Json& document, std::string* error) {
  // Iterative, so a deep document cannot exhaust the stack (depth is also capped by the parser).
  std::vector<const eng::Json*> pending{&document};
  // The stack holds pointers into `document`, which must stay unchanged during the walk. The
  // visiting order affects only which of several breaches is reported.
  while (!pending.empty()) {
    const eng::Json* value = pending.back();
    pending.pop_back();
    if (value->is_string()) {
      const std::size_t bytes = value->get_ref<const std::string&>().size();
      // The limit counts UTF-8 bytes, not characters, and is inclusive: 4096 bytes pass and 4097
      // are refused.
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
  return eng::FromJsonValue(document, target, error);
}

}  // namespace game
