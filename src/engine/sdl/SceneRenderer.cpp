/*
 * Draws a frame's list of sprites and text through an SDL renderer, repainting just the changed
 * parts where it can. Draw sets the camera, scale and view, builds the list, records a box and a
 * content hash per item, and gets back the regions that differ from the last frame. With the
 * software renderer, large leading items are kept in a layer texture that is copied under each
 * region before the other items go over it; otherwise the whole view is painted. Triangles collect
 * in one open batch, which must be flushed before anything is drawn by another way or the clip or
 * target changes. The item boxes, hashes and scaling flags are parallel arrays indexed like the
 * draw list.
 */
#include "engine/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/TriangleBlit.h"
#include "engine/text/TextLayout.h"

namespace eng::sdl {
namespace {

// How far a drawn size may be from the texture's own for nearest sampling.
constexpr float kSamePixelTolerance = 0.01f;
// Meshes with more quads than this are sampled linearly without checking each.
constexpr uint32_t kMaxCheckedQuads = 16;

// Clamped before scaling, so colours outside 0 to 1 cannot wrap in the byte; 0.5 gives 127.5 and
// rounds to 128.
Uint8 Channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Whether a box in drawable pixels misses the clip rectangle entirely.
bool Outside(float minX, float minY, float maxX, float maxY, const PixelRect& clip) {
  // A box that merely touches the clip's edge counts as outside, and so does any box when the clip
  // is empty.
  return clip.width <= 0 || clip.height <= 0 || maxX <= static_cast<float>(clip.x) ||
         maxY <= static_cast<float>(clip.y) || minX >= static_cast<float>(clip.x + clip.width) ||
         minY >= static_cast<float>(clip.y + clip.height);
}

// Share of the view above which a frame is repainted whole: one pass over
// the items is cheaper than several over most of the view.
constexpr double kFullRepaintShare = 0.6;
// Margin around an item's box for linear sampling and the rasteriser's rounding.
constexpr float kBoxMargin = 2;
// Leading items covering at least this share of the view go into the cached layer.
constexpr double kLayerShare = 0.5;

// Rectangles that do not meet give a zero width or height, never a negative one; the position then
// means nothing.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The smallest rectangle around both. An empty one still pulls the result towards its corner, so
// callers join only rectangles that overlap.
PixelRect Join(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

double Area(const PixelRect& r) { return static_cast<double>(r.width) * static_cast<double>(r.height); }

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
         a.y < b.y + b.height && b.y < a.y + a.height;
}

// FNV-1a over the bytes of values, for the content of draw items.
class Hasher {
 public:
  // Hashes the object's raw bytes, so a pointer would count by address and padding would count
  // too. A string of another type than string_view would also land here, which is why ContentOf
  // converts the text of a run first.
  template <class T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 0x100000001b3ull;
  }
  void Add(std::string_view text) {
    // The length goes in first, so that "ab" then "c" hashes differently from "a" then "bc".
    Add(text.size());
    for (char c : text) h_ = (h_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// Signs are ignored, so a flipped picture can match. The tolerance grows with the size: 100 pixels
// allow a difference of 1.01, so 101 texels still pass.
bool SameSize(float texels, float pixels) {
  return std::fabs(std::fabs(texels) - std::fabs(pixels)) <=
         kSamePixelTolerance * std::fabs(pixels) + kSamePixelTolerance;
}

// Whether a mesh of quads (as the draw list builds them: a, b, d, a, d, e)
// lands on screen axis-aligned at exactly one texel per pixel.
bool DrawnAtTextureSize(const Projection& p, const DrawVertex* v, uint32_t count, float texelsX, float texelsY) {
  if (count % 6 != 0 || count / 6 > kMaxCheckedQuads) return false;
  for (uint32_t q = 0; q < count; q += 6) {
    const DrawVertex &a = v[q], &b = v[q + 1], &d = v[q + 2];
    if (!(v[q + 3].position == a.position) || !(v[q + 4].position == d.position)) return false;
    const Vec2 pa = p(a.position), pb = p(b.position), pd = p(d.position);
    // From a to b must run straight up and from b to d straight across; a turned or slanted quad
    // fails here.
    if (std::fabs(pb.x - pa.x) > kSamePixelTolerance || std::fabs(pd.y - pb.y) > kSamePixelTolerance) return false;
    // The uv span times the region's size gives the texels the quad shows, compared with the
    // pixels it covers: half of a 64 texel region must land on about 32 pixels.
    if (!SameSize((d.uv.x - b.uv.x) * texelsX, pd.x - pb.x) || !SameSize((b.uv.y - a.uv.y) * texelsY, pa.y - pb.y))
      return false;
  }
  return true;
}

// Whether SDL's software renderer takes the quad (corners as pushed:
// lower-left, upper-left, upper-right, -, -, lower-right; y down) for a
// rectangle copy: upright to the bit, one colour.
bool SdlCopies(const Vec2 at[6], const DrawVertex* q) {
  const Vec2 &upperLeft = at[1], &upperRight = at[2], &lowerRight = at[5], &lowerLeft = at[0];
  return upperLeft.x == lowerLeft.x && upperLeft.y == upperRight.y && lowerRight.x == upperRight.x &&
         lowerRight.y == lowerLeft.y && q[1].color == q[0].color && q[2].color == q[0].color &&
         q[5].color == q[0].color;
}

// The source (x, y, w, h) and target rectangles SDL derives from such a quad;
// false when it would not copy it unflipped.
bool SdlRectOf(const Vec2 at[6], Vec2 uvTopLeft, Vec2 uvBottomRight, SDL_Texture* page, int source[4],
               SDL_Rect& target) {
  int pageWidth = 0, pageHeight = 0;
  if (SDL_QueryTexture(page, nullptr, nullptr, &pageWidth, &pageHeight) != 0) return false;
  const float texw = static_cast<float>(pageWidth), texh = static_cast<float>(pageHeight);
  // The casts truncate, and the width is measured from the truncated start. On a page 256 wide, u
  // from 0.25 to 0.5 gives x 64 and width 128 - 64 = 64. A flipped quad gets a negative size and
  // is refused at the end.
  source[0] = static_cast<int>(uvTopLeft.x * texw);
  source[1] = static_cast<int>(uvTopLeft.y * texh);
  source[2] = static_cast<int>(uvBottomRight.x * texw - static_cast<float>(source[0]));
  source[3] = static_cast<int>(uvBottomRight.y * texh - static_cast<float>(source[1]));
  const Vec2 &upperLeft = at[1], &lowerRight = at[5];
  // Position and size are truncated separately: edges at 10.6 and 30.8 give x 10 and width 20, not
  // 30 - 10 of rounded edges taken together.
  target = {static_cast<int>(upperLeft.x), static_cast<int>(upperLeft.y), static_cast<int>(lowerRight.x - upperLeft.x),
            static_cast<int>(lowerRight.y - upperLeft.y)};
  return source[2] > 0 && source[3] > 0 && target.w > 0 && target.h > 0 && source[0] >= 0 && source[1] >= 0 &&
         source[0] + source[2] <= pageWidth && source[1] + source[3] <= pageHeight;
}

}  // namespace

SceneRenderer::SceneRenderer(AtlasLibrary& atlases, FontLibrary& fonts)
    : atlases_(atlases), fonts_(fonts), text_(fonts) {}

// The layer belongs to the SDL renderer, which frees its textures when it is destroyed, so this
// must run, or SetRenderer be called, while that renderer still exists.
SceneRenderer::~SceneRenderer() {
  if (layer_) SDL_DestroyTexture(layer_);
}

// Switches everything that holds textures to another renderer, or to none when null. The old layer
// goes first, while its renderer is still there. Repainting by region, stretching and direct
// blitting are turned on only for SDL's software renderer, and the next frame is compared with
// nothing.
void SceneRenderer::SetRenderer(SDL_Renderer* renderer, uint32_t outputFormat, SDL_Surface* picture) {
  picture_ = picture;
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  layerValid_ = false;
  outputFormat_ = outputFormat ? outputFormat : SDL_PIXELFORMAT_ARGB8888;
  renderer_ = renderer;
  SDL_RendererInfo info{};
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  atlases_.SetRenderer(renderer);
  text_.SetRenderer(renderer);
  batchOpen_ = false;
  incremental_ = software_;
  stretching_ = software_;
  blitting_ = software_;
  stretch_.SetRenderer(software_ ? renderer : nullptr);
  dirty_.Invalidate();
}

// Asking for it has no effect on a renderer other than the software one. The record is dropped so
// that the next frame does not build on pixels painted in the other mode.
void SceneRenderer::SetIncremental(bool on) {
  incremental_ = on && software_;
  dirty_.Invalidate();
}

// Relies on the camera position, scale and view that Draw has set for this frame.
Projection SceneRenderer::ProjectionOf(const DrawItem& item) const {
  return item.space == DrawSpace::World ? Projection::World(item.matrix, camera_, pixelsPerUnit_, view_)
                                        : Projection::Screen(item.matrix, view_);
}

// The item's own clip cut down to the part being repainted. BoxOf uses OwnClipOf instead, because
// a recorded box must not depend on which region is being painted.
PixelRect SceneRenderer::ClipOf(const DrawItem& item) const { return Intersect(OwnClipOf(item), redrawn_); }

// Clips arrive in game-view pixels with y up. In a view 720 high at the top of the output, a clip
// from y 100 to 300 starts at 720 - 300 = 420 and is 200 high. The edges are rounded rather than
// the size, so clips that share an edge still share it afterwards.
PixelRect SceneRenderer::OwnClipOf(const DrawItem& item) const {
  if (!item.clipped) return view_;
  const int x0 = static_cast<int>(std::lround(item.clip.x)), x1 = static_cast<int>(std::lround(item.clip.xMax()));
  const int y0 = static_cast<int>(std::lround(item.clip.y)), y1 = static_cast<int>(std::lround(item.clip.yMax()));
  PixelRect r{view_.x + x0, view_.y + view_.height - y1, x1 - x0, y1 - y0};
  const int left = std::max(r.x, view_.x), top = std::max(r.y, view_.y);
  const int right = std::min(r.x + r.width, view_.x + view_.width),
            bottom = std::min(r.y + r.height, view_.y + view_.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void SceneRenderer::Draw(Engine& engine, const Letterbox& box) {
  if (!renderer_) return;
  stats_ = {};
  view_ = box.view();
  const Camera* camera = engine.mainCamera();
  camera_ = camera ? camera->transform().position() : Vec3{};
  const float orthographicSize =
      camera && camera->orthographicSize > 0 ? camera->orthographicSize : Camera::kReferenceOrthographicSize;
  // A view 720 pixels high with an orthographic size of 5 shows 10 units, so 72 pixels per unit.
  pixelsPerUnit_ = static_cast<float>(view_.height) / (2 * orthographicSize);
  // The double-size atlases are used only when the view is more than 1% higher than the reference
  // height.
  scale_ = atlases_.HasScale(2) && static_cast<float>(view_.height) > Engine::kReferenceHeight * 1.01f ? 2 : 1;

  for (const std::string& atlas : engine.TakeAtlasPreloads()) {
    atlases_.LoadPages(atlas, scale_);
    if (scale_ != 1) atlases_.LoadPages(atlas, 1);  // sprites missing at 2x come from 1x
  }
  for (const std::string& sprite : engine.TakeSpritePreloads()) LoadPageOf(sprite);
  list_.Build(engine, fonts_, &atlases_);

  const Color background = camera && camera->clearColor ? camera->backgroundColor : Color::Black();
  // Values that affect the view as a whole. When one changes, a comparison item by item no longer
  // tells which pixels are stale.
  const FrameKey key{view_, camera_, pixelsPerUnit_, scale_, background, box.drawableWidth(), box.drawableHeight()};
  if (!(key == frameKey_) || !incremental_) dirty_.Invalidate();
  frameKey_ = key;
  if (atlases_.version() != atlasVersion_) {
    // A picture was replaced: what was drawn from it and stretched from it is stale.
    atlasVersion_ = atlases_.version();
    stretch_.Clear();
    Invalidate();
  }
  // The unlayered path draws with this as it stands; the layered one narrows it to each region in
  // turn.
  redrawn_ = view_;
  output_ = blitting_ ? Output() : nullptr;
  RecordItems();
  // Copied, because GrowRegions and a full repaint change the list.
  const std::vector<PixelRect>& changed = dirty_.Compare(view_);
  regions_.assign(changed.begin(), changed.end());
  // An item counts as scaled by SDL until it is drawn and shown not to be, which at worst makes a
  // region larger than needed. An item kept from the last frame takes over the flag it had there,
  // found by its old index.
  scaledBySdl_.assign(list_.items().size(), 1);
  for (size_t i = 0; i < scaledBySdl_.size(); ++i)
    if (const int32_t before = dirty_.keptFrom(i);
        before >= 0 && static_cast<size_t>(before) < scaledBySdlBefore_.size())
      scaledBySdl_[i] = scaledBySdlBefore_[static_cast<size_t>(before)];
  // Nothing changed, so nothing is drawn. The flags are still saved, as the next frame will look
  // them up by this frame's indices.
  if (regions_.empty()) {
    scaledBySdlBefore_ = scaledBySdl_;
    return;
  }
  lastFull_ = dirty_.coverage() > kFullRepaintShare;

  // The layer: the leading items that each cover most of the view.
  size_t layerEnd = 0;
  Hasher layerContent;
  const std::vector<DrawItem>& items = list_.items();
  // Stops at the first smaller item even if larger ones follow, since the layer lies under
  // everything else and must keep the drawing order.
  while (layerEnd < items.size() && Area(boxes_[layerEnd]) >= kLayerShare * Area(view_))
    layerContent.Add(contents_[layerEnd++]);
  layerContent.Add(background);
  bool layered = incremental_;
  // Rebuilt only when its items or the background differ. If that fails, layered turns false and
  // the whole view is drawn without it.
  if (layered && (!layerValid_ || layerEnd != layerEnd_ || layerContent.value() != layerContent_))
    layered = RebuildLayer(layerEnd, box);
  // Set before GrowRegions and DrawItems, which both start from it.
  layerEnd_ = layerEnd;
  layerContent_ = layerContent.value();
  // Growing can push the regions past the share at which one full pass is cheaper, so their total
  // is measured again.
  if (layered && !lastFull_) {
    GrowRegions();
    double area = 0;
    for (const PixelRect& r : regions_) area += Area(r);
    lastFull_ = area > kFullRepaintShare * Area(view_);
  }

  // A clip left from earlier drawing would cut the fill of the view below.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (lastFull_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole output, so the bars around the view turn black too.
    SDL_RenderClear(renderer_);
    regions_.assign(1, view_);
  }
  if (!layered) {
    // The whole output, every item drawn.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    const SDL_Rect viewRect{view_.x, view_.y, view_.width, view_.height};
    SDL_RenderFillRect(renderer_, &viewRect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // plain-colour triangles blend with it
    DrawItems(0);
  } else {
    // The layer holds the background and the leading pictures as drawn; the rest goes over it.
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Each region starts again from clean layer pixels, so translucent items are not blended over
    // their own earlier drawing. The clip has to be lifted first, because the region before left
    // its own in place.
    for (const PixelRect& r : regions_) {
      const SDL_Rect rect{r.x, r.y, r.width, r.height};
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderCopy(renderer_, layer_, &rect, &rect);
      // From here ClipOf cuts each item to this region and DrawItems skips those that miss it.
      redrawn_ = r;
      DrawItems(layerEnd_);
    }
  }
  redrawn_ = view_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
  stretch_.EndFrame();
  scaledBySdlBefore_ = scaledBySdl_;
}

// Paints the background and the items before `end` into a texture as large as the output. Returns
// false when the texture or the switch of target fails; the layer then stays invalid, and the next
// layered frame tries again.
bool SceneRenderer::RebuildLayer(size_t end, const Letterbox& box) {
  const int w = box.drawableWidth(), h = box.drawableHeight();
  if (layer_ && (w != layerWidth_ || h != layerHeight_)) {
    SDL_DestroyTexture(layer_);
    layer_ = nullptr;
  }
  if (!layer_) {
    // SDL refuses a texture of zero size, hence the minimum of 1. The stored size is the unclamped
    // one, so a zero size does not look like a change each time.
    layer_ = SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_TARGET, std::max(w, 1), std::max(h, 1));
    layerWidth_ = w;
    layerHeight_ = h;
  }
  layerValid_ = false;
  if (!layer_ || SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
  // With output_ null no quad is blitted straight into the output surface, which is not the target
  // while the layer is drawn. It is put back once the target is.
  SDL_Surface* output = std::exchange(output_, nullptr);  // the layer's pixels are SDL's own
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Color bg = ToSdl(frameKey_.background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  const SDL_Rect viewRect{view_.x, view_.y, view_.width, view_.height};
  SDL_RenderFillRect(renderer_, &viewRect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  redrawn_ = view_;
  const std::vector<DrawItem>& items = list_.items();
  batchOpen_ = false;
  for (size_t i = 0; i < end; ++i) {
    drawing_ = i;
    scaledBySdl_[i] = 0;
    if (items[i].kind == DrawKind::Text)
      DrawText(items[i]);
    else
      DrawTriangles(items[i], list_.vertices());
  }
  // Vertices still waiting must reach the layer before the target changes, or they would land in
  // the output.
  Flush();
  batchOpen_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  output_ = output;
  layerValid_ = true;
  return true;
}

// Widens regions until no item that SDL scales is cut by a region's edge, because a scaled copy
// cut short may be sampled differently from the whole one and leave a seam. Growth can reach
// further items, so it repeats until a pass changes nothing; it ends because regions stay inside
// the view and merging only reduces their number.
void SceneRenderer::GrowRegions() {
  const std::vector<DrawItem>& items = list_.items();
  for (bool grew = true; grew;) {
    grew = false;
    for (PixelRect& r : regions_)
      for (size_t i = layerEnd_; i < items.size(); ++i) {
        // A region from x 0 to 100 and a box from 80 to 150 become a region from 0 to 150. Items
        // in the layer are not looked at, as their pixels are copied from it one to one.
        if (scaledBySdl_[i] && Overlap(boxes_[i], r) && !Contains(r, boxes_[i])) {
          r = Intersect(Join(r, boxes_[i]), view_);
          grew = true;
        }
      }
    for (size_t a = 0; a < regions_.size(); ++a)
      for (size_t b = a + 1; b < regions_.size(); ++b)
        if (Overlap(regions_[a], regions_[b])) {
          // Merged so that shared pixels are not painted twice. The joined rectangle may overlap
          // one already passed, which the next round catches.
          regions_[a] = Join(regions_[a], regions_[b]);
          regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(b));
          grew = true;
          // The region after the erased one has moved into its place and must be looked at too; b
          // is at least 1 here, so it cannot wrap.
          --b;
        }
  }
}

void SceneRenderer::DrawItems(size_t first) {
  // Makes the first Use set the clip again, as the callers have changed the renderer's clip behind
  // the batch's back.
  batchOpen_ = false;
  const std::vector<DrawItem>& items = list_.items();
  for (size_t i = first; i < items.size(); ++i) {
    if (!Overlap(boxes_[i], redrawn_)) continue;
    ++stats_.items;
    drawing_ = i;
    // Cleared before drawing; the drawing methods set it again if SDL ends up scaling part of the
    // item.
    scaledBySdl_[i] = 0;
    if (items[i].kind == DrawKind::Text)
      DrawText(items[i]);
    else
      DrawTriangles(items[i], list_.vertices());
  }
  Flush();
  batchOpen_ = false;
}

// Fills the boxes and hashes in list order, so index i means the same item in all of them, and
// hands them to the change tracker with the item's source.
void SceneRenderer::RecordItems() {
  dirty_.Begin();
  boxes_.clear();
  contents_.clear();
  for (const DrawItem& item : list_.items()) {
    boxes_.push_back(BoxOf(item));
    contents_.push_back(ContentOf(item));
    dirty_.Add(item.source, contents_.back(), boxes_.back());
    // Asked for here for every sprite, including items that will turn out unchanged and not be
    // drawn.
    if (!item.sprite.empty()) LoadPageOf(item.sprite);
  }
}

// Takes the 1x region when the sprite has none at the chosen scale, the same choice as
// DrawTriangles makes. An unknown name is passed over here and logged when it is drawn.
void SceneRenderer::LoadPageOf(std::string_view name) {
  if (const AtlasLibrary::Sprite* sprite = atlases_.Lookup(name)) {
    const int scale = sprite->regions[scale_ - 1].page >= 0 ? scale_ : 1;
    atlases_.Texture(scale, sprite->regions[scale - 1].page);
  }
}

// Hashes what decides an item's look, so that an equal hash lets its old pixels stay. The sprite
// counts by name only, so a replaced picture does not show here; Draw notices that by the atlas
// version. Anything new that affects drawing must be added, or changes to it will not be
// repainted.
uint64_t SceneRenderer::ContentOf(const DrawItem& item) const {
  Hasher h;
  h.Add(item.kind);
  h.Add(item.space);
  h.Add(item.matrix);
  h.Add(item.clipped);
  if (item.clipped) h.Add(item.clip);
  if (item.kind == DrawKind::Text) {
    h.Add(item.font);
    h.Add(item.color);
    if (item.text)
      for (const TextGlyphRun& run : item.text->runs()) {
        h.Add(std::string_view(run.text));
        h.Add(run.x);
        h.Add(run.baseline);
        h.Add(run.width);
        h.Add(run.size);
        h.Add(run.style);
        h.Add(run.hasColor);
        h.Add(run.color);
      }
    return h.value();
  }
  h.Add(item.sprite);
  const std::vector<DrawVertex>& all = list_.vertices();
  for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount && i < all.size(); ++i) h.Add(all[i]);
  return h.value();
}

// The pixels an item may touch, cut to its own clip; empty when it has no points. Both the change
// tracking and the skipping in DrawItems trust it, so it must never be smaller than what is drawn.
PixelRect SceneRenderer::BoxOf(const DrawItem& item) const {
  const Projection p = ProjectionOf(item);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  auto add = [&](Vec2 local) {
    const Vec2 at = p(local);
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
    minY = std::min(minY, at.y);
    maxY = std::max(maxY, at.y);
  };
  if (item.kind == DrawKind::Text) {
    // The layout's box of each run, widened by its size for glyphs that reach past it.
    if (item.text)
      for (const TextGlyphRun& run : item.text->runs()) {
        // A run of size 20 at x 100 and 50 wide is taken from 80 to 170.
        const float left = run.x - run.size, right = run.x + run.width + run.size;
        const float bottom = run.baseline - run.size, top = run.baseline + run.size * 1.5f;
        for (Vec2 corner : {Vec2{left, bottom}, Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}}) add(corner);
      }
  } else {
    const std::vector<DrawVertex>& all = list_.vertices();
    for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount && i < all.size(); ++i)
      add(all[i].position);
  }
  // No point was added, so the limits are still inverted.
  if (minX > maxX) return {};
  // Rounded outwards after the margin: points from 10.4 to 50.2 give 8 to 53.
  const int x0 = static_cast<int>(std::floor(minX - kBoxMargin)), y0 = static_cast<int>(std::floor(minY - kBoxMargin));
  const int x1 = static_cast<int>(std::ceil(maxX + kBoxMargin)), y1 = static_cast<int>(std::ceil(maxY + kBoxMargin));
  return Intersect({x0, y0, x1 - x0, y1 - y0}, OwnClipOf(item));
}

// Makes `b` the open batch, and must come before Push. Vertices waiting under another texture,
// sampling or clip are drawn first, while batch_ still describes them. The renderer's clip is
// touched only when it differs or no batch is open.
void SceneRenderer::Use(const Batch& b) {
  if (batchOpen_ && b.texture == batch_.texture && b.linear == batch_.linear && b.clip == batch_.clip) return;
  Flush();
  if (!batchOpen_ || !(b.clip == batch_.clip)) {
    const SDL_Rect r{b.clip.x, b.clip.y, b.clip.width, b.clip.height};
    SDL_RenderSetClipRect(renderer_, &r);
  }
  if (b.texture) {
    const SDL_ScaleMode want = b.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode now = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(b.texture, &now) != 0 || now != want) {
      SDL_RenderFlush(renderer_);  // draws queued with the old sampling keep it
      SDL_SetTextureScaleMode(b.texture, want);
    }
  }
  batch_ = b;
  batchOpen_ = true;
}

void SceneRenderer::Push(Vec2 position, Vec2 uv, Color color) {
  vertices_.push_back(SDL_Vertex{{position.x, position.y}, ToSdl(color), {uv.x, uv.y}});
}

// Sends the waiting vertices with the open batch's texture. The batch stays open, so more can be
// pushed under the same state. With an empty clip they are counted and dropped without a draw.
void SceneRenderer::Flush() {
  if (vertices_.empty()) return;
  if (batch_.clip.width > 0 && batch_.clip.height > 0)
    SDL_RenderGeometry(renderer_, batch_.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  ++stats_.batches;
  stats_.triangles += static_cast<int>(vertices_.size() / 3);
  vertices_.clear();
}

// Tries the exact ways first and falls back to geometry. A turned sprite may go out as one rotated
// copy; an upright quad that needs scaling may use a stretched texture; a slanted or many-coloured
// one may be blitted directly. Whatever these refuse is pushed as triangles, so a refusal must
// leave nothing drawn.
void SceneRenderer::DrawTriangles(const DrawItem& item, const std::vector<DrawVertex>& all) {
  if (item.vertexCount == 0 || item.firstVertex + item.vertexCount > all.size()) return;
  const Projection p = ProjectionOf(item);
  // Only world items that come from a SpriteRenderer are dropped when turned away; other meshes
  // are drawn from both sides.
  if (item.space == DrawSpace::World && dynamic_cast<const SpriteRenderer*>(item.source) && !p.FacesViewer()) {
    ++stats_.culled;
    return;
  }
  const DrawVertex* v = all.data() + item.firstVertex;
  Batch b;
  b.clip = ClipOf(item);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (uint32_t i = 0; i < item.vertexCount; ++i) {
    const Vec2 at = p(v[i].position);
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
    minY = std::min(minY, at.y);
    maxY = std::max(maxY, at.y);
  }
  if (Outside(minX, minY, maxX, maxY, b.clip)) {
    ++stats_.offscreen;
    return;
  }
  float u0 = 0, v0 = 0, uScale = 0, vScale = 0;
  const SDL_Surface* texels = nullptr;
  if (!item.sprite.empty()) {
    const AtlasLibrary::Sprite* sprite = atlases_.Lookup(item.sprite);
    if (!sprite) {
      // The insertion succeeds once per name, so a missing sprite is logged once and not every
      // frame.
      if (missing_.emplace(item.sprite).second)
        Log::Warning("No sprite named '" + std::string(item.sprite) + "' in the atlases");
      return;
    }
    int scale = scale_;
    if (sprite->regions[scale - 1].page < 0) scale = 1;
    const AtlasLibrary::Region& r = sprite->regions[scale - 1];
    b.texture = atlases_.Texture(scale, r.page);
    if (!b.texture) return;
    const AtlasLibrary::Page& page = atlases_.PageAt(scale, r.page);
    const float pw = static_cast<float>(std::max(page.width, 1)), ph = static_cast<float>(std::max(page.height, 1));
    u0 = static_cast<float>(r.x) / pw;
    v0 = static_cast<float>(r.y + r.height) / ph;  // uv's v runs up, the page's rows down
    uScale = static_cast<float>(r.width) / pw;
    vScale = -static_cast<float>(r.height) / ph;
    // Nearest sampling is kept for meshes that land texel for pixel, where linear sampling could
    // only blur them.
    b.linear = !DrawnAtTextureSize(p, v, item.vertexCount, static_cast<float>(r.width), static_cast<float>(r.height));
    if (software_ && CopyTurned(p, v, item.vertexCount, b, r)) return;
    if (output_) texels = atlases_.Texels(scale, r.page);
  }
  Use(b);
  // For a region at row 32, 64 high, on a page 128 high, v0 is 96 / 128 = 0.75 and vScale is -0.5:
  // v 0 reads the bottom edge at 0.75 and v 1 the top at 0.25.
  auto uv = [&](const DrawVertex& x) { return Vec2{u0 + x.uv.x * uScale, v0 + x.uv.y * vScale}; };
  uint32_t i = 0;
  // Quads as the draw list builds them (lower-left, upper-left, upper-right; lower-left,
  // upper-right, lower-right) go out split along the other diagonal, upper-left first:
  // the layout SDL's software renderer recognises as a rectangle and copies exactly.
  // The pieces of a mesh of several quads (a nine-slice) that land upright have their
  // corners on whole pixels, so neighbours share their edges: rounding each rectangle
  // on its own would leave a pixel's gap between some of them.
  const bool pieces = item.vertexCount > 6;
  for (; item.vertexCount % 6 == 0 && i < item.vertexCount; i += 6) {
    const DrawVertex* q = v + i;
    // A mesh that is not built of such quads leaves the loop, and the rest goes out vertex by
    // vertex below.
    if (!(q[3].position == q[0].position && q[4].position == q[2].position)) break;
    Vec2 at[6];
    for (int k = 0; k < 6; ++k) at[k] = p(q[k].position);
    if (pieces && std::fabs(at[1].x - at[0].x) <= kSamePixelTolerance &&
        std::fabs(at[2].y - at[1].y) <= kSamePixelTolerance)
      for (Vec2& corner : at) corner = {std::round(corner.x), std::round(corner.y)};
    if (b.texture && SdlCopies(at, q)) {
      int source[4];
      SDL_Rect target;
      // When source and target sizes are equal SDL copies without scaling, so the flag stays clear
      // and a region may cut the quad anywhere.
      if (SdlRectOf(at, uv(q[1]), uv(q[5]), b.texture, source, target) &&
          (source[2] != target.w || source[3] != target.h)) {
        // Only for linear sampling. On a refusal the quad goes to SDL, which scales it, and the
        // item is marked for GrowRegions.
        if (stretching_ && b.linear && CopyStretched(item, source, target, q[0].color, b)) continue;
        scaledBySdl_[drawing_] = 1;
      }
    } else if (texels) {
      Vec2 uvs[6];
      for (int k = 0; k < 6; ++k) uvs[k] = uv(q[k]);
      if (BlitQuad(texels, at, uvs, q, b)) continue;
    }
    for (int k : {1, 2, 5, 1, 5, 0}) Push(at[k], uv(q[k]), q[k].color);
  }
  for (; i < item.vertexCount; ++i) Push(p(v[i].position), uv(v[i]), v[i].color);
}

// The surface to blit into: the picture given to SetRenderer, or else the window's own. Null while
// a texture is the render target or when the sizes differ, since then its pixels would not match
// the renderer's one to one.
SDL_Surface* SceneRenderer::Output() const {
  SDL_Surface* out = picture_;
  if (!out) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    out = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  int w = 0, h = 0;
  if (!out || SDL_GetRenderTarget(renderer_) || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w != out->w ||
      h != out->h)
    return nullptr;
  return out;
}

bool SceneRenderer::BlitQuad(const SDL_Surface* texels, const Vec2 at[6], const Vec2 uv[6], const DrawVertex* q,
                             const Batch& b) {
  SDL_Vertex v[6];
  int n = 0;
  for (int k : {1, 2, 5, 1, 5, 0}) v[n++] = SDL_Vertex{{at[k].x, at[k].y}, ToSdl(q[k].color), {uv[k].x, uv[k].y}};
  // Asked before flushing, so a pair of surfaces that cannot be used does not break up the batch.
  if (!CanBlitTriangles(*texels, *output_)) return false;
  Flush();
  // Two queues have to be emptied, this class's by Flush and SDL's own here; otherwise earlier
  // items would be painted over this quad later.
  SDL_RenderFlush(renderer_);  // what is queued lands first
  const SDL_Rect clip{b.clip.x, b.clip.y, b.clip.width, b.clip.height};
  if (!BlitTriangles(*texels, *output_, clip, v, 6)) return false;
  ++stats_.batches;
  stats_.triangles += 2;
  return true;
}

// Draws a single quad of one colour as a rotated SDL copy. False, with nothing drawn or changed,
// when the quad does not qualify.
bool SceneRenderer::CopyTurned(const Projection& p, const DrawVertex* v, uint32_t count, const Batch& b,
                               const AtlasLibrary::Region& r) {
  if (count != 6 || !(v[3].position == v[0].position && v[4].position == v[2].position)) return false;
  const Vec2 ax = p.axisX(), ay = p.axisY();
  // The axis lengths are pixels per local unit, and the tests are relative to them so that they
  // hold at any scale. A half turn also has ax.y near zero and so is left to the other paths.
  const float lx = ax.Length(), ly = ay.Length();
  // Upright rectangles take SDL's own exact copy; only turned ones (axes at right angles) come here.
  if (lx <= 0 || ly <= 0 || std::fabs(ax.y) < 1e-4f * lx || std::fabs(Vec2::Dot(ax, ay)) > 1e-3f * lx * ly)
    return false;
  const DrawVertex &low = v[0], &high = v[2];  // lower-left and upper-right corners
  if (!(v[1].color == low.color && high.color == low.color && v[5].color == low.color)) return false;

  const Vec2 size{std::fabs(high.position.x - low.position.x) * lx, std::fabs(high.position.y - low.position.y) * ly};
  const Vec2 centre = p((low.position + high.position) * 0.5f);
  // Local +x points along ax on screen; SDL turns clockwise in y-down pixels.
  const double angle = std::atan2(ax.y, ax.x) * kRad2Deg;
  int flip = SDL_FLIP_NONE;
  // A negative product means the texture runs against the positions along that axis.
  if ((high.position.x - low.position.x) * (high.uv.x - low.uv.x) < 0) flip |= SDL_FLIP_HORIZONTAL;
  if ((high.position.y - low.position.y) * (high.uv.y - low.uv.y) < 0) flip |= SDL_FLIP_VERTICAL;
  // Unmirrored axes are (1, 0) and (0, -1) in y-down pixels, with a cross product of -1; a
  // positive one means a mirror. The exclusive or lets it cancel a flip already found in the uv.
  if (ax.x * ay.y - ax.y * ay.x > 0) flip ^= SDL_FLIP_VERTICAL;  // mirrored by the matrix
  const float u0 = std::min(low.uv.x, high.uv.x), u1 = std::max(low.uv.x, high.uv.x);
  const float v0 = std::min(low.uv.y, high.uv.y), v1 = std::max(low.uv.y, high.uv.y);
  // Rows are counted from the top while v runs up, hence 1 - v1. For a region at y 10, 40 high, v
  // from 0.25 to 0.75 gives y 20 and height 20.
  const SDL_Rect source{r.x + static_cast<int>(std::lround(u0 * static_cast<float>(r.width))),
                        r.y + static_cast<int>(std::lround((1 - v1) * static_cast<float>(r.height))),
                        static_cast<int>(std::lround((u1 - u0) * static_cast<float>(r.width))),
                        static_cast<int>(std::lround((v1 - v0) * static_cast<float>(r.height)))};
  if (source.w <= 0 || source.h <= 0) return false;
  const SDL_FRect target{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};

  Batch copy = b;
  copy.linear = false;
  Use(copy);
  // Use flushes only when the state changes, so vertices waiting under this same state are sent
  // here to keep the order.
  Flush();
  const SDL_Color c = ToSdl(low.color);
  SDL_SetTextureColorMod(b.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(b.texture, c.a);
  SDL_RenderCopyExF(renderer_, b.texture, &source, &target, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  // The page is shared with other sprites, so its tint is put back, or their copies would take it
  // on.
  SDL_SetTextureColorMod(b.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(b.texture, 255);
  ++stats_.batches;
  stats_.triangles += 2;
  return true;
}

// Draws an upright quad from a texture already stretched to the target's size, so the copy itself
// is pixel for pixel. False leaves the quad to the caller.
bool SceneRenderer::CopyStretched(const DrawItem& item, const int source[4], const SDL_Rect& target, Color color,
                                  const Batch& b) {
  // A copy SDL would cut to the item's own clip is resampled there: left to SDL.
  const PixelRect own = OwnClipOf(item);
  // Tested against the item's own clip and not the repainted region: a region may cut a copy of
  // equal size without changing the pixels that remain.
  if (target.x < own.x || target.y < own.y || target.x + target.w > own.x + own.width ||
      target.y + target.h > own.y + own.height)
    return false;
  // Sets the clip for the copy, then sends the earlier quads so that they stay beneath it.
  Use(b);
  Flush();
  SDL_Texture* stretched = stretch_.Get(b.texture, source, target.w, target.h);
  if (!stretched) return false;
  const SDL_Color c = ToSdl(color);
  // Set before each copy, so the tint need not be put back afterwards.
  SDL_SetTextureColorMod(stretched, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(stretched, c.a);
  SDL_RenderCopy(renderer_, stretched, nullptr, &target);
  ++stats_.batches;
  stats_.triangles += 2;
  return true;
}

// Draws each run as one textured quad. The text is rendered at the pixel size it will have on
// screen, so that an upright run can be copied without resampling; turned, skewed or very large
// text is scaled with linear sampling.
void SceneRenderer::DrawText(const DrawItem& item) {
  if (!item.text) return;
  const Projection p = ProjectionOf(item);
  const Vec2 ax = p.axisX(), ay = p.axisY();
  const float ppu = ax.Length();
  if (ppu <= 1e-6f) return;
  // Upright and unscaled across the axes: drawn texel for pixel, snapped to the grid.
  const bool upright = std::fabs(ax.y) < 1e-4f && std::fabs(ay.x) < 1e-4f && ax.x > 0 && std::fabs(ay.y + ax.x) < 1e-4f;
  const FontRole role = FontLibrary::RoleOf(item.font);
  const PixelRect clip = ClipOf(item);
  for (const TextGlyphRun& run : item.text->runs()) {
    if (run.text.empty() || run.size <= 0) continue;
    // A run of size 24 at 1.5 pixels per unit is rendered at 36 pixels.
    const int wanted = static_cast<int>(std::lround(run.size * ppu));
    if (wanted < 1) continue;
    const int pixels = std::min(wanted, FontLibrary::kMaxPixelSize);
    // Cull by the run's box from the layout before rendering anything.
    const float boxTop = run.baseline + run.size, boxBottom = run.baseline - run.size * 0.5f;
    const Vec2 b0 = p({run.x, boxBottom}), b1 = p({run.x, boxTop}), b2 = p({run.x + run.width, boxTop}),
               b3 = p({run.x + run.width, boxBottom});
    if (Outside(std::min({b0.x, b1.x, b2.x, b3.x}), std::min({b0.y, b1.y, b2.y, b3.y}),
                std::max({b0.x, b1.x, b2.x, b3.x}), std::max({b0.y, b1.y, b2.y, b3.y}), clip)) {
      ++stats_.offscreen;
      continue;
    }
    const TextCache::Run* r = text_.Get(run.text, role, run.style, pixels);
    if (!r) continue;
    // Above the size cap the texture is enlarged. Size 20 at 40 pixels per unit wants 800 but is
    // rendered at 512, so a texel is 20 / 512 units, about 1.56 pixels.
    const float k = wanted == pixels ? 1.0f / ppu : run.size / static_cast<float>(pixels);  // local units per texel
    const float x0 = run.x, x1 = run.x + static_cast<float>(r->width) * k;
    const float top = run.baseline + static_cast<float>(r->ascent) * k,
                bottom = top - static_cast<float>(r->height) * k;
    Vec2 ll = p({x0, bottom}), ul = p({x0, top}), ur = p({x1, top}), lr = p({x1, bottom});
    const bool exact = upright && wanted == pixels;
    if (exact) {
      // Only the upper-left corner is rounded; the others follow from the texture's size. Rounding
      // each corner by itself could make the quad a pixel wider or narrower than the texture.
      ul = {std::round(ul.x), std::round(ul.y)};
      ur = {ul.x + static_cast<float>(r->width), ul.y};
      ll = {ul.x, ul.y + static_cast<float>(r->height)};
      lr = {ur.x, ll.y};
    }
    // Resampled text must be repainted whole, so GrowRegions has to know of it.
    if (!exact) scaledBySdl_[drawing_] = 1;
    Use({r->texture, !exact, clip});
    const Color c = DrawList::RunColor(run, item.color);
    // Here v 0 is the texture's top row, unlike the sprites' uv. The corners go out in the same
    // order as the quads in DrawTriangles, upper-left first.
    Push(ul, {0, 0}, c);
    Push(ur, {1, 0}, c);
    Push(lr, {1, 1}, c);
    Push(ul, {0, 0}, c);
    Push(lr, {1, 1}, c);
    Push(ll, {0, 1}, c);
  }
}

}  // namespace eng::sdl
