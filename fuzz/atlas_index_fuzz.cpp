// Feeds arbitrary bytes to the atlas index reader. Whatever it accepts must
// be usable as it stands: every sprite on a listed page, its rectangle whole
// pixels inside that page, its sizes finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sdl/AtlasIndex.h"
#include "engine/sdl/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::string error;
  const auto index = eng::sdl::AtlasIndex::Parse(text, &error);
  if (!index) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (const auto& page : index->pages)
    if (page.file.empty() || page.file.find('/') != std::string::npos || page.width < 0 || page.height < 0)
      __builtin_trap();
  for (const auto& s : index->sprites) {
    if (s.page < 0 || static_cast<std::size_t>(s.page) >= index->pages.size()) __builtin_trap();
    const auto& page = index->pages[static_cast<std::size_t>(s.page)];
    const int width = page.width > 0 ? page.width : eng::sdl::kMaxImageSide;
    const int height = page.height > 0 ? page.height : eng::sdl::kMaxImageSide;
    if (s.x < 0 || s.y < 0 || s.width < 0 || s.height < 0 || s.x > width - s.width || s.y > height - s.height)
      __builtin_trap();
    const auto& m = s.metrics;
    for (float v : {m.size.x, m.size.y, m.pivot.x, m.pivot.y, m.borderLeft, m.borderTop, m.borderRight, m.borderBottom})
      if (!std::isfinite(v)) __builtin_trap();
  }
  return 0;
}
