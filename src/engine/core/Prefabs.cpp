/*
 * Keeps object builders in a map keyed by name; registering a name again replaces its builder, and
 * lookups take a string_view without building a string.
 */
#include "engine/core/Prefabs.h"

namespace eng {

void PrefabRegistry::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool PrefabRegistry::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const PrefabRegistry::Builder* PrefabRegistry::Find(std::string_view name) const {
  auto it = builders_.find(name);
  // Points into the map, not at a copy.
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> PrefabRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, b] : builders_) out.push_back(name);
  return out;
}

}  // namespace eng
