/*
 * Forwards input blocks to the running Main, or counts down its own timer while there is none.
 */
#include "core/RootInputBlock.h"

#include <algorithm>

#include "core/Main.h"
#include "engine/util/SeamCatalog.h"

namespace game {
namespace {
[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<InputBlock>("RootInputBlock");
}  // namespace

// Without Main the longer block wins: asking for 0.5 seconds while 2 remain leaves 2.
void RootInputBlock::Raise(float seconds) {
  if (Main::main)
    Main::main->SetBlockedUITickCount(seconds);
  else
    remaining_ = std::max(remaining_, seconds);
}

bool RootInputBlock::Blocked() const { return Main::main ? Main::main->IsUiBlocked() : remaining_ > 0; }

void RootInputBlock::FixedStep(float seconds) {
  if (!Main::main && remaining_ > 0) remaining_ = std::max(0.0f, remaining_ - seconds);
}

}  // namespace game
