#pragma once
// The key names scripts and the input model use, spelt as SDL names its
// keys ("Escape", "Return", "Space", "A", "F5", "Left", "Left Ctrl").

#include <string_view>

namespace eng {

bool IsKeyName(std::string_view name);

}  // namespace eng
