/*
 * Converts between UTF-8 bytes and code points. Next does the decoding, and Count and Offset call
 * it in a loop, so they step over malformed bytes just as a decoding caller does. Append goes the
 * other way and picks the sequence length from the size of the value.
 */
#include "engine/text/Utf8.h"

namespace eng::utf8 {

// The first byte is read unchecked, so the caller must keep i below text.size().
char32_t Next(std::string_view text, size_t& i) {
  auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  size_t extra;
  char32_t cp;
  if ((c & 0xe0) == 0xc0) {
    extra = 1, cp = c & 0x1f;
  } else if ((c & 0xf0) == 0xe0) {
    extra = 2, cp = c & 0x0f;
  } else if ((c & 0xf8) == 0xf0) {
    extra = 3, cp = c & 0x07;
  } else {
    ++i;
    return 0xfffd;
  }
  // The last continuation byte sits at i + extra; a sequence cut off by the end consumes just its
  // lead byte.
  if (i + extra >= text.size()) {
    ++i;
    return 0xfffd;
  }
  for (size_t k = 1; k <= extra; ++k) {
    auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xc0) != 0x80) {
      ++i;
      return 0xfffd;
    }
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (b & 0x3f);
  }
  i += extra + 1;
  return cp;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

size_t Count(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++n) Next(text, i);
  return n;
}

size_t Offset(std::string_view text, size_t codepointIndex) {
  size_t i = 0;
  for (size_t n = 0; n < codepointIndex && i < text.size(); ++n) Next(text, i);
  return i;
}

}  // namespace eng::utf8
