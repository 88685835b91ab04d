/*
 * Reads the picture size out of raw PNG or JPEG bytes, holds it against fixed limits, and only
 * then lets SDL_image decode them. Loading from disk runs through the file size test, the header
 * check, the decode and a conversion to one pixel format, and stops at the first failure with a
 * reason. Encoding goes the other way, through a small SDL stream whose callbacks gather the PNG
 * in a string. The functions share no state; results and reasons travel through the arguments.
 */
#include "engine/sdl/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace eng::sdl {
namespace {

// The caller makes sure that four bytes exist at `at`. Each byte goes through uint8_t first, since
// a plain char of 0x80 or more may be negative and would spill ones into the higher bits. Bytes 00
// 00 01 2C give 300.
uint32_t BigEndian32(std::string_view b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
         uint32_t(uint8_t(b[at + 3]));
}

unsigned BigEndian16(std::string_view b, size_t at) {
  return (unsigned(uint8_t(b[at])) << 8) | unsigned(uint8_t(b[at + 1]));
}

// An SDL stream that appends what is written to a string.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  return count;
}

// The stream is only written front to back, so size and seek answer -1, SDL's value for unknown or
// failed, and a read gives nothing.
Sint64 NoSize(SDL_RWops*) { return -1; }
Sint64 NoSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees the stream alone; the string behind data1 belongs to EncodePng.
int FreeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

// The 24 bytes are 8 of signature, 4 of chunk length, 4 of type and 4 each for width and height,
// so both reads below stay in range.
bool ReadPng(std::string_view b, ImageHeader& h, std::string& error) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") {
    error = "PNG header cut short or without IHDR";
    return false;
  }
  const uint32_t w = BigEndian32(b, 16), hgt = BigEndian32(b, 20);
  // A value above 0x7fffffff would turn negative in the int fields and slip under the upper limits
  // in Check.
  if (w == 0 || hgt == 0 || w > 0x7fffffffu || hgt > 0x7fffffffu) {
    error = "PNG header gives an invalid size";
    return false;
  }
  h = {ImageHeader::Format::Png, static_cast<int>(w), static_cast<int>(hgt)};
  return true;
}

// Hops from segment to segment until a frame header gives the size. It starts at 2, past the FF D8
// that ReadHeader has matched. A segment at 2 with length 16 puts the next marker at 2 + 2 + 16 =
// 20.
bool ReadJpeg(std::string_view b, ImageHeader& h, std::string& error) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (uint8_t(b[at]) != 0xFF) {
      error = "JPEG marker expected";
      return false;
    }
    const uint8_t marker = uint8_t(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) break;  // end of image or start of scan before any frame header
    const unsigned length = BigEndian16(b, at + 2);
    // The length counts its own two bytes, so a smaller one is malformed.
    if (length < 2) break;
    // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding).
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Marker, length, precision, height and width take 2 + 2 + 1 + 2 + 2 = 9 bytes, height
      // before width.
      if (at + 9 > b.size()) break;
      const unsigned hgt = BigEndian16(b, at + 5), w = BigEndian16(b, at + 7);
      if (w == 0 || hgt == 0) {
        error = "JPEG frame header gives an invalid size";
        return false;
      }
      h = {ImageHeader::Format::Jpeg, static_cast<int>(w), static_cast<int>(hgt)};
      return true;
    }
    at += 2 + length;
  }
  error = "JPEG without a frame header";
  return false;
}

}  // namespace

bool ImageFile::ReadHeader(std::string_view b, ImageHeader& header, std::string& error) {
  static constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
  if (b.substr(0, kPng.size()) == kPng) return ReadPng(b, header, error);
  if (b.size() >= 3 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8 && uint8_t(b[2]) == 0xFF)
    return ReadJpeg(b, header, error);
  error = "not a PNG or JPEG picture";
  return false;
}

bool ImageFile::Check(std::string_view bytes, ImageHeader& header, std::string& error) {
  if (bytes.size() > kMaxImageFileBytes) {
    error = "picture file of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
            std::to_string(kMaxImageFileBytes);
    return false;
  }
  if (!ReadHeader(bytes, header, error)) return false;
  if (header.width > kMaxImageSide || header.height > kMaxImageSide) {
    error = "picture of " + std::to_string(header.width) + " x " + std::to_string(header.height) +
            " is over the limit of " + std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide);
    return false;
  }
  return true;
}

SDL_Surface* ImageFile::Decode(std::string_view bytes, std::string& error) {
  ImageHeader header;
  if (!Check(bytes, header, error)) return nullptr;
  // The stream reads `bytes` in place, so they must outlive the load. The cast to int cannot
  // overflow, as Check has capped the size at 16 MiB.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const char* type = header.format == ImageHeader::Format::Png ? "PNG" : "JPG";
  // The 1 makes SDL_image close the stream, on failure too.
  SDL_Surface* decoded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  if (!decoded) {
    error = std::string("cannot decode: ") + IMG_GetError();
    return nullptr;
  }
  // The limits were applied to the header's size, so a picture that decodes to another size has
  // not been held to them.
  if (decoded->w != header.width || decoded->h != header.height) {
    SDL_FreeSurface(decoded);
    error = "decoded size differs from the header";
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) error = std::string("cannot convert: ") + SDL_GetError();
  return rgba;
}

SDL_Surface* ImageFile::Load(const std::string& path, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = path + ": " + ec.message();
    return nullptr;
  }
  if (size > kMaxImageFileBytes) {
    error = path + ": file of " + std::to_string(size) + " bytes is over the limit of " +
            std::to_string(kMaxImageFileBytes);
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  // Fails as well when the file could not be opened or has become shorter since its size was
  // taken.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    error = path + ": cannot read";
    return nullptr;
  }
  SDL_Surface* s = Decode(bytes, error);
  if (!s) error = path + ": " + error;
  return s;
}

bool ImageFile::EncodePng(SDL_Surface* surface, std::string& bytes, std::string& error) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) {
    error = std::string("cannot encode the picture: ") + SDL_GetError();
    return false;
  }
  std::string encoded;
  stream->size = NoSize;
  stream->seek = NoSeek;
  stream->read = NoRead;
  stream->write = AppendToString;
  stream->close = FreeStream;
  stream->hidden.unknown.data1 = &encoded;
  if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
    error = std::string("cannot encode the picture: ") + SDL_GetError();
    return false;
  }
  // Replaced only on success, so a failed encode leaves the caller's bytes as they were.
  bytes = std::move(encoded);
  return true;
}

}  // namespace eng::sdl
