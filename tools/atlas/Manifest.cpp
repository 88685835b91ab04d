/*
 * Reads an atlas manifest and flattens its includes, templates and generators into one list of
 * sprites, and works out sprite sizes in pixels. Manifest::Load starts a Reader on the main file;
 * ReadFile recurses into includes, ReadEntry merges settings, Generate expands a deck, and both
 * end in Add, which validates and stores. The templates, sprite names and visited files are shared
 * by all files of one load, so the reading order decides which templates an entry can see.
 */
#include "Manifest.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "CardFaces.h"

namespace atlas {

namespace fs = std::filesystem;
using nlohmann::json;

// With density 2 and a cap of 3, scale 1 gives 2 and scale 2 gives 3 instead of 4.
double SpriteDef::DensityAt(int scale) const {
  const double d = density * scale;
  return maxDensity > 0 ? std::min(d, maxDensity) : d;
}

int SpriteDef::PixelWidth(int scale) const {
  // Rounds to the nearest pixel but keeps at least one, so a width of 0.2 at density 1 gives 1,
  // not 0.
  return std::max(1, static_cast<int>(std::lround(width * DensityAt(scale))));
}

int SpriteDef::PixelHeight(int scale) const {
  return std::max(1, static_cast<int>(std::lround(height * DensityAt(scale))));
}

namespace {

json ReadJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  try {
    return json::parse(text.str());
  } catch (const json::parse_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

std::array<double, 2> Pair(const json& v, const std::string& what) {
  if (!v.is_array() || v.size() != 2) throw std::runtime_error(what + " must be [a, b]");
  return {v[0].get<double>(), v[1].get<double>()};
}

// Reads one manifest file (the main one or an include) into `out`.
class Reader {
 public:
  explicit Reader(Manifest& out) : out_(out) {}

  void ReadFile(const std::string& path, bool isMain) {
    const std::string canonical = fs::weakly_canonical(path).string();
    // Marked as read before parsing, so a file included twice is read once and an include cycle
    // ends here.
    if (!out_.files.insert(canonical).second) return;
    // Outside the try block because ReadJson already puts the path in its messages.
    const json doc = ReadJson(canonical);
    const std::string dir = fs::path(canonical).parent_path().string();
    try {
      // These settings count in the main file alone; in an include they are ignored.
      if (isMain) {
        out_.atlas = doc.at("atlas").get<std::string>();
        if (doc.contains("scales")) out_.scales = doc.at("scales").get<std::vector<int>>();
        out_.maxPage = doc.value("max_page", out_.maxPage);
        out_.padding = doc.value("padding", out_.padding);
        if (out_.scales.empty()) throw std::runtime_error("no scales");
        for (int s : out_.scales) {
          if (s < 1 || s > 4) throw std::runtime_error("scales must be 1 to 4");
        }
      }
      // Templates are registered before the includes are read, so included files can use them. A
      // later template of the same name replaces the earlier one.
      if (doc.contains("templates")) {
        for (const auto& [name, t] : doc.at("templates").items()) templates_[name] = t;
      }
      // Defaults apply to this file's own sprites and are not handed down to includes.
      const json defaults = doc.value("defaults", json::object());
      // Include paths are relative to the including file. Included sprites land in the list ahead
      // of this file's own, and templates defined there are known by the time those are read.
      for (const auto& inc : doc.value("include", json::array())) {
        ReadFile((fs::path(dir) / inc.get<std::string>()).string(), false);
      }
      for (const auto& entry : doc.value("sprites", json::array())) ReadEntry(entry, defaults);
    } catch (const std::exception& e) {
      throw std::runtime_error(canonical + ": " + e.what());
    }
  }

 private:
  void ReadEntry(const json& entry, const json& defaults) {
    if (entry.contains("generate")) {
      Generate(entry, defaults);
      return;
    }
    // Later sources win: defaults, then templates in the order listed, then the entry itself.
    // Layers are joined instead: templates with [a] and [b] and an entry with [c] give [a, b, c].
    json merged = defaults;
    std::vector<std::string> templateNames;
    if (entry.contains("template")) {
      const json& t = entry.at("template");
      if (t.is_string())
        templateNames.push_back(t.get<std::string>());
      else
        templateNames = t.get<std::vector<std::string>>();
    }
    json layers = json::array();
    for (const auto& tn : templateNames) {
      auto found = templates_.find(tn);
      if (found == templates_.end()) throw std::runtime_error("unknown template '" + tn + "'");
      for (const auto& [k, v] : found->second.items()) {
        if (k == "layers") {
          for (const auto& l : v) layers.push_back(l);
        } else {
          merged[k] = v;
        }
      }
    }
    for (const auto& [k, v] : entry.items()) {
      if (k == "layers") {
        for (const auto& l : v) layers.push_back(l);
      } else if (k != "template") {
        merged[k] = v;
      }
    }
    // Replaces any layers that came from the defaults.
    merged["layers"] = layers;
    Add(merged);
  }

  void Add(const json& e) {
    SpriteDef s;
    // Read before the try block, so that the handler can name the sprite.
    s.name = e.at("name").get<std::string>();
    try {
      if (s.name.empty()) throw std::runtime_error("empty name");
      const auto size = Pair(e.at("size"), "size");
      s.width = size[0];
      s.height = size[1];
      if (s.width <= 0 || s.height <= 0) throw std::runtime_error("size must be positive");
      if (e.contains("pivot")) {
        const auto p = Pair(e.at("pivot"), "pivot");
        s.pivotX = p[0];
        s.pivotY = p[1];
      }
      if (e.contains("border")) {
        const auto b = e.at("border").get<std::vector<double>>();
        if (b.size() != 4) throw std::runtime_error("border must be [left, top, right, bottom]");
        s.border = std::array<double, 4>{b[0], b[1], b[2], b[3]};
      }
      s.density = e.value("density", 1.0);
      s.maxDensity = e.value("max_density", 0.0);
      s.layers = e.at("layers");
      if (s.layers.empty()) throw std::runtime_error("no layers");
    } catch (const std::exception& ex) {
      throw std::runtime_error("sprite '" + s.name + "': " + ex.what());
    }
    // Names must be unique across the main file, its includes and generated sprites.
    if (!names_.insert(s.name).second) throw std::runtime_error("sprite '" + s.name + "' listed twice");
    out_.sprites.push_back(std::move(s));
  }

  // Expands a generator entry into many sprites.
  void Generate(const json& entry, const json& defaults) {
    const std::string kind = entry.at("generate").get<std::string>();
    if (kind == "deck") {
      const std::string design = entry.at("design").get<std::string>();
      for (const CardId& card : DeckCards()) {
        // Starts from the defaults and copies the entry's other keys over them; name and layers
        // are set last and so override both. Templates are not applied here.
        json e = defaults;
        for (const auto& [k, v] : entry.items()) {
          if (k != "generate" && k != "design") e[k] = v;
        }
        e["name"] = card.Name();
        e["layers"] = json::array({json{
            {"card",
             {{"design", design}, {"rank", card.rank}, {"suit", std::string(1, card.suit)}, {"mark", card.mark}}}}});
        Add(e);
      }
      return;
    }
    throw std::runtime_error("unknown generator '" + kind + "'");
  }

  Manifest& out_;
  std::map<std::string, json> templates_;
  std::set<std::string> names_;
};

}  // namespace

Manifest Manifest::Load(const std::string& path, const std::string& assetsDir) {
  Manifest m;
  m.assetsDir = assetsDir;
  Reader(m).ReadFile(path, true);
  return m;
}

}  // namespace atlas
