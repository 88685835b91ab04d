#pragma once
// The key-value settings store: int, float and string values read with a
// default, kept in memory and written as one JSON file on Save().

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Prefs {
 public:
  // Forgets every entry and reads `path`, which later saves write to. A
  // missing file gives an empty store. A broken one is logged with its name and
  // what was wrong, the store starts empty, and the file stays as it is until
  // the next Save. Temporary files of the settings file that a crashed
  // writer left are removed. Returns false only for a broken file.
  bool Load(const std::filesystem::path& path);
  // Writes every entry atomically. Without `error`, a failure is logged.
  bool Save(std::string* error = nullptr) const;

  void SetPath(const std::filesystem::path& path) { path_ = path; }
  const std::filesystem::path& Path() const { return path_; }

  // A key holding a value of another type reads as the default, except that
  // an int reads as a float.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  // A NaN or infinity is not stored (the file could not hold it).
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll() { values_.clear(); }

 private:
  using Value = std::variant<int, float, std::string>;

  void Set(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path path_;
};

}  // namespace eng
