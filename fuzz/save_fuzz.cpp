// Feeds arbitrary bytes to the save loader. Whatever it accepts must write
// back, and the written text must read back to the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/SaveCodec.h"
#include "engine/base/Log.h"

namespace {

bool QuietLog() {
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  static const bool quiet = QuietLog();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);

  game::SaveData data;
  std::string error;
  if (!game::SaveCodec::DecodeOver(text, data, &error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (game::Player* player = data.ActivePlayer()) {
    (void)player->SaveData.TotalStars();
    (void)player->SaveData.TotalIngredientsFound();
    (void)player->SaveData.Boosters.TotalUnlocked();
    (void)player->ActiveLevelProgress();
  }
  const auto written = game::SaveCodec::Encode(data, &error);
  if (!written) __builtin_trap();
  game::SaveData again;
  if (!game::SaveCodec::DecodeOver(*written, again, &error)) __builtin_trap();
  if (game::SaveCodec::Encode(again, &error) != written) __builtin_trap();
  return 0;
}
