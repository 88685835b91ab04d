#pragma once
// Hands a link to the desktop's browser or mail program through
// SDL_OpenURL, never through a shell. Checks the link again on its own:
// only http, https and mailto links are opened; others are refused and logged.

#include <functional>
#include <string>

#include "engine/net/Links.h"

namespace eng::sdl {

class SdlLinkOpener final : public LinkOpener {
 public:
  // What opens a checked link; SDL_OpenURL unless a test gives its own.
  using Launcher = std::function<bool(const std::string& url)>;

  SdlLinkOpener();
  explicit SdlLinkOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

  bool Open(const std::string& url) override;

 private:
  Launcher launcher_;
};

}  // namespace eng::sdl
