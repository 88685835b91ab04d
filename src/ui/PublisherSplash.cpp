/*
 * Shows up to three pictures in turn while the logo splash loads behind them with its activation
 * held back. Start checks the files and shows the first picture; Update then counts Delay and, at
 * each change, fades to black, swaps the sprite in the fade's callback and fades out again. When
 * no further picture follows, the last fade's callback releases the loaded scene.
 */
#include "ui/PublisherSplash.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Main.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "ui/PictureFiles.h"
#include "ui/Splash.h"
#include "ui/SpriteFadeInOut.h"

namespace game {

// Walks the segments after the two-byte start mark until it meets a frame header, which holds the
// size. Each read is covered by a length check, so a truncated file gives nothing.
std::optional<eng::Vec2> PublisherSplash::JpegSize(std::string_view b) {
  auto byte = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(b[i])); };
  if (b.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (byte(i) != 0xFF) return std::nullopt;
    const unsigned marker = byte(i + 1);
    // Extra FF bytes may pad the space before a marker; step over one and look again.
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const size_t length = (byte(i + 2) << 8) | byte(i + 3);
    if (length < 2) return std::nullopt;
    // C0 to CF are frame headers except C4, C8 and CC, which share the range but carry no picture
    // size.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return std::nullopt;
      // Height comes before width, high byte first, after the marker, the length and one precision
      // byte: 04 38 gives 1080.
      const unsigned h = (byte(i + 5) << 8) | byte(i + 6);
      const unsigned w = (byte(i + 7) << 8) | byte(i + 8);
      if (w == 0 || h == 0) return std::nullopt;
      return eng::Vec2{static_cast<float>(w), static_cast<float>(h)};
    }
    // The length counts its own two bytes but not the marker: at i = 2 a length of 16 leads to i =
    // 20.
    i += 2 + length;
  }
  return std::nullopt;
}

std::string PublisherSplash::LoadPicture(const std::string& path) const {
  if (path.find("://") != std::string::npos) {
    eng::Log::Warning("Splash picture by URL is not fetched on this platform: " + path);
    return {};
  }
  std::error_code ec;
  // The error_code form makes a failed lookup return false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::optional<eng::Vec2> size = JpegSize(bytes.str());
  // A side of exactly 8192 passes, 8193 is refused.
  if (!size || size->x > kMaxPictureSide || size->y > kMaxPictureSide) {
    eng::Log::Warning("Splash picture skipped, not a usable JPEG: " + path);
    return {};
  }
  return Pictures->SpriteOf(path, *size);
}

void PublisherSplash::ShowPicture(const std::string& sprite) {
  if (SplashSprites && !sprite.empty()) SplashSprites->SetSprite(sprite);
}

void PublisherSplash::Start() {
  const std::string share = Main::main ? Main::main->ShareFolder().string() : std::string(".");
  Splash1File = share + "/splash1.jpg";
  Splash2File = share + "/splash2.jpg";
  Splash3File = share + "/splash3.jpg";
  // A missing or refused file leaves the sprite name the field already held.
  if (std::string s = LoadPicture(Splash1File); !s.empty()) Splash1 = s;
  if (std::string s = LoadPicture(Splash2File); !s.empty()) Splash2 = s;
  if (std::string s = LoadPicture(Splash3File); !s.empty()) Splash3 = s;
  ShowPicture(Splash1);
  if (Black) Black->FadeOut();
  LoadingMain = false;
  async = engine().scenes().LoadSceneAsync(Splash::kSceneName);
  if (async) async->allowSceneActivation = false;
}

void PublisherSplash::Update() {
  if (async && async->progress >= 0.9f) PodeSair = true;
  const bool clear = !Black || Black->IsClear();
  Delay += engine().time().deltaTime;
  // Waiting for a clear overlay keeps a change from starting during a fade, and Completed lets the
  // final one start only once.
  if (Delay > kShowSeconds && !Completed && clear) {
    Delay = 0;
    ++SplashNow;
    const eng::Ref<PublisherSplash> self(this);
    auto next = [self](const std::string& sprite) {
      if (!self) return;
      self->ShowPicture(sprite);
      if (self->Black) self->Black->FadeOut();
    };
    if (SplashNow == 2 && !Splash2.empty() && Black) {
      Black->FadeIn([next, s = Splash2] { next(s); });
    } else if (SplashNow == 3 && !Splash3.empty() && Black) {
      Black->FadeIn([next, s = Splash3] { next(s); });
    } else {
      Completed = true;
      auto open = [self] {
        if (self && self->async) self->async->allowSceneActivation = true;
      };
      if (Black) {
        Black->FadeIn(open);
      } else {
        open();
      }
    }
  }
  // Runs after the check above, so a tap takes effect on the next update, when the added frame
  // time lifts Delay past the limit.
  if (engine().input().anyKeyDown() && (!Black || Black->IsClear()) && Delay > kTapAfter) Delay = kShowSeconds;
}

}  // namespace game
