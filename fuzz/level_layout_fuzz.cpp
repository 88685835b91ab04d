// Feeds arbitrary bytes to the level loader as the layout of level 1's first
// round (with a valid configuration beside it) and deals it onto the table.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LevelTable.h"

namespace {

constexpr std::string_view kConfig =
    R"({"CanCalculateScore":true,"Level":1,"Score1Star":100,"Score2Star":120,"Score3Star":135})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  fuzz::LevelTable& table = fuzz::LevelTable::Get();
  table.WriteLevelFile("001.cfg", kConfig);
  table.WriteLevelFile("001", std::string_view(reinterpret_cast<const char*>(bytes), size));
  table.DealLevelOne();
  return 0;
}
