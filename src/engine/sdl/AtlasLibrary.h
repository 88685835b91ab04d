#pragma once
// The sprite atlases of the shipped data: each atlas has a name index
// (<Atlas>.json, and <Atlas>@2x.json for the double-density pages) and PNG
// pages. Answers the draw list's size questions and gives the renderer a
// sprite's page texture and pixel rectangle, loading a page on first use.
// A sprite is named by itself ("10_C", the first atlas in name order that
// has it) or with its atlas ("CardDeck2/10_C").

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteCatalog.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng::sdl {

class AtlasLibrary final : public SpriteCatalog {
 public:
  static constexpr int kScales = 2;  // 1x and 2x

  // Where a sprite lies on a page of one scale.
  struct Region {
    int page = -1;  // -1: not at this scale
    int x = 0, y = 0, width = 0, height = 0;
  };
  struct Sprite {
    std::string name;
    int atlas = 0;
    SpriteMetrics metrics;
    Region regions[kScales];
  };
  struct Page {
    std::filesystem::path file;
    int width = 0, height = 0;
    SDL_Texture* texture = nullptr;
    bool failed = false;
    std::shared_ptr<SDL_Surface> pixels;  // a picture added from memory, instead of a file
    std::shared_ptr<SDL_Surface> texels;  // the texture's own pixels, kept on the software renderer
  };
  // The atlas name pictures added from memory are listed under.
  static constexpr const char* kPictures = "Pictures";

  AtlasLibrary() = default;
  ~AtlasLibrary() override;
  AtlasLibrary(const AtlasLibrary&) = delete;
  AtlasLibrary& operator=(const AtlasLibrary&) = delete;

  // Reads every index in a folder; errors are logged with the file and the
  // atlases read stay. Returns the number of atlases read.
  int LoadFolder(const std::filesystem::path& folder);
  // Reads one index of the given scale (1 or 2) for `atlas`; false (logged) on errors.
  bool LoadIndex(const std::filesystem::path& file, int scale);
  // Adds (or replaces) a sprite from a PNG or JPEG in memory, such as a
  // downloaded picture, checked by ImageFile first. Its size is its pixel
  // size, its pivot the centre; it is named `name` (unless an atlas sprite
  // has that name) and "Pictures/<name>". False with a reason otherwise.
  bool AddPicture(const std::string& name, std::string_view bytes, std::string& error);
  // The same from a file, named after the file: the sprite's full name
  // ("Pictures/splash1.jpg"), or "" (logged with the file) when it cannot be read.
  std::string AddPictureFile(const std::filesystem::path& file);

  bool Find(std::string_view name, SpriteMetrics& out) const override;
  const Sprite* Lookup(std::string_view name) const;
  // The texture of a page at a scale (1 or 2); loads it on first use; null when it cannot be read.
  SDL_Texture* Texture(int scale, int page);
  const Page& PageAt(int scale, int page) const { return pages_[scale - 1][static_cast<size_t>(page)]; }
  // The pixels of a loaded page's texture (ARGB8888) on the software renderer, else null.
  const SDL_Surface* Texels(int scale, int page) const { return PageAt(scale, page).texels.get(); }
  // Loads every page of an atlas at a scale (1 or 2) now.
  void LoadPages(std::string_view atlas, int scale);
  bool HasScale(int scale) const { return !pages_[scale - 1].empty(); }

  // Textures belong to one renderer; changing it drops them.
  void SetRenderer(SDL_Renderer* renderer);
  // Grows whenever a page's pixels may have changed (a picture replaced).
  uint64_t version() const { return version_; }
  const std::vector<std::string>& atlasNames() const { return atlases_; }
  // Sprite names of one atlas, sorted.
  std::vector<std::string> SpriteNames(std::string_view atlas) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  int AtlasNumber(const std::string& name);
  void DropTextures();
  bool MakeTexture(Page& p, SDL_Surface* surface, std::string& error);

  SDL_Renderer* renderer_ = nullptr;
  bool keepTexels_ = false;
  uint64_t version_ = 0;
  std::vector<std::string> atlases_;
  std::vector<Sprite> sprites_;
  // Qualified names ("Atlas/name") and bare names (first atlas wins).
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> byName_;
  std::vector<Page> pages_[kScales];
};

}  // namespace eng::sdl
