#pragma once
// The game's look in one place: its two type faces and its colours, shared
// by every scene builder.

#include "engine/base/Math.h"

namespace game::style {

// Lobster for titles, counters and buttons; Open Sans for everything else.
inline constexpr const char* kDisplayFont = "Lobster";
inline constexpr const char* kBodyFont = "OpenSans-Regular";

// The marigold orange of titles and highlights.
inline constexpr eng::Color kMarigold{0.98f, 0.66f, 0.18f, 1};
// The gold of the level's counters and the warm paper white of its texts.
inline constexpr eng::Color kGold = eng::Color::Hex(0xffd34d);
inline constexpr eng::Color kPaper = eng::Color::Hex(0xfff4dc);
// The score texts rising from the table.
inline constexpr eng::Color kScoreText = eng::Color::Hex(0xffe37a);
// Night blue behind the root, the start screens and the menu.
inline constexpr eng::Color kNight{0.11f, 0.16f, 0.2f, 1};
// Behind the credits roll and the map.
inline constexpr eng::Color kDusk{0.07f, 0.05f, 0.1f, 1};
inline constexpr eng::Color kPlum = eng::Color::Hex(0x23182e);
// The green baize of the card table.
inline constexpr eng::Color kBaize = eng::Color::Hex(0x1d5e3a);
// Weathered stone of the menu frames, the light slots on them, and dark ink.
inline constexpr eng::Color kStone{0.66f, 0.64f, 0.7f, 1};
inline constexpr eng::Color kSlot{0.85f, 0.82f, 0.9f, 1};
inline constexpr eng::Color kInk{0.17f, 0.09f, 0.19f, 1};
// Dimming: behind a level dialog, behind a start-screen dialog, an empty
// common dialog and the build overlay.
inline constexpr eng::Color kShade{0.05f, 0.03f, 0.08f, 0.7f};
inline constexpr eng::Color kBackdrop{0, 0, 0, 0.7f};
inline constexpr eng::Color kPanel{0.08f, 0.06f, 0.1f, 0.92f};
inline constexpr eng::Color kOverlay{0, 0, 0, 0.45f};

}  // namespace game::style
