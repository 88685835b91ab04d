/*
 * Translates sorting layer names to numbers and back by searching one constant table. All three
 * lookups read that table, so a layer constant without a row here is unknown to them. Names must
 * match exactly, including case.
 */
#include "engine/render/SortingLayers.h"

#include <string>

#include "engine/base/Log.h"

namespace eng {

namespace {
struct Layer {
  std::string_view name;
  int value;
};
constexpr Layer kLayers[] = {
    {"Background", SortingLayers::kBackground},
    {"Default", SortingLayers::kDefault},
    {"Effects", SortingLayers::kEffects},
    {"CanvasMain", SortingLayers::kCanvasMain},
    {"UI", SortingLayers::kUI},
};
}  // namespace

// Logs nothing for an unknown name, unlike Value.
bool SortingLayers::Exists(std::string_view name) {
  for (const Layer& l : kLayers)
    if (l.name == name) return true;
  return false;
}

int SortingLayers::Value(std::string_view name) {
  for (const Layer& l : kLayers)
    if (l.name == name) return l.value;
  Log::Warning("Unknown sorting layer \"" + std::string(name) + "\", using Default");
  return kDefault;
}

std::string_view SortingLayers::Name(int value) {
  for (const Layer& l : kLayers)
    if (l.value == value) return l.name;
  return {};
}

}  // namespace eng
