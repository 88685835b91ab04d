#pragma once
// Draws a frame of the engine with an SDL_Renderer: builds the draw list
// (which decides the order) and turns its items into textured triangles
// through SDL_RenderGeometry, batched while the texture, sampling and clip
// stay the same. Sprites come from the atlas pages, text runs from the text
// cache; world items go through the main camera, screen items straight to
// the game view; both then into the letterbox.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/sdl/AtlasLibrary.h"
#include "engine/sdl/DirtyRegions.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Projection.h"
#include "engine/sdl/StretchCache.h"
#include "engine/sdl/TextCache.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {
class Engine;
}

namespace eng::sdl {

class SceneRenderer {
 public:
  struct Stats {
    int items = 0;
    int culled = 0;     // turned away
    int offscreen = 0;  // outside the view or clip
    int batches = 0;
    int triangles = 0;
  };

  SceneRenderer(AtlasLibrary& atlases, FontLibrary& fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // `outputFormat` is the pixel format of what the renderer draws into (the
  // window's surface); the cached background is kept in the same format.
  // `picture` is the surface a renderer made for one (headless) draws into;
  // null for a window's renderer, which draws into the window's surface.
  void SetRenderer(SDL_Renderer* renderer, uint32_t outputFormat = 0, SDL_Surface* picture = nullptr);
  SDL_Renderer* renderer() const { return renderer_; }
  // Draws the frame. A full repaint clears the output (bars black, the view in
  // the main camera's colour) and draws every item; an incremental one redraws
  // only the rectangles where something changed since the last frame, and
  // nothing at all when nothing did. It copies the leading full-view pictures
  // (the backgrounds) there from a cached layer and draws the other items
  // over them; a rectangle grows to hold whole every textured item it meets,
  // since SDL samples a scaled copy cut by a clip differently: so the result
  // is the full repaint's, pixel for pixel.
  void Draw(Engine& engine, const Letterbox& box);
  // Incremental drawing keeps what the output shows between frames, so it
  // is for SDL's software renderer only (on by default there); a GPU's
  // buffers are not kept after presenting.
  void SetIncremental(bool on);
  bool incremental() const { return incremental_; }
  // Scaled copies on the software renderer come from stretched pictures kept
  // between frames (on by default there); the pixels are the same either way.
  void SetStretchCache(bool on) { stretching_ = on && software_; }
  const StretchCache& stretchCache() const { return stretch_; }
  // Tilted sprites on the software renderer are rasterised here, as SDL
  // would (on by default there; TriangleBlit); the pixels are the same either way.
  void SetTriangleBlit(bool on) { blitting_ = on && software_; }
  // The next frame is a full repaint (the output was lost or is being read back).
  void Invalidate() {
    dirty_.Invalidate();
    layerValid_ = false;
  }
  // What the last frame drew: the whole output, or these rectangles of it.
  bool lastFull() const { return lastFull_; }
  const std::vector<PixelRect>& lastRegions() const { return regions_; }

  const Stats& stats() const { return stats_; }
  const DrawList& drawList() const { return list_; }
  TextCache& textCache() { return text_; }
  // The atlas density the last frame used (1 or 2).
  int atlasScale() const { return scale_; }

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    bool linear = false;
    PixelRect clip;
  };
  Projection ProjectionOf(const DrawItem& item) const;
  // Records each item of the list (who drew it, a hash of what decides its
  // pixels, the box of pixels it may touch) for the comparison with the last frame.
  // Also loads the page of every listed sprite, shown or not (a card's face
  // while it lies face down), so no page is read in the middle of play.
  void RecordItems();
  // Loads the page a sprite is drawn from at the current density.
  void LoadPageOf(std::string_view sprite);
  uint64_t ContentOf(const DrawItem& item) const;
  PixelRect BoxOf(const DrawItem& item) const;
  // Draws the items from `first` on that meet the rectangle being redrawn.
  void DrawItems(size_t first);
  // Draws the background and the leading full-view items into the cached layer.
  bool RebuildLayer(size_t end, const Letterbox& box);
  // Grows the rectangles until none cuts an item above the layer that SDL
  // drew as a scaled copy of its own the last time (a clip changes how SDL
  // samples those); a changed item's whole box is redrawn anyway.
  void GrowRegions();
  void DrawTriangles(const DrawItem& item, const std::vector<DrawVertex>& vertices);
  void DrawText(const DrawItem& item);
  // On the software renderer, a turned rectangle of one colour is copied
  // turned (much cheaper there than two triangles); false when it is not one.
  bool CopyTurned(const Projection& p, const DrawVertex* v, uint32_t count, const Batch& b,
                  const AtlasLibrary::Region& r);
  // On the software renderer, a scaled rectangle copy wholly inside its
  // clip comes from the stretch cache; false when it is not one.
  bool CopyStretched(const DrawItem& item, const int source[4], const SDL_Rect& target, Color color, const Batch& b);
  // On the software renderer, the two triangles of a quad (corners as pushed)
  // drawn from the page's pixels straight into the output; false when they
  // are left to SDL.
  bool BlitQuad(const SDL_Surface* texels, const Vec2 at[6], const Vec2 uv[6], const DrawVertex* q, const Batch& b);
  // What the renderer draws into now, when it is a surface TriangleBlit can reach.
  SDL_Surface* Output() const;
  void Use(const Batch& batch);
  void Flush();
  void Push(Vec2 position, Vec2 uv, Color color);
  // The item's own clip inside the view.
  PixelRect OwnClipOf(const DrawItem& item) const;
  // Its clip inside the rectangle being redrawn.
  PixelRect ClipOf(const DrawItem& item) const;

  AtlasLibrary& atlases_;
  FontLibrary& fonts_;
  TextCache text_;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  DrawList list_;
  Stats stats_;
  int scale_ = 1;

  bool incremental_ = false;
  bool stretching_ = false;
  bool blitting_ = false;
  SDL_Surface* picture_ = nullptr;
  SDL_Surface* output_ = nullptr;  // this frame's, while not drawing into the layer
  StretchCache stretch_;
  DirtyRegions dirty_;
  std::vector<PixelRect> boxes_;    // per item of the list
  std::vector<PixelRect> regions_;  // redrawn in the last frame
  bool lastFull_ = false;
  uint32_t outputFormat_ = 0;
  SDL_Texture* layer_ = nullptr;  // the background and the leading full-view items
  int layerWidth_ = 0, layerHeight_ = 0;
  size_t layerEnd_ = 0;  // items [0, layerEnd_) are in the layer
  uint64_t layerContent_ = 0;
  bool layerValid_ = false;
  std::vector<uint64_t> contents_;  // per item of the list
  // Per item: drawn (or not yet known) as a scaled copy of SDL's own; this
  // frame's and the last frame's.
  std::vector<uint8_t> scaledBySdl_, scaledBySdlBefore_;
  size_t drawing_ = 0;  // the item being drawn
  // What every item's place depends on; when it changes, all is redrawn.
  struct FrameKey {
    PixelRect view;
    Vec3 camera;
    float pixelsPerUnit = 0;
    int scale = 0;
    Color background;
    int drawableWidth = 0, drawableHeight = 0;
    bool operator==(const FrameKey&) const = default;
  };
  FrameKey frameKey_;
  uint64_t atlasVersion_ = 0;

  // The frame being drawn.
  PixelRect view_;
  PixelRect redrawn_;  // the rectangle being redrawn
  Vec3 camera_;
  float pixelsPerUnit_ = 1;
  Batch batch_;
  bool batchOpen_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::set<std::string, std::less<>> missing_;  // unknown sprites, logged once
};

}  // namespace eng::sdl
