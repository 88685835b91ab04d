#pragma once
// Named read-only values that scripts and tests can inspect ("scene",
// "stats.score", ...). Each subsystem registers the probes of what it builds.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ProbeRegistry {
 public:
  using Reader = std::function<std::string()>;

  // Adds a probe, or replaces the reader of an existing one.
  void Register(std::string name, Reader reader);
  bool Has(std::string_view name) const;
  // The probe's current value; nullopt for an unknown name.
  std::optional<std::string> Read(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Plain renderings of common values for readers.
  static std::string Text(bool value) { return value ? "true" : "false"; }
  static std::string Text(double value);
  static std::string Text(int64_t value) { return std::to_string(value); }
  static std::string Text(int value) { return std::to_string(value); }

 private:
  std::map<std::string, Reader, std::less<>> readers_;
};

}  // namespace eng
