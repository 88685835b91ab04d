#pragma once
// Pictures on a platform that draws nothing: the file's path names the sprite.

#include <string>

#include "ui/PictureFiles.h"

namespace app {

class PathPictures : public game::PictureFiles {
 public:
  std::string SpriteOf(const std::string& path, eng::Vec2 size) override;
};

}  // namespace app
