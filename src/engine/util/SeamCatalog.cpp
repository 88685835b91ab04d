/*
 * Looks up implementation names by interface type.
 */
#include "engine/util/SeamCatalog.h"

namespace eng {

// Built on first call, so static initialisers may register in any order.
std::map<std::type_index, std::string>& SeamCatalog::Entries() {
  static std::map<std::type_index, std::string> entries;
  return entries;
}

std::string SeamCatalog::RealOf(std::type_index interface) {
  const auto it = Entries().find(interface);
  return it == Entries().end() ? std::string() : it->second;
}

}  // namespace eng
