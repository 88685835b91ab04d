#pragma once
// Checks a PNG or JPEG before it is decoded: the file size and the picture
// size read from its header, so an oversized or hostile download is refused
// without allocating its pixels. Decodes through SDL_image once it passes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng::sdl {

inline constexpr int kMaxImageSide = 4096;
inline constexpr std::size_t kMaxImageFileBytes = 16u * 1024u * 1024u;

struct ImageHeader {
  enum class Format { Png, Jpeg };
  Format format = Format::Png;
  int width = 0, height = 0;
};

class ImageFile {
 public:
  // Reads the picture size from a PNG or JPEG header; false with a reason
  // for any other data or a header cut short.
  static bool ReadHeader(std::string_view bytes, ImageHeader& header, std::string& error);
  // ReadHeader plus the limits on file size and picture size.
  static bool Check(std::string_view bytes, ImageHeader& header, std::string& error);
  // Decodes checked bytes to a 32-bit RGBA surface (caller frees); null with a reason.
  static SDL_Surface* Decode(std::string_view bytes, std::string& error);
  // Reads a file (refusing it past the size cap before reading) and decodes it.
  static SDL_Surface* Load(const std::string& path, std::string& error);
  // Encodes a surface as PNG into `bytes`, in memory, so the caller writes
  // the file whole and learns of every write error; false with a reason.
  static bool EncodePng(SDL_Surface* surface, std::string& bytes, std::string& error);
};

}  // namespace eng::sdl
