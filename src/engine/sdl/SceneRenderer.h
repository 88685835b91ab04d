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
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/AtlasLibrary.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Projection.h"
#include "engine/sdl/TextCache.h"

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

  void SetRenderer(SDL_Renderer* renderer);
  SDL_Renderer* renderer() const { return renderer_; }
  // Clears the output (bars black, the view in the main camera's colour) and draws the frame.
  void Draw(Engine& engine, const Letterbox& box);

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
  void DrawTriangles(const DrawItem& item, const std::vector<DrawVertex>& vertices);
  void DrawText(const DrawItem& item);
  // On the software renderer, a turned rectangle of one colour is copied
  // turned (much cheaper there than two triangles); false when it is not one.
  bool CopyTurned(const Projection& p, const DrawVertex* v, uint32_t count, const Batch& b, const AtlasLibrary::Region& r);
  void Use(const Batch& batch);
  void Flush();
  void Push(Vec2 position, Vec2 uv, Color color);
  PixelRect ClipOf(const DrawItem& item) const;

  AtlasLibrary& atlases_;
  FontLibrary& fonts_;
  TextCache text_;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  DrawList list_;
  Stats stats_;
  int scale_ = 1;

  // The frame being drawn.
  PixelRect view_;
  Vec3 camera_;
  float pixelsPerUnit_ = 1;
  Batch batch_;
  bool batchOpen_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::set<std::string, std::less<>> missing_;  // unknown sprites, logged once
};

}  // namespace eng::sdl
