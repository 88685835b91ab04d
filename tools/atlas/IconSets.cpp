/*
 * Finds icons by "prefix:name" in JSON icon sets on disk and turns them into SVG text. Find splits
 * the reference, gets the parsed set from Load, follows aliases to the entry with a body and
 * returns a self-contained Icon; Document then wraps that body, after TransformedBody has applied
 * flips and turns. Load keeps parsed sets in a map guarded by a mutex, and the references it
 * returns stay valid because entries are not removed.
 */
#include "IconSets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Svg.h"

namespace atlas {

namespace {

// Cuts at the first colon, so "a:b:c" gives "a" and "b:c". A missing colon or an empty side
// throws.
std::pair<std::string, std::string> Split(const std::string& reference) {
  const auto colon = reference.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == reference.size()) {
    throw std::runtime_error("icon reference must be prefix:name, got '" + reference + "'");
  }
  return {reference.substr(0, colon), reference.substr(colon + 1)};
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // does not loop forever.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

}  // namespace

// SVG applies a transform list from right to left, so the flips act first and the turn about the
// view box centre last. A horizontal flip maps x to 2 * left + width - x: with left 0 and width
// 24, x = 4 becomes 20.
std::string Icon::TransformedBody() const {
  std::string transform;
  const double cx = left + width / 2, cy = top + height / 2;
  if (rotate % 4 != 0) {
    transform += "rotate(" + svg::Num(90.0 * (rotate % 4)) + " " + svg::Num(cx) + " " + svg::Num(cy) + ") ";
  }
  if (hFlip) transform += "translate(" + svg::Num(2 * left + width) + " 0) scale(-1 1) ";
  if (vFlip) transform += "translate(0 " + svg::Num(2 * top + height) + ") scale(1 -1) ";
  if (transform.empty()) return body;
  transform.pop_back();
  return "<g transform=\"" + transform + "\">" + body + "</g>";
}

std::string Icon::Document(const std::string& color) const {
  std::string inner = TransformedBody();
  ReplaceAll(inner, "currentColor", color);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"" +
         svg::Num(left) + " " + svg::Num(top) + " " + svg::Num(width) + " " + svg::Num(height) + "\" width=\"" +
         svg::Num(width) + "\" height=\"" + svg::Num(height) + "\">" + inner + "</svg>";
}

std::string IconSets::SetFile(const std::string& reference) const {
  return root_ + "/@iconify-json/" + Split(reference).first + "/icons.json";
}

const nlohmann::json& IconSets::Load(const std::string& prefix) {
  // Held during the parse too, so two threads asking for the same set do not load it twice.
  std::lock_guard lock(mutex_);
  auto found = sets_.find(prefix);
  if (found != sets_.end()) return *found->second;
  const std::string path = root_ + "/@iconify-json/" + prefix + "/icons.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("icon set '" + prefix + "' not installed (" + path +
                             "); run scripts/setup-deps or 'npm ci' in assets/");
  }
  std::stringstream text;
  text << in.rdbuf();
  auto json = std::make_unique<nlohmann::json>(nlohmann::json::parse(text.str()));
  // Taken before the move empties the pointer; the JSON object itself stays where it is on the
  // heap.
  const auto& ref = *json;
  sets_.emplace(prefix, std::move(json));
  return ref;
}

Icon IconSets::Find(const std::string& reference) {
  const auto [prefix, name] = Split(reference);
  const nlohmann::json& set = Load(prefix);
  const auto& icons = set.at("icons");
  const nlohmann::json empty = nlohmann::json::object();
  const auto& aliases = set.contains("aliases") ? set.at("aliases") : empty;

  Icon icon;
  icon.width = set.value("width", 16.0);
  icon.height = set.value("height", 16.0);
  icon.left = set.value("left", 0.0);
  icon.top = set.value("top", 0.0);

  // Aliases chain to a parent icon; their flips and turns add up on the way.
  std::string current = name;
  int rotate = 0;
  bool hFlip = false, vFlip = false;
  // The limit ends alias cycles: an alias that names itself throws after 16 rounds.
  for (int depth = 0; depth < 16; ++depth) {
    const nlohmann::json* entry = nullptr;
    bool isAlias = false;
    if (icons.contains(current)) {
      entry = &icons.at(current);
    } else if (aliases.contains(current)) {
      entry = &aliases.at(current);
      isAlias = true;
    } else {
      throw std::runtime_error("icon '" + current + "' not found in set '" + prefix + "'");
    }
    rotate += entry->value("rotate", 0);
    // Exclusive or, since two mirrorings along the chain cancel out.
    hFlip ^= entry->value("hFlip", false);
    vFlip ^= entry->value("vFlip", false);
    if (!isAlias) {
      icon.body = entry->at("body").get<std::string>();
      icon.width = entry->value("width", icon.width);
      icon.height = entry->value("height", icon.height);
      icon.left = entry->value("left", icon.left);
      icon.top = entry->value("top", icon.top);
      icon.rotate = rotate;
      icon.hFlip = hFlip;
      icon.vFlip = vFlip;
      return icon;
    }
    current = entry->at("parent").get<std::string>();
  }
  throw std::runtime_error("alias chain too long for icon '" + reference + "'");
}

}  // namespace atlas
