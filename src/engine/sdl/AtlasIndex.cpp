/*
 * Reads the JSON index of a sprite atlas into page and sprite entries, checking types and ranges
 * before a value is stored. Damage to the header or to a page refuses the whole index, while a
 * malformed sprite is left out and described in `problems`, so the others remain usable. Pages are
 * read first because sprites refer to them by position and are checked against their sizes. The
 * small readers return false on a bad value and leave the wording of the message to their callers.
 */
#include "engine/sdl/AtlasIndex.h"

#include <nlohmann/json.hpp>

#include "engine/sdl/ImageFile.h"

namespace eng::sdl {

namespace {

using nlohmann::json;

// Sprite sizes, borders and pivots are in pixels of the design; far past any
// page, but small enough that sums and products stay finite floats.
constexpr double kMaxSpriteUnits = 1 << 16;

// The member `key` of an object, or null when it is missing.
const json& Member(const json& object, const char* key) {
  // Static, so the returned reference stays valid after the call. It is a JSON null, so a member
  // written as null is treated like a missing one.
  static const json missing;
  const auto found = object.find(key);
  return found == object.end() ? missing : *found;
}

// A whole number in [low, high]; none when the range is empty.
bool ReadInt(const json& value, int low, int high, int& out) {
  // Numbers with a fraction or exponent, such as 1.0, are not integers to the JSON library and are
  // refused.
  if (!value.is_number_integer() || high < low) return false;
  // Unsigned values are compared in their own type: read as a signed 64-bit number, one above that
  // type's range would turn negative and the error message or check would rest on a wrong value.
  if (value.is_number_unsigned()) {
    const auto wide = value.get<std::uint64_t>();
    if (wide > static_cast<std::uint64_t>(high)) return false;
    out = static_cast<int>(wide);
    return out >= low;
  }
  const auto wide = value.get<std::int64_t>();
  if (wide < low || wide > high) return false;
  out = static_cast<int>(wide);
  return true;
}

// An array of exactly `count` numbers, each in [low, high].
bool ReadFloats(const json& value, std::size_t count, double low, double high, float* out) {
  // On failure `out` may already hold the leading numbers, so callers use it only after a true
  // result.
  if (!value.is_array() || value.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    const double number = value[i].get<double>();
    if (!(number >= low && number <= high)) return false;
    out[i] = static_cast<float>(number);
  }
  return true;
}

bool ReadPage(const json& p, AtlasIndex::PageEntry& page, std::string& why) {
  const json& file = Member(p, "file");
  if (!file.is_string()) {
    why = "a page without a file";
    return false;
  }
  page.file = file.get<std::string>();
  const std::string& name = page.file;
  // Only a bare file name is accepted. The ".." test covers the whole name, so "a..b.png" is
  // refused as well.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    why = "page file " + page.file + " outside the folder";
    return false;
  }
  for (auto [key, side] : {std::pair{"width", &page.width}, std::pair{"height", &page.height}}) {
    const json& value = Member(p, key);
    // Either side may be left out, in which case the entry keeps its initial value; a side that is
    // present but wrong refuses the page.
    if (!value.is_null() && !ReadInt(value, 0, kMaxImageSide, *side)) {
      why = "page " + page.file + " has a " + key + " that is not a whole number from 0 to " +
            std::to_string(kMaxImageSide);
      return false;
    }
  }
  return true;
}

// False when the sprite is malformed; `why` names what is wrong.
bool ReadSprite(const json& s, const std::vector<AtlasIndex::PageEntry>& pages, AtlasIndex::SpriteEntry& sprite,
                std::string& why) {
  if (!s.is_object() || !Member(s, "page").is_number_integer()) {
    why = "is malformed";
    return false;
  }
  // With no pages the upper bound is -1, which ReadInt treats as an empty range, so any sprite is
  // then refused.
  if (!ReadInt(Member(s, "page"), 0, static_cast<int>(pages.size()) - 1, sprite.page)) {
    why = "names a missing page";
    return false;
  }
  const AtlasIndex::PageEntry& page = pages[static_cast<std::size_t>(sprite.page)];
  // A page side of 0 counts as unknown, and the general image limit takes its place as the bound.
  const int maxX = page.width > 0 ? page.width : kMaxImageSide;
  const int maxY = page.height > 0 ? page.height : kMaxImageSide;
  // The order matters: x and y must be read before w and h, whose limits depend on them. On a page
  // 256 wide, a sprite at x 200 may be at most 56 wide.
  if (!ReadInt(Member(s, "x"), 0, maxX, sprite.x) || !ReadInt(Member(s, "y"), 0, maxY, sprite.y) ||
      !ReadInt(Member(s, "w"), 0, maxX - sprite.x, sprite.width) ||
      !ReadInt(Member(s, "h"), 0, maxY - sprite.y, sprite.height)) {
    why = "is malformed: its rectangle needs whole pixels inside its page";
    return false;
  }
  SpriteMetrics& m = sprite.metrics;
  // The pixel rectangle is the default size; a "size" member replaces it below, so a sprite can be
  // drawn at a design size that differs from its pixels.
  m.size = {static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
  float pair[2];
  if (const json& size = Member(s, "size"); !size.is_null()) {
    if (!ReadFloats(size, 2, 0, kMaxSpriteUnits, pair)) {
      why = "is malformed: its size needs two numbers";
      return false;
    }
    m.size = {pair[0], pair[1]};
  }
  if (const json& pivot = Member(s, "pivot"); !pivot.is_null()) {
    // Negative values are allowed, so a pivot may lie outside the sprite.
    if (!ReadFloats(pivot, 2, -kMaxSpriteUnits, kMaxSpriteUnits, pair)) {
      why = "is malformed: its pivot needs two numbers";
      return false;
    }
    m.pivot = {pair[0], pair[1]};
  }
  if (const json& border = Member(s, "border"); !border.is_null()) {
    float b[4];
    if (!ReadFloats(border, 4, 0, kMaxSpriteUnits, b)) {
      why = "is malformed: its border needs four numbers 0 or more";
      return false;
    }
    // The index lists borders left, top, right, bottom.
    m.borderLeft = b[0];
    m.borderTop = b[1];
    m.borderRight = b[2];
    m.borderBottom = b[3];
  }
  return true;
}

}  // namespace

std::optional<AtlasIndex> AtlasIndex::Parse(std::string_view text, std::string* error) {
  // Stores the reason when the caller asked for one; `error` may be null.
  const auto refuse = [error](std::string why) -> std::optional<AtlasIndex> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // The last argument turns exceptions off, so bad JSON yields a discarded value, tested next.
  const json index = json::parse(text, nullptr, false);
  if (index.is_discarded() || !index.is_object()) return refuse("not JSON");
  const json& format = Member(index, "format");
  if (!format.is_string() || format.get_ref<const std::string&>() != "marigold-atlas")
    return refuse("not an atlas index");
  const json& atlas = Member(index, "atlas");
  if (!atlas.is_string() || atlas.get_ref<const std::string&>().empty()) return refuse("no atlas name");
  const json& pages = Member(index, "pages");
  if (!pages.is_array()) return refuse("no pages");
  const json& sprites = Member(index, "sprites");
  if (!sprites.is_object()) return refuse("no sprites");

  AtlasIndex out;
  out.atlas = atlas.get<std::string>();
  for (const json& p : pages) {
    PageEntry page;
    std::string why;
    // `why` is still empty only when the page is not an object, as ReadPage sets it on each
    // failure. One bad page refuses the index, because dropping it would shift the positions
    // sprites use.
    if (!p.is_object() || !ReadPage(p, page, why)) return refuse(why.empty() ? "a page without a file" : why);
    out.pages.push_back(std::move(page));
  }
  for (const auto& [name, s] : sprites.items()) {
    SpriteEntry sprite;
    sprite.name = name;
    std::string why;
    // `why` starts empty for each sprite, so one problem never carries over to the next.
    if (ReadSprite(s, out.pages, sprite, why))
      out.sprites.push_back(std::move(sprite));
    else
      out.problems.push_back("sprite '" + name + "' " + why);
  }
  return out;
}

}  // namespace eng::sdl
