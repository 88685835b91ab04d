#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace atlas {

// One icon taken out of an Iconify JSON set: its SVG body and view box.
struct Icon {
  std::string body;
  double left = 0, top = 0, width = 16, height = 16;
  int rotate = 0;  // quarter turns clockwise
  bool hFlip = false, vFlip = false;

  // A standalone SVG document of the icon; `currentColor` in the body becomes `color`.
  std::string Document(const std::string& color = "#000000") const;
  // The body with its flips and quarter turns applied, in the icon's view box.
  std::string TransformedBody() const;
};

// Iconify JSON icon sets installed from npm under `<root>/@iconify-json/<prefix>/icons.json`,
// loaded once each on first use.
class IconSets {
 public:
  explicit IconSets(std::string nodeModulesDir) : root_(std::move(nodeModulesDir)) {}

  // Looks up "prefix:name"; throws std::runtime_error when the set or the icon is missing.
  Icon Find(const std::string& reference);
  // The file that holds a reference's set (for dependency lists).
  std::string SetFile(const std::string& reference) const;

 private:
  const nlohmann::json& Load(const std::string& prefix);

  std::string root_;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<nlohmann::json>> sets_;
};

}  // namespace atlas
