// Feeds arbitrary bytes to the level loader as level 1's configuration (star
// thresholds, objectives, round card counts), beside a valid layout, and
// deals the level so the score bar and the objectives read it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LevelTable.h"

namespace {

constexpr std::string_view kLayout =
    R"({"Background":2,"Mesa":[{"CardType":0,"CardNaipe":1,"CardNumber":5,"Flipped":true,)"
    R"("Position":{"x":-100,"y":0,"z":0},"Rotation":{"x":0,"y":0,"z":0},"Obstacle":"","FixedCard":false},)"
    R"({"CardType":0,"CardNaipe":2,"CardNumber":6,"Flipped":true,)"
    R"("Position":{"x":100,"y":0,"z":-1},"Rotation":{"x":0,"y":0,"z":10},"Obstacle":"","FixedCard":false}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  fuzz::LevelTable& table = fuzz::LevelTable::Get();
  table.WriteLevelFile("001", kLayout);
  table.WriteLevelFile("001.cfg", std::string_view(reinterpret_cast<const char*>(bytes), size));
  table.DealLevelOne();
  return 0;
}
