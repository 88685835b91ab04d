#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

// A premultiplied ARGB32 pixel buffer in cairo's native layout (one uint32 per pixel).
class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint32_t At(int x, int y) const { return Row(y)[x]; }
  uint32_t* Data() { return pixels_.data(); }
  const uint32_t* Data() const { return pixels_.data(); }

  // Copies `src` to (x, y) and repeats its outermost pixels `extrude` pixels outwards,
  // so that linear filtering at the sprite's edge never samples a neighbour.
  void BlitExtruded(const Image& src, int x, int y, int extrude);

  // A copy of the region [x, x + w) x [y, y + h).
  Image Crop(int x, int y, int w, int h) const;

  bool FullyTransparent() const;

  // Writes a PNG through cairo; false on failure.
  bool WritePng(const std::string& path) const;
  // Reads a PNG through cairo; an empty image on failure.
  static Image ReadPng(const std::string& path);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace atlas
