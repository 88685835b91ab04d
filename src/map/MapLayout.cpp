/*
 * Reads the map layout from JSON into a local record and moves it out only on success, so a failed
 * load leaves the caller's layout untouched.
 */
#include "map/MapLayout.h"

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"

namespace game {

bool MapLayout::Load(const std::filesystem::path& shareFolder, MapLayout& out) {
  const std::filesystem::path file = shareFolder / kFile;
  std::string text, error;
  MapLayout layout;
  if (!eng::ReadFile(file, &text, &error) || !eng::FromJsonOver(text, layout, &error)) {
    eng::Log::Error("Map layout " + file.string() + ": " + error);
    return false;
  }
  out = std::move(layout);
  return true;
}

}  // namespace game
