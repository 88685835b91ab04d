/*
 * Returns a picture's path unchanged as its sprite name, ignoring the size and opening no file.
 */
#include "app/PathPictures.h"

#include "engine/util/SeamCatalog.h"

namespace app {
namespace {
[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<game::PictureFiles>("PathPictures");
}  // namespace

std::string PathPictures::SpriteOf(const std::string& path, eng::Vec2) { return path; }

}  // namespace app
