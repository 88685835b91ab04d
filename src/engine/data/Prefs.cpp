/*
 * Keeps typed settings in a sorted map and moves them to and from one JSON object on disk. Load
 * picks the file and fills the map; the getters and setters then work on memory alone, and changes
 * reach the disk only through Save. The JSON number form carries the type: a number without a
 * fraction or exponent loads as int, the others as float.
 */
#include "engine/data/Prefs.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Records.h"

namespace eng {

namespace {

std::string Quoted(const std::filesystem::path& path) {
  std::string text(1, '\'');
  text += path.string();
  text += '\'';
  return text;
}

}  // namespace

bool Prefs::Load(const std::filesystem::path& path) {
  // Set before reading, so a later Save writes to this path even when the load fails.
  path_ = path;
  values_.clear();
  RemoveOrphanedTemporaries(path);
  std::error_code statusError;
  // Only a missing file counts as an empty store. Other status errors go on to ReadFile, which
  // reports them.
  if (std::filesystem::status(path, statusError).type() == std::filesystem::file_type::not_found) return true;

  std::string text;
  std::string error;
  Json json;
  // Entries collect here and replace values_ only once the whole file has been read, so one bad
  // entry discards them all rather than leaving half the settings.
  decltype(values_) loaded;
  bool ok = ReadFile(path, &text, &error, kMaxJsonBytes) && ParseJson(text, json, &error);
  if (ok && !json.is_object()) {
    error = ExpectedMessage("object", json);
    ok = false;
  }
  for (auto entry = json.begin(); ok && entry != json.end(); ++entry) {
    const Json& value = entry.value();
    JsonError failure;
    if (value.is_string()) {
      loaded.emplace(entry.key(), value.get<std::string>());
    } else if (value.is_number_integer()) {
      // Read through the codec so that a number outside the range of int fails the load instead of
      // wrapping: 3000000000 is refused where int has 32 bits.
      int number = 0;
      ok = JsonCodec<int>::Read(value, number, failure);
      loaded.emplace(entry.key(), number);
    } else if (value.is_number_float()) {
      float number = 0;
      ok = JsonCodec<float>::Read(value, number, failure);
      loaded.emplace(entry.key(), number);
    } else {
      ok = failure.Fail(ExpectedMessage("a number or a string", value));
    }
    if (!ok) {
      // Adds the key to the message, so the log names the entry at fault.
      failure.InField(entry.key());
      error = failure.Text();
    }
  }
  if (!ok) {
    Log::Error("Could not read settings file " + Quoted(path) + ": " + error + "; starting with empty settings");
    return false;
  }
  values_ = std::move(loaded);
  return true;
}

bool Prefs::Save(std::string* error) const {
  std::string failure;
  if (path_.empty()) {
    failure = "no settings file has been chosen";
  } else {
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
      if (const auto* number = std::get_if<int>(&value)) {
        json.emplace(key, *number);
      } else if (const auto* real = std::get_if<float>(&value)) {
        // A float of 2 is written as 2.0, not 2, so it loads as a float again and GetInt does not
        // start to accept it.
        json.emplace(key, FloatToJson(*real));
      } else {
        json.emplace(key, std::get<std::string>(value));
      }
    }
    if (WriteFileAtomically(path_, DumpJson(json), &failure)) return true;
  }
  if (error) {
    *error = failure;
  } else {
    Log::Error("Could not save settings: " + failure);
  }
  return false;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const auto* number = std::get_if<int>(&found->second);
  return number ? *number : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  if (const auto* real = std::get_if<float>(&found->second)) return *real;
  // Large ints are rounded here: 16777217 reads as 16777216.
  if (const auto* number = std::get_if<int>(&found->second)) return static_cast<float>(*number);
  return defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const auto* text = std::get_if<std::string>(&found->second);
  return text ? *text : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log::Warning("Settings: ignored a value that is not finite for '" + std::string(key) + "'");
    return;
  }
  Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

// Replaces the value whatever type it had, so SetString on an int key turns it into a string key.
// The lookup works on the string_view, and a std::string key is built only for a new entry.
void Prefs::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

}  // namespace eng
