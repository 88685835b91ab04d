#pragma once
// Small UTF-8 helpers for texts and typing: decoding, encoding and counting
// code points. Invalid bytes decode as U+FFFD, one byte at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

// Decodes the code point at text[i] and advances i past it.
char32_t Next(std::string_view text, size_t& i);
void Append(std::string& out, char32_t cp);
size_t Count(std::string_view text);
// Byte offset of the code point with the given index (text.size() past the end).
size_t Offset(std::string_view text, size_t codepointIndex);

}  // namespace eng::utf8
