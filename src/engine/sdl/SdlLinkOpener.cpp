/*
 * Takes the text before a link's first colon in lower case, compares it with three schemes and
 * also asks IsAllowedLink; the launcher gets the link only when both agree, and its result is
 * returned.
 */
#include "engine/sdl/SdlLinkOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace eng::sdl {
namespace {

std::string SchemeOf(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos) return {};
  std::string scheme = url.substr(0, colon);
  // tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

}  // namespace

SdlLinkOpener::SdlLinkOpener()
    : launcher_([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warning(std::string("Could not open the link: ") + SDL_GetError());
        return false;
      }) {}

bool SdlLinkOpener::Open(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  const bool schemeAllowed = scheme == "http" || scheme == "https" || scheme == "mailto";
  if (!schemeAllowed || !IsAllowedLink(url)) {
    // The cut at 200 characters keeps a huge link from filling the log.
    Log::Warning("Refused to open a link that is not http, https or mailto: " + url.substr(0, 200));
    return false;
  }
  return launcher_(url);
}

}  // namespace eng::sdl
