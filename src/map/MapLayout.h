#pragma once
// Where everything stands on the map: the pictures of the path (drawn in
// order: ground tiles, path stones, candles, graves, trees), the chapter
// titles and the tombstones. Positions are in map units from the top centre
// of the map picture, y up (so everything lies below 0); level 1 is at the
// bottom. Read from the shipped "map/layout.json".

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Records.h"

namespace game {

struct MapPiece {
  std::string Sprite;
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
  float Rotation = 0;
  bool FlipX = false;
  ENG_RECORD(MapPiece, Sprite, X, Y, Width, Height, Rotation, FlipX);
};

struct MapTombstone {
  int32_t Level = 0;
  float X = 0;
  float Y = 0;
  ENG_RECORD(MapTombstone, Level, X, Y);
};

struct MapChapterTitle {
  int32_t Chapter = 0;
  float X = 0;
  float Y = 0;
  ENG_RECORD(MapChapterTitle, Chapter, X, Y);
};

struct MapLayout {
  static constexpr const char* kFile = "map/layout.json";

  float Width = 0;
  float Height = 0;
  std::vector<MapPiece> Pieces;
  std::vector<MapChapterTitle> Chapters;
  std::vector<MapTombstone> Tombstones;
  ENG_RECORD(MapLayout, Width, Height, Pieces, Chapters, Tombstones);

  // Reads the layout under the shipped data folder; on failure logs the file
  // and the fault and returns false (the map then stands empty).
  static bool Load(const std::filesystem::path& shareFolder, MapLayout& out);
};

}  // namespace game
