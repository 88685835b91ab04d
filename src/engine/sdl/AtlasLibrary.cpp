/*
 * Turns JSON atlas indexes and in-memory pictures into sprites that are looked up by name, and
 * makes their SDL textures on demand. Loading an index records names, sizes and rectangles but
 * opens no image; the first Texture call for a page does that and keeps the result. Names map to
 * positions in sprites_, whose regions hold page numbers into pages_, one list per scale. These
 * lists are only appended to, so a position or page number stays good, while a pointer from Lookup
 * lasts only until another sprite is added.
 */
#include "engine/sdl/AtlasLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/sdl/AtlasIndex.h"
#include "engine/sdl/ImageFile.h"

namespace eng::sdl {

namespace fs = std::filesystem;

namespace {

// The largest shipped index is a few hundred kilobytes.
constexpr std::size_t kMaxIndexBytes = 16 * 1024 * 1024;

}  // namespace

// Must run while the renderer still exists, or after SetRenderer(nullptr): destroying an SDL
// renderer also frees its textures, which would leave the pointers in pages_ dangling.
AtlasLibrary::~AtlasLibrary() { DropTextures(); }

// Leaves file and pixels in place, so Texture can build a dropped page again for another renderer.
void AtlasLibrary::DropTextures() {
  for (auto& scale : pages_)
    for (Page& p : scale) {
      if (p.texture) SDL_DestroyTexture(p.texture);
      p.texture = nullptr;
      p.texels.reset();
    }
}

void AtlasLibrary::SetRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  DropTextures();
  renderer_ = renderer;
  SDL_RendererInfo info{};
  keepTexels_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int AtlasLibrary::AtlasNumber(const std::string& name) {
  auto it = std::find(atlases_.begin(), atlases_.end(), name);
  if (it != atlases_.end()) return static_cast<int>(it - atlases_.begin());
  atlases_.push_back(name);
  return static_cast<int>(atlases_.size() - 1);
}

int AtlasLibrary::LoadFolder(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> ones, twos;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".json") continue;
    const std::string stem = p.stem().string();
    // CardDeck2@2x goes to the double-density list and CardDeck2 to the plain one; a stem with
    // some other '@', such as CardDeck2@3x, is skipped.
    if (stem.size() > 3 && stem.ends_with("@2x"))
      twos.push_back(p);
    else if (stem.find('@') == std::string::npos)
      ones.push_back(p);
  }
  if (ec) {
    Log::Error("Cannot read the atlas folder " + folder.string() + ": " + ec.message());
    return 0;
  }
  // Name order decides which atlas a bare sprite name finds.
  std::sort(ones.begin(), ones.end());
  std::sort(twos.begin(), twos.end());
  int read = 0;
  // All 1x indexes come first because LoadIndex drops a 2x sprite whose 1x entry is not there yet.
  // Only these count towards the result.
  for (const fs::path& p : ones) read += LoadIndex(p, 1) ? 1 : 0;
  for (const fs::path& p : twos) LoadIndex(p, 2);
  return read;
}

bool AtlasLibrary::LoadIndex(const fs::path& file, int scale) {
  if (scale < 1 || scale > kScales) return false;
  std::string text;
  std::string error;
  std::optional<AtlasIndex> index;
  if (ReadFile(file, &text, &error, kMaxIndexBytes)) index = AtlasIndex::Parse(text, &error);
  if (!index) {
    Log::Error("Atlas index " + file.string() + ": " + error);
    return false;
  }
  for (const std::string& problem : index->problems) Log::Error("Atlas index " + file.string() + ": " + problem);

  std::vector<Page>& pages = pages_[scale - 1];
  // Page numbers in an index start at 0, but pages_ holds the pages of all atlases at this scale.
  // With 3 pages already there, a sprite on page 1 of this index gets page 4.
  const int firstPage = static_cast<int>(pages.size());
  const fs::path dir = file.parent_path();
  for (const AtlasIndex::PageEntry& p : index->pages)
    pages.push_back({dir / p.file, p.width, p.height, nullptr, false, {}});
  const int atlasNumber = AtlasNumber(index->atlas);
  for (AtlasIndex::SpriteEntry& s : index->sprites) {
    const Region region{firstPage + s.page, s.x, s.y, s.width, s.height};
    const std::string qualified = index->atlas + "/" + s.name;
    // Only the qualified name is looked up: the bare one might belong to another atlas, whose
    // sprite would then get this atlas's region.
    auto found = byName_.find(qualified);
    if (found == byName_.end()) {
      if (scale != 1) continue;  // double-density pages only add to sprites known at 1x
      Sprite sprite;
      sprite.name = s.name;
      sprite.atlas = atlasNumber;
      sprite.metrics = s.metrics;
      sprite.regions[0] = region;
      sprites_.push_back(std::move(sprite));
      byName_.emplace(qualified, sprites_.size() - 1);
      byName_.emplace(s.name, sprites_.size() - 1);  // kept only if no earlier atlas has the name
    } else {
      sprites_[found->second].regions[scale - 1] = region;
    }
  }
  return true;
}

const AtlasLibrary::Sprite* AtlasLibrary::Lookup(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &sprites_[it->second];
}

bool AtlasLibrary::Find(std::string_view name, SpriteMetrics& out) const {
  const Sprite* s = Lookup(name);
  if (!s) return false;
  out = s->metrics;
  return true;
}

std::string AtlasLibrary::AddPictureFile(const std::filesystem::path& file) {
  std::string bytes;
  std::string error;
  const std::string name = file.filename().string();
  if (ReadFile(file, &bytes, &error, kMaxImageFileBytes) && AddPicture(name, bytes, error))
    return std::string(kPictures) + "/" + name;
  Log::Error("Picture " + file.string() + ": " + error);
  return {};
}

bool AtlasLibrary::AddPicture(const std::string& name, std::string_view bytes, std::string& error) {
  // The slash sets a qualified name apart: a picture called "CardDeck2/10_C" would share its key
  // with that atlas's sprite.
  if (name.empty() || name.find('/') != std::string::npos) {
    error = "a picture needs a name without '/'";
    return false;
  }
  SDL_Surface* decoded = ImageFile::Decode(bytes, error);
  if (!decoded) return false;
  Page page{{}, decoded->w, decoded->h, nullptr, false, std::shared_ptr<SDL_Surface>(decoded, SDL_FreeSurface)};
  const std::string qualified = std::string(kPictures) + "/" + name;
  std::vector<Page>& pages = pages_[0];
  // Replacing keeps the sprite's position and its page number, so numbers held elsewhere still
  // work; only what they lead to changes.
  if (auto found = byName_.find(qualified); found != byName_.end()) {
    Sprite& sprite = sprites_[found->second];
    Page& old = pages[static_cast<size_t>(sprite.regions[0].page)];
    // Page holds the texture as a bare pointer, so the assignment below would leak it; the
    // surfaces are released by their shared_ptr. The new page has no texture and is not marked
    // failed, so the next Texture call uploads the new pixels.
    if (old.texture) SDL_DestroyTexture(old.texture);
    old = std::move(page);
    // Only a replacement counts here: a newly added picture changes no page that was already
    // drawn.
    ++version_;
    sprite.regions[0] = {sprite.regions[0].page, 0, 0, old.width, old.height};
    sprite.metrics.size = {static_cast<float>(old.width), static_cast<float>(old.height)};
    return true;
  }
  pages.push_back(std::move(page));
  Sprite sprite;
  sprite.name = name;
  sprite.atlas = AtlasNumber(kPictures);
  sprite.metrics.size = {static_cast<float>(decoded->w), static_cast<float>(decoded->h)};
  sprite.regions[0] = {static_cast<int>(pages.size() - 1), 0, 0, decoded->w, decoded->h};
  sprites_.push_back(std::move(sprite));
  byName_.emplace(qualified, sprites_.size() - 1);
  byName_.emplace(name, sprites_.size() - 1);
  return true;
}

SDL_Texture* AtlasLibrary::Texture(int scale, int page) {
  if (scale < 1 || scale > kScales || page < 0 || page >= static_cast<int>(pages_[scale - 1].size())) return nullptr;
  Page& p = pages_[scale - 1][static_cast<size_t>(page)];
  // Without a renderer this gives null but does not mark the page failed, so it is tried again
  // once there is one.
  if (p.texture || p.failed || !renderer_) return p.texture;
  std::string error;
  if (p.pixels) {
    if (!MakeTexture(p, p.pixels.get(), error)) error = "picture: " + error;
  } else if (SDL_Surface* surface = ImageFile::Load(p.file.string(), error)) {
    if (!MakeTexture(p, surface, error)) error = p.file.string() + ": " + error;
    SDL_FreeSurface(surface);
  }
  if (!p.texture) {
    Log::Error("Cannot load the atlas page " + error);
    // Remembered so that a broken file is not read and logged again at every draw.
    p.failed = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  return p.texture;
}

bool AtlasLibrary::MakeTexture(Page& p, SDL_Surface* surface, std::string& error) {
  p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!p.texture) {
    error = SDL_GetError();
    return false;
  }
  // The software renderer's tilted sprites are drawn from these (TriangleBlit):
  // the texture's own channels, in one order.
  uint32_t format = 0;
  // A failure here is not an error: the texture still works and texels just stays null.
  if (keepTexels_ && SDL_QueryTexture(p.texture, &format, nullptr, nullptr, nullptr) == 0 &&
      (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888))
    if (SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0))
      p.texels.reset(copy, SDL_FreeSurface);
  return true;
}

void AtlasLibrary::LoadPages(std::string_view atlas, int scale) {
  if (scale < 1 || scale > kScales) return;
  const auto index = std::find(atlases_.begin(), atlases_.end(), atlas);
  if (index == atlases_.end()) return;
  const int wanted = static_cast<int>(index - atlases_.begin());
  // Sprites may share a page, but Texture returns at once for one already loaded or failed, so
  // repeats cost little. A page that no sprite uses at this scale is not loaded.
  for (const Sprite& sprite : sprites_)
    if (sprite.atlas == wanted && sprite.regions[scale - 1].page >= 0) Texture(scale, sprite.regions[scale - 1].page);
}

std::vector<std::string> AtlasLibrary::SpriteNames(std::string_view atlas) const {
  std::vector<std::string> out;
  for (const Sprite& s : sprites_)
    if (atlases_[static_cast<size_t>(s.atlas)] == atlas) out.push_back(s.name);
  // Plain byte order, so "10_C" comes before "2_C".
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace eng::sdl
