#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace atlas {

// One sprite of an atlas as the manifest describes it; sizes in world units.
struct SpriteDef {
  std::string name;
  double width = 0, height = 0;
  double pivotX = 0.5, pivotY = 0.5;            // from the left, from the bottom
  std::optional<std::array<double, 4>> border;  // nine-slice insets: left, top, right, bottom
  double density = 1;                           // pixels per world unit at scale 1
  double maxDensity = 0;                        // cap on pixels per world unit, 0 = none
  nlohmann::json layers = nlohmann::json::array();

  // Pixels per world unit when building at `scale`.
  double DensityAt(int scale) const;
  int PixelWidth(int scale) const;
  int PixelHeight(int scale) const;
};

// An atlas manifest (assets/atlases/<Atlas>.json) with its includes and generators expanded.
struct Manifest {
  std::string atlas;
  std::vector<int> scales{1, 2};
  int maxPage = 2048;
  int padding = 2;
  std::vector<SpriteDef> sprites;
  std::string assetsDir;        // base for relative source paths
  std::set<std::string> files;  // every manifest file read

  // Reads a manifest; throws std::runtime_error with the file and sprite on errors.
  static Manifest Load(const std::string& path, const std::string& assetsDir);
};

}  // namespace atlas
