/*
 * Maps probe names to reader functions; a value is computed afresh at each Read, not stored.
 */
#include "engine/script/ProbeRegistry.h"

#include <cstdio>

namespace eng {

void ProbeRegistry::Register(std::string name, Reader reader) { readers_[std::move(name)] = std::move(reader); }

bool ProbeRegistry::Has(std::string_view name) const { return readers_.find(name) != readers_.end(); }

std::optional<std::string> ProbeRegistry::Read(std::string_view name) const {
  auto it = readers_.find(name);
  // Calling an empty std::function would throw, so an empty reader counts as unknown.
  if (it == readers_.end() || !it->second) return std::nullopt;
  return it->second();
}

std::vector<std::string> ProbeRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, reader] : readers_) out.push_back(name);
  return out;
}

std::string ProbeRegistry::Text(double value) {
  char buffer[32];
  // Seven significant digits hide rounding noise: 0.1 + 0.2 reads "0.3".
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

}  // namespace eng
