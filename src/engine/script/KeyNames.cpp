/*
 * Decides whether a string is one of the accepted key names, so that the script parser can refuse
 * a misspelt key while reading a script. Single characters and F-keys are matched by rule and the
 * rest by a linear search of a fixed table. Matching is exact, including case and inner spaces:
 * "A" and "Left Ctrl" pass, while "a" and "left ctrl" do not.
 */
#include "engine/script/KeyNames.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace eng {
namespace {

// Names of the keys that are not a single letter, digit or F-key.
constexpr std::string_view kNamedKeys[] = {
    "Return",
    "Escape",
    "Backspace",
    "Tab",
    "Space",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "Left",
    "Right",
    "Up",
    "Down",
    "CapsLock",
    "PrintScreen",
    "ScrollLock",
    "Pause",
    "Numlock",
    "Menu",
    "Application",
    "Left Ctrl",
    "Left Shift",
    "Left Alt",
    "Left GUI",
    "Right Ctrl",
    "Right Shift",
    "Right Alt",
    "Right GUI",
    "Keypad Enter",
    "Keypad +",
    "Keypad -",
    "Keypad *",
    "Keypad /",
    "Keypad .",
    "Keypad 0",
    "Keypad 1",
    "Keypad 2",
    "Keypad 3",
    "Keypad 4",
    "Keypad 5",
    "Keypad 6",
    "Keypad 7",
    "Keypad 8",
    "Keypad 9",
    "'",
    ",",
    "-",
    ".",
    "/",
    ";",
    "=",
    "[",
    "\\",
    "]",
    "`",
    "+",
    "#",
    "*",
    "<",
    "Keypad =",
};

bool IsFunctionKey(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return false;
  if (!std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Refuses "F0" and zero-padded forms such as "F05", so each F-key has one spelling.
  if (name[1] == '0') return false;
  // The checks above leave one or two digits, so stoi cannot throw; "F24" gives 24 and passes,
  // "F25" does not.
  int n = std::stoi(std::string(name.substr(1)));
  return n >= 1 && n <= 24;
}

}  // namespace

bool IsKeyName(std::string_view name) {
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return true;
  if (IsFunctionKey(name)) return true;
  return std::find(std::begin(kNamedKeys), std::end(kNamedKeys), name) != std::end(kNamedKeys);
}

}  // namespace eng
