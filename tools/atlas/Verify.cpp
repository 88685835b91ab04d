/*
 * Tests atlas indexes in two ways, writing problems to a stream and returning their count, so 0
 * means none were found. One way reads an index, loads its page images, checks the fields and
 * pixels of the sprites, and keeps those with a usable rectangle for a final pairwise overlap
 * test. The other gathers expected sprite names per atlas from a Markdown list, expands their
 * brace patterns and looks them up in the matching JSON indexes. The two share no state.
 */
#include "Verify.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Image.h"

namespace atlas {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Box {
  std::string name;
  int page, x, y, w, h;
};

// Boxes are half-open, so neighbours that only touch do not overlap: x 0 with w 10 ends at 9, and
// a box at x 10 is clear of it.
bool Overlap(const Box& a, const Box& b) {
  return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The pixel one step outside the sprite should repeat the edge pixel next to it.
bool EdgeExtruded(const Image& page, const Box& b) {
  // A pixel off the page counts as matching, so a sprite flush with the page border passes on that
  // side.
  auto same = [&](int ox, int oy, int ix, int iy) {
    if (ox < 0 || oy < 0 || ox >= page.Width() || oy >= page.Height()) return true;
    return page.At(ox, oy) == page.At(ix, iy);
  };
  for (int x = b.x; x < b.x + b.w; ++x) {
    if (!same(x, b.y - 1, x, b.y) || !same(x, b.y + b.h, x, b.y + b.h - 1)) return false;
  }
  for (int y = b.y; y < b.y + b.h; ++y) {
    if (!same(b.x - 1, y, b.x, y) || !same(b.x + b.w, y, b.x + b.w - 1, y)) return false;
  }
  return true;
}

bool Transparent(const Image& page, const Box& b) {
  for (int y = b.y; y < b.y + b.h; ++y) {
    for (int x = b.x; x < b.x + b.w; ++x) {
      // The top byte is alpha; one pixel with any alpha at all is enough to count as visible.
      if (page.At(x, y) >> 24) return false;
    }
  }
  return true;
}

}  // namespace

int VerifyIndex(const std::string& indexPath, std::ostream& err) {
  int problems = 0;
  auto fail = [&](const std::string& what) {
    err << indexPath << ": " << what << "\n";
    ++problems;
  };
  json index;
  // Without a parsed document there is nothing more to check, so both failures here return at
  // once.
  try {
    std::ifstream in(indexPath, std::ios::binary);
    if (!in) {
      fail("cannot read");
      return problems;
    }
    index = json::parse(in);
  } catch (const std::exception& e) {
    fail(std::string("not JSON: ") + e.what());
    return problems;
  }
  try {
    // A missing key takes the default, which fails the comparison, so an absent format or version
    // is reported like a wrong one.
    if (index.value("format", std::string()) != "marigold-atlas") fail("format is not marigold-atlas");
    if (index.value("version", 0) != 1) fail("unknown version");
    const fs::path dir = fs::path(indexPath).parent_path();
    std::vector<Image> pages;
    const auto& pageList = index.at("pages");
    for (size_t p = 0; p < pageList.size(); ++p) {
      const std::string file = pageList[p].at("file").get<std::string>();
      Image img = Image::ReadPng((dir / file).string());
      if (img.Empty()) {
        fail("page " + file + " missing or unreadable");
      } else if (img.Width() != pageList[p].at("width").get<int>() ||
                 img.Height() != pageList[p].at("height").get<int>()) {
        fail("page " + file + " has another size than listed");
      }
      // A page that failed is stored as well, so positions in this vector keep matching the page
      // numbers the sprites use.
      pages.push_back(std::move(img));
    }
    std::vector<Box> boxes;
    for (const auto& [name, s] : index.at("sprites").items()) {
      Box b{name,
            s.at("page").get<int>(),
            s.at("x").get<int>(),
            s.at("y").get<int>(),
            s.at("w").get<int>(),
            s.at("h").get<int>()};
      // Must come before the page number is used as a subscript into the page list and the loaded
      // images.
      if (b.page < 0 || b.page >= static_cast<int>(pages.size())) {
        fail(name + ": no page " + std::to_string(b.page));
        continue;
      }
      if (s.at("file") != pageList[b.page].at("file")) fail(name + ": file does not match its page");
      const auto size = s.at("size").get<std::vector<double>>();
      const auto pivot = s.at("pivot").get<std::vector<double>>();
      // The element count is tested first, so the subscripts are reached only with exactly two
      // values.
      if (size.size() != 2 || !(size[0] > 0) || !(size[1] > 0)) fail(name + ": size must be two positive numbers");
      if (pivot.size() != 2 || !std::isfinite(pivot[0]) || !std::isfinite(pivot[1])) fail(name + ": bad pivot");
      const Image& page = pages[b.page];
      // The unreadable page was already reported once; its sprites get no pixel checks and take no
      // part in the overlap test.
      if (page.Empty()) continue;
      // The pixel checks below read inside the rectangle without testing bounds, so it has to lie
      // within the page by then.
      if (b.w <= 0 || b.h <= 0 || b.x < 0 || b.y < 0 || b.x + b.w > page.Width() || b.y + b.h > page.Height()) {
        fail(name + ": rectangle outside its page");
        continue;
      }
      if (Transparent(page, b)) fail(name + ": fully transparent");
      // Extrusion is only expected where the index states a positive padding; a missing value
      // counts as 0.
      if (index.value("padding", 0) > 0 && !EdgeExtruded(page, b)) fail(name + ": edge not extruded");
      boxes.push_back(b);
    }
    // Starting j after i visits each pair once and never compares a box with itself.
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        if (Overlap(boxes[i], boxes[j])) fail(boxes[i].name + " overlaps " + boxes[j].name);
      }
    }
  } catch (const json::exception& e) {
    // A missing key or wrong type ends the remaining checks, overlap included, but problems
    // counted so far stay in the result.
    fail(std::string("malformed index: ") + e.what());
  }
  return problems;
}

// Expands the first group and recurses on the text after it; a pattern with no complete group
// comes back as it is, which ends the recursion. The first group varies fastest: "{J,Q}_{C,D}"
// gives J_C, Q_C, J_D, Q_D.
std::vector<std::string> ExpandPattern(const std::string& pattern) {
  const auto open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  const auto close = pattern.find('}', open);
  if (close == std::string::npos) return {pattern};
  const std::string head = pattern.substr(0, open);
  const std::string group = pattern.substr(open + 1, close - open - 1);
  std::vector<std::string> choices;
  const auto dots = group.find("..");
  if (dots != std::string::npos) {
    const std::string a = group.substr(0, dots), b = group.substr(dots + 2);
    const int from = std::stoi(a), to = std::stoi(b);
    // The width of the lower bound sets the zero padding: with "01..58", 1 becomes "01" while 10
    // is already wide enough.
    const size_t width = a.size();
    for (int v = from; v <= to; ++v) {
      std::string n = std::to_string(v);
      if (n.size() < width) n = std::string(width - n.size(), '0') + n;
      choices.push_back(n);
    }
  } else {
    std::stringstream in(group);
    for (std::string c; std::getline(in, c, ',');) choices.push_back(c);
  }
  std::vector<std::string> out;
  for (const auto& tail : ExpandPattern(pattern.substr(close + 1))) {
    for (const auto& c : choices) out.push_back(head + c + tail);
  }
  return out;
}

int CheckNames(const std::string& namesFile, const std::string& dir, std::ostream& err) {
  std::ifstream in(namesFile);
  if (!in) {
    err << namesFile << ": cannot read\n";
    return 1;
  }
  std::map<std::string, std::vector<std::string>> wanted;
  std::string atlas;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) {
      std::stringstream words(line.substr(3));
      words >> atlas;
      continue;
    }
    // Bullets before the first heading belong to no atlas and are skipped. The prefix is three
    // characters long, so the name starts at offset 3.
    if (atlas.empty() || line.rfind("- `", 0) != 0) continue;
    const auto end = line.find('`', 3);
    if (end == std::string::npos) continue;
    for (const auto& n : ExpandPattern(line.substr(3, end - 3))) wanted[atlas].push_back(n);
  }
  int problems = 0;
  for (const auto& [name, names] : wanted) {
    std::vector<fs::path> indexes;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string f = entry.path().filename().string();
      // Accepts "name.json" and "name@....json"; the "@" keeps out another atlas whose name merely
      // begins the same. The length test guards the subtraction in substr.
      if (f == name + ".json" || (f.rfind(name + "@", 0) == 0 && f.size() > 5 && f.substr(f.size() - 5) == ".json")) {
        indexes.push_back(entry.path());
      }
    }
    if (indexes.empty()) {
      err << namesFile << ": no index for atlas " << name << " in " << dir << "\n";
      ++problems;
      continue;
    }
    for (const auto& path : indexes) {
      std::ifstream f(path);
      // With exceptions turned off, bad JSON yields a discarded value, so one broken index is
      // counted and the others are still checked.
      const json index = json::parse(f, nullptr, false);
      if (index.is_discarded() || !index.contains("sprites")) {
        err << path.string() << ": not an atlas index\n";
        ++problems;
        continue;
      }
      for (const auto& n : names) {
        // The lookup on a const object needs the key to exist, which the contains test above
        // ensures. A name absent from two scales counts as two problems.
        if (!index["sprites"].contains(n)) {
          err << path.filename().string() << ": missing sprite '" << n << "'\n";
          ++problems;
        }
      }
    }
  }
  return problems;
}

}  // namespace atlas
