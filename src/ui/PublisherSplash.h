#pragma once
// Up to three full-screen pictures supplied by a publisher, each shown for
// four seconds (a tap after the first second moves on), with fades through
// black between them; then the logo splash opens.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
struct AsyncOperation;
}  // namespace eng

namespace game {

class PictureFiles;

class SpriteFadeInOut;

class PublisherSplash : public eng::Component {
 public:
  static constexpr const char* kSceneName = "publishersplash";
  static constexpr float kShowSeconds = 4;
  static constexpr float kTapAfter = 1;
  // Pictures larger than this are refused before anything is decoded.
  static constexpr int kMaxPictureSide = 8192;

  eng::Ref<SpriteFadeInOut> Black;
  bool Completed = false;
  float Delay = 0;
  bool LoadingMain = false;
  std::string Splash1;
  std::string Splash1File;
  std::string Splash2;
  std::string Splash2File;
  std::string Splash3;
  std::string Splash3File;
  int SplashNow = 1;
  eng::Ref<eng::Image> SplashSprites;
  std::shared_ptr<eng::AsyncOperation> async;
  bool PodeSair = false;

  // The width and height a JPEG file says it has, read from its header
  // without decoding it; nothing when the bytes are not a JPEG picture.
  static std::optional<eng::Vec2> JpegSize(std::string_view bytes);
  // Turns a checked picture file into a sprite name; the scene sets it.
  PictureFiles* Pictures = nullptr;

  void Start() override;
  void Update() override;

 private:
  // The sprite for the picture at path, or "" when it is missing or bad.
  std::string LoadPicture(const std::string& path) const;
  void ShowPicture(const std::string& sprite);
};

}  // namespace game
