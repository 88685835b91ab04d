#pragma once

#include <string>

namespace atlas {

// Colours of one court figure.
struct CourtPalette {
  std::string robe;      // main garment, the suit colour
  std::string robeDark;  // shading of the garment
  std::string trim;      // gold of crowns and borders
  std::string skin;
  std::string hair;
  std::string ink;  // outlines
};

// A court-card bust (Jack 'J', Queen 'Q' or King 'K') drawn in a 100 x 150 box,
// head and shoulders, with the suit symbol as a brooch.
std::string CourtBust(char rank, char suit, const CourtPalette& palette);

}  // namespace atlas
