#pragma once
// A named set of picture names, standing for one atlas the card table looks
// pictures up in ("CardDeck1", "CardDeck2", "HudAtlas").

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PictureSet {
 public:
  PictureSet() = default;
  explicit PictureSet(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void Add(std::string picture) { pictures_.insert(std::move(picture)); }
  void Add(const std::vector<std::string>& pictures) { pictures_.insert(pictures.begin(), pictures.end()); }
  bool Has(std::string_view picture) const { return pictures_.find(picture) != pictures_.end(); }
  size_t size() const { return pictures_.size(); }

 private:
  std::string name_;
  std::set<std::string, std::less<>> pictures_;
};

}  // namespace game
