#pragma once
// Everything to draw this frame, in drawing order. This is the one place
// that decides the order: world items (sprites, world texts, particles and
// camera canvases) by sorting layer, then order in layer, then depth (the
// larger z first, so the smaller z is in front), then hierarchy order; then
// overlay canvases by sorting order. Within a canvas, elements draw in
// hierarchy order (parents before children). Sprites facing away from the
// camera are left out. The lists keep their storage between frames, so a
// steady scene builds without allocating.
//
// The renderer draws each item in turn: Triangles items as textured
// triangles (vertices()[firstVertex .. +vertexCount], three per triangle,
// positions through `matrix`), Text items as glyph runs of `text` at their
// baselines through `matrix`. World items go through the camera; screen
// items are in screen pixels with y up. A clipped item is cut to `clip`
// (screen pixels, y up).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/render/DrawTypes.h"

namespace eng {

class Canvas;
class Component;
class Engine;
class FontMetrics;
class InputField;
class SpriteCatalog;
class TextLayout;
class Transform;
struct TextGlyphRun;

enum class DrawKind : uint8_t { Triangles, Text };
enum class DrawSpace : uint8_t { World, Screen };

struct DrawItem {
  DrawKind kind = DrawKind::Triangles;
  DrawSpace space = DrawSpace::World;
  // Triangles: the sprite to sample ("" for plain colour).
  std::string_view sprite;
  // Text: the font and the laid-out runs.
  std::string_view font;
  const TextLayout* text = nullptr;
  // Text: the colour of runs without a colour tag; its alpha applies to all.
  Color color;
  Mat4 matrix;
  uint32_t firstVertex = 0, vertexCount = 0;
  bool clipped = false;
  Rect clip;
  // The component that asked for the item.
  const Component* source = nullptr;
};

class DrawList {
 public:
  // Collects the frame of `engine`. Without a catalog, sprites without a
  // size of their own are skipped.
  void Build(Engine& engine, const FontMetrics& fonts, const SpriteCatalog* sprites = nullptr);

  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  // The colour a text run is drawn in.
  static Color RunColor(const TextGlyphRun& run, Color itemColor);
  // Whether a sprite with this world matrix faces the camera (which looks along +z).
  static bool FacesCamera(const Mat4& world);

 private:
  struct Entry {
    int group;  // 0 world and camera canvases, 1 overlay canvases
    int layer, order;
    float z;
    uint32_t seq;
    uint32_t begin, end;  // range in staged_
  };
  struct Clip {
    bool on = false;
    Rect rect;
  };
  void WalkWorld(Transform& t);
  void WalkCanvas(Transform& t, const Canvas& batch, DrawSpace space, float alpha, Clip clip);
  void AddEntry(int group, int layer, int order, float z, uint32_t begin);
  void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c);
  void AddUnderlines(const TextLayout& layout, const DrawItem& textItem);

  const FontMetrics* fonts_ = nullptr;
  const SpriteCatalog* sprites_ = nullptr;
  const InputField* focusedField_ = nullptr;
  uint32_t seq_ = 0;
  std::vector<DrawItem> staged_;
  std::vector<Entry> entries_;
  std::vector<DrawItem> items_;
  std::vector<DrawVertex> vertices_;
  std::vector<Canvas*> canvases_;
};

}  // namespace eng
