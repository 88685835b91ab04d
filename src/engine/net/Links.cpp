/*
 * Decides whether a link may leave the program and, if so, passes it to the opener. One classifier
 * does the checking: first the raw text, then the scheme, then, for http and https, the authority.
 * The public predicates only read its answer, and Open asks before it touches the opener, so a
 * refused link never gets there. Path, query and fragment are checked for length and forbidden
 * characters only.
 */
#include "engine/net/Links.h"

#include <cctype>
#include <cstdio>

#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr std::size_t kLoggedLinkLength = 200;

enum class Scheme { None, Web, Mail };

bool IsAsciiAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Spaces, control characters (C0, DEL and C1 in UTF-8) and backslashes, which
// browsers read as slashes.
bool HasForbiddenCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c <= 0x20 || c == 0x7f || c == '\\') return true;
    if (c == 0xc2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9f) return true;
    }
  }
  return false;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsPort(std::string_view port) {
  // Five digits at most keep the sum at 99999 or below, so it cannot overflow; "65536" passes here
  // and fails the range check at the end.
  if (port.empty() || port.size() > 5) return false;
  unsigned value = 0;
  for (const char c : port) {
    if (!IsAsciiDigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= 65535;
}

bool IsHostName(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (const char ch : host) {
    const auto c = static_cast<unsigned char>(ch);
    // Bytes from 0x80 up pass, so host names written in UTF-8 are accepted; '@' does not, which
    // shuts out a user part.
    if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '-' && c != '.' && c < 0x80) return false;
  }
  return true;
}

// A check of the character set, not a parse of the groups; a zone suffix fails on its '%'.
bool IsIpv6Literal(std::string_view inside) {
  if (inside.empty()) return false;
  for (const char ch : inside) {
    const auto c = static_cast<unsigned char>(ch);
    if (!std::isxdigit(c) && c != ':' && c != '.') return false;
  }
  return true;
}

// host, host:port, [v6] or [v6]:port; no user part.
bool IsAuthority(std::string_view authority) {
  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || !IsIpv6Literal(authority.substr(1, close - 1))) return false;
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      port = rest.substr(1);
      hasPort = true;
    }
  } else {
    // Splitting at the first colon also catches a user part with a password: "user:pw@host" gives
    // the port "pw@host", which IsPort turns down.
    const auto colon = authority.find(':');
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      hasPort = true;
    }
    if (!IsHostName(host)) return false;
  }
  // The flag tells "host" from "host:"; the second has an empty port and is refused.
  return !hasPort || IsPort(port);
}

Scheme Classify(std::string_view url) {
  // Length is tested before the character scan, so an oversized link is dropped without being read
  // through.
  if (url.empty() || url.size() > kMaxLinkLength || HasForbiddenCharacter(url)) return Scheme::None;
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !IsAsciiAlpha(static_cast<unsigned char>(url[0]))) {
    return Scheme::None;
  }
  for (const char ch : url.substr(0, colon)) {
    const auto c = static_cast<unsigned char>(ch);
    if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return Scheme::None;
  }
  const std::string scheme = LowerAscii(url.substr(0, colon));
  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "mailto") return rest.empty() ? Scheme::None : Scheme::Mail;
  if (scheme != "http" && scheme != "https") return Scheme::None;
  if (rest.substr(0, 2) != "//") return Scheme::None;
  const std::string_view afterSlashes = rest.substr(2);
  const std::string_view authority = afterSlashes.substr(0, afterSlashes.find_first_of("/?#"));
  return IsAuthority(authority) ? Scheme::Web : Scheme::None;
}

// The link as it can be shown in a log line: control bytes escaped, long links cut.
std::string Printable(std::string_view url) {
  std::string text;
  // The cut counts input bytes, before escaping. Each control byte grows to four characters, so
  // the result can reach 803, and a line break in a link cannot start a new log line.
  for (const char ch : url.substr(0, kLoggedLinkLength)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      text += escaped;
    } else {
      text += ch;
    }
  }
  if (url.size() > kLoggedLinkLength) text += "...";
  return text;
}

}  // namespace

bool IsWebUrl(std::string_view url) { return Classify(url) == Scheme::Web; }

bool IsAllowedLink(std::string_view url) { return Classify(url) != Scheme::None; }

bool Links::Open(std::string_view url) {
  if (!IsAllowedLink(url)) {
    Log::Warning("Refused to open link: " + Printable(url));
    return false;
  }
  if (!opener_) {
    Log::Warning("Cannot open link, no opener: " + Printable(url));
    return false;
  }
  if (!opener_->Open(std::string(url))) {
    Log::Warning("Could not open link: " + Printable(url));
    return false;
  }
  return true;
}

}  // namespace eng
