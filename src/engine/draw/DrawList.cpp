/*
 * Turns the active scene objects and canvases into one flat list of draw items in drawing order.
 * Build runs two walks, WalkWorld for sprites, world text and particles and WalkCanvas for UI, and
 * both append vertices to vertices_ and items to staged_. Each entry marks a range of staged_ that
 * must stay together, with the keys to sort it by. Sorting the entries and copying their ranges
 * gives items_. Ranges are stored as indices, so the arrays may grow during the walks but must not
 * be reordered.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
constexpr float kUnderlineOffset = 0.12f;     // below the baseline, times the size
constexpr float kUnderlineThickness = 0.06f;  // times the size
constexpr float kCaretWidth = 0.08f;          // times the size
}  // namespace

// A run's own colour replaces the item's red, green and blue, but the alphas multiply so that
// fading the text fades coloured runs too: 0.5 in an item at 0.5 gives 0.25.
Color DrawList::RunColor(const TextGlyphRun& run, Color item) {
  if (!run.hasColor) return item;
  return {run.color.r, run.color.g, run.color.b, run.color.a * item.a};
}

// Transforms the local x and y axes and looks at the z of their cross product. An unrotated object
// gives 1 and faces the camera; a half turn about y, or a mirroring scale on one axis, gives a
// negative value. The lengths on the right make the tolerance independent of scale, and a zero
// scale compares 0 > 0 and is rejected.
bool DrawList::FacesCamera(const Mat4& m) {
  Vec3 x = m.MultiplyVector({1, 0, 0});
  Vec3 y = m.MultiplyVector({0, 1, 0});
  // Edge-on within rounding counts as facing away.
  return Vec3::Cross(x, y).z > 1e-5f * x.Length() * y.Length();
}

// Writes two triangles, a-b-d and a-d-e, sharing the diagonal from p0 to p1. Callers count on
// exactly six vertices. uv0 may be larger than uv1, which is how flipped sprites are drawn.
void DrawList::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c) {
  DrawVertex a{p0, uv0, c}, b{{p0.x, p1.y}, {uv0.x, uv1.y}, c}, d{p1, uv1, c}, e{{p1.x, p0.y}, {uv1.x, uv0.y}, c};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// Closes the range that started at `begin`, so call it after the last item of the group has been
// staged.
void DrawList::AddEntry(int group, int layer, int order, float z, uint32_t begin) {
  entries_.push_back({group, layer, order, z, seq_++, begin, static_cast<uint32_t>(staged_.size())});
}

void DrawList::AddUnderlines(const TextLayout& layout, const DrawItem& textItem) {
  uint32_t first = static_cast<uint32_t>(vertices_.size());
  for (const TextGlyphRun& run : layout.runs()) {
    if (!run.underline || run.width <= 0) continue;
    // For size 10 and baseline 0 the line runs from -1.2 down to -1.8.
    float top = run.baseline - run.size * kUnderlineOffset;
    AddQuad({run.x, top - run.size * kUnderlineThickness}, {run.x + run.width, top}, {0, 0}, {1, 1},
            RunColor(run, textItem.color));
  }
  if (vertices_.size() == first) return;
  // The copy keeps the text's matrix, space, clip and source, so the lines move and clip with it.
  // One item holds the underlines of all runs.
  DrawItem item = textItem;
  item.kind = DrawKind::Triangles;
  item.sprite = {};
  item.text = nullptr;
  item.firstVertex = first;
  item.vertexCount = static_cast<uint32_t>(vertices_.size()) - first;
  staged_.push_back(item);
}

// Visits an object before its children and gives each visible renderer its own entry, so seq_
// follows hierarchy order and settles ties in the sort. An inactive object ends the walk for its
// whole subtree.
void DrawList::WalkWorld(Transform& t) {
  GameObject& o = t.gameObject();
  if (!o.activeInHierarchy()) return;
  for (const auto& owned : o.components()) {
    Component* c = owned.get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* s = dynamic_cast<SpriteRenderer*>(c)) {
      const Mat4& m = t.localToWorld();
      if (s->color().a <= 0 || !FacesCamera(m)) continue;
      SpriteMetrics metrics;
      bool known = sprites_ && !s->sprite().empty() && sprites_->Find(s->sprite(), metrics);
      // An explicit size wins over the catalog's. A sprite the catalog does not know is still
      // drawn when it has an explicit size, with the default pivot; without one it has no area and
      // is skipped.
      Vec2 size = s->size() != Vec2{} ? s->size() : known ? metrics.size : Vec2{};
      if (size.x <= 0 || size.y <= 0) continue;
      uint32_t begin = static_cast<uint32_t>(staged_.size());
      uint32_t first = static_cast<uint32_t>(vertices_.size());
      const Vec2 cut0 = s->cropMin(), cut1 = s->cropMax();
      if (cut1.x <= cut0.x || cut1.y <= cut0.y) continue;
      // The pivot is a fraction of the size: size (2, 4) with pivot (0.5, 0.5) puts the lower
      // corner at (-1, -2). A crop starting at x 0.25 then moves the left edge to -0.5.
      Vec2 lo{-metrics.pivot.x * size.x, -metrics.pivot.y * size.y};
      // The crop applies to the sprite as displayed and the flip mirrors only the texture: a crop
      // from 0.25 to 1 with flipX samples from 0.75 to 0.
      Vec2 uv0{s->flipX ? 1 - cut0.x : cut0.x, s->flipY ? 1 - cut0.y : cut0.y};
      Vec2 uv1{s->flipX ? 1 - cut1.x : cut1.x, s->flipY ? 1 - cut1.y : cut1.y};
      AddQuad(lo + Vec2{size.x * cut0.x, size.y * cut0.y}, lo + Vec2{size.x * cut1.x, size.y * cut1.y}, uv0, uv1,
              s->color());
      DrawItem item;
      item.sprite = s->sprite();
      item.color = s->color();
      item.matrix = m;
      item.firstVertex = first;
      item.vertexCount = 6;
      item.source = s;
      staged_.push_back(item);
      AddEntry(0, s->sortingLayer, s->sortingOrder, m.Translation().z, begin);
    } else if (auto* w = dynamic_cast<WorldText*>(c)) {
      if (w->color().a <= 0 || w->text().empty()) continue;
      uint32_t begin = static_cast<uint32_t>(staged_.size());
      const TextLayout& layout = w->Layout(*fonts_);
      DrawItem item;
      item.kind = DrawKind::Text;
      item.font = w->font();
      // Only a pointer is kept, so the item is usable only while the component's layout lives.
      item.text = &layout;
      item.color = w->color();
      item.matrix = t.localToWorld();
      item.source = w;
      staged_.push_back(item);
      AddUnderlines(layout, item);
      // One entry covers the text and its underlines, so sorting cannot put anything between them.
      AddEntry(0, w->sortingLayer, w->sortingOrder, item.matrix.Translation().z, begin);
    } else if (auto* p = dynamic_cast<ParticleEmitter*>(c)) {
      if (p->particles().empty()) continue;
      uint32_t begin = static_cast<uint32_t>(staged_.size());
      uint32_t first = static_cast<uint32_t>(vertices_.size());
      for (const Particle& q : p->particles()) {
        if (q.color.a <= 0 || q.size <= 0) continue;
        Vec2 half{q.size * 0.5f, q.size * 0.5f};
        AddQuad(q.position.xy() - half, q.position.xy() + half, {0, 0}, {1, 1}, q.color);
      }
      // Every particle was transparent or had no size, so there is nothing to stage.
      if (vertices_.size() == first) continue;
      DrawItem item;
      item.sprite = p->sprite;
      // World-space particles already hold world positions; applying the object's matrix would
      // move them twice.
      item.matrix = p->simulationSpace == ParticleEmitter::SimulationSpace::Local ? t.localToWorld() : Mat4{};
      item.firstVertex = first;
      item.vertexCount = static_cast<uint32_t>(vertices_.size()) - first;
      item.source = p;
      staged_.push_back(item);
      AddEntry(0, p->sortingLayer, p->sortingOrder, t.position().z, begin);
    }
  }
  for (Transform* child : t.children()) WalkWorld(*child);
}

// Stages the graphics of one canvas in hierarchy order, parents first, without adding entries;
// Build adds a single entry for the whole batch. `alpha` and `clip` are passed by value, so a
// group or mask affects its own object and descendants but not its siblings.
void DrawList::WalkCanvas(Transform& t, const Canvas& batch, DrawSpace space, float alpha, Clip clip) {
  GameObject& o = t.gameObject();
  if (!o.activeInHierarchy()) return;
  // A nested canvas that is disabled or sorts on its own is left out of this batch with its
  // subtree; other nested canvases are drawn in place. The batch's own root is exempt, or a canvas
  // with overrideSorting would stop at itself.
  if (&t != &batch.transform())
    if (auto* c = o.GetComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) return;
  alpha = CanvasGroup::Apply(o, CanvasGroup::State{alpha, true, true}).alpha;
  if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    Rect r = RectTransform::Of(o).screenRect();
    // Nested masks can only shrink the visible area.
    clip.rect = clip.on ? Rect::Intersect(clip.rect, r) : r;
    clip.on = true;
  }
  for (const auto& owned : o.components()) {
    Component* c = owned.get();
    if (!c->isActiveAndEnabled()) continue;
    // Noted before the children are walked, so a Text below the field finds it when deciding
    // whether to draw the caret.
    if (auto* field = dynamic_cast<InputField*>(c); field && field->caretVisible()) focusedField_ = field;
    auto* g = dynamic_cast<Graphic*>(c);
    if (!g) continue;
    Color color = g->color() * g->tint();
    color.a *= alpha;
    // Skips this graphic alone. Its own colour never reaches `alpha`, so children of a transparent
    // graphic are still drawn.
    if (color.a <= 0) continue;
    DrawItem item;
    item.space = space;
    item.color = color;
    item.matrix = t.localToWorld();
    item.clipped = clip.on;
    item.clip = clip.rect;
    item.source = g;
    if (auto* image = dynamic_cast<Image*>(g)) {
      SpriteMetrics metrics;
      // When the sprite is not found the metrics keep their defaults, and the image still builds
      // its mesh.
      if (sprites_ && !image->sprite().empty()) sprites_->Find(image->sprite(), metrics);
      uint32_t first = static_cast<uint32_t>(vertices_.size());
      image->BuildMesh(metrics, color, vertices_);
      if (vertices_.size() == first) continue;
      item.sprite = image->sprite();
      item.firstVertex = first;
      item.vertexCount = static_cast<uint32_t>(vertices_.size()) - first;
      staged_.push_back(item);
    } else if (auto* text = dynamic_cast<Text*>(g)) {
      const TextLayout& layout = text->Layout(*fonts_);
      item.kind = DrawKind::Text;
      item.font = text->font();
      item.text = &layout;
      // Empty text stages no item but does not leave early, because a focused empty field still
      // needs its caret.
      if (!layout.runs().empty()) staged_.push_back(item);
      AddUnderlines(layout, item);
      if (focusedField_ && focusedField_->textComponent.get() == text) {
        TextCaret caret = layout.CaretAt(focusedField_->caretPosition());
        float size = layout.fontSize();
        // At least one unit wide: size 10 would give 0.8 and gets 1, size 50 gives 4.
        float w = std::max(1.0f, size * kCaretWidth);
        uint32_t first = static_cast<uint32_t>(vertices_.size());
        AddQuad({caret.position.x, caret.position.y + caret.ascent - caret.height},
                {caret.position.x + w, caret.position.y + caret.ascent}, {0, 0}, {1, 1},
                {color.r, color.g, color.b, color.a});
        DrawItem caretItem = item;
        caretItem.kind = DrawKind::Triangles;
        caretItem.text = nullptr;
        caretItem.font = {};
        caretItem.firstVertex = first;
        caretItem.vertexCount = 6;
        // Staged after the text, so the caret is drawn over it.
        staged_.push_back(caretItem);
      }
    }
  }
  for (Transform* child : t.children()) WalkCanvas(*child, batch, space, alpha, clip);
}

// Rebuilds the list from scratch on each call. `fonts` and `sprites` are kept as pointers for the
// walks; `sprites` may be null, and sprites without an explicit size are then skipped.
void DrawList::Build(Engine& engine, const FontMetrics& fonts, const SpriteCatalog* sprites) {
  fonts_ = &fonts;
  sprites_ = sprites;
  focusedField_ = nullptr;
  seq_ = 0;
  staged_.clear();
  entries_.clear();
  items_.clear();
  vertices_.clear();

  Canvas::SortedCanvases(engine, canvases_);
  // Layout comes before the walks, which read the rectangles and matrices it sets.
  for (Canvas* c : canvases_) c->rootCanvas().UpdateLayout();

  SceneManager& scenes = engine.scenes();
  auto walkScene = [&](Scene* scene) {
    if (!scene) return;
    for (Transform* root : scene->roots()) WalkWorld(*root);
  };
  for (const auto& scene : scenes.loadedScenes()) walkScene(scene.get());
  // Walked last, so its objects draw over those of the loaded scenes when all the other sort keys
  // are equal.
  walkScene(scenes.GetSceneByName(SceneManager::kPersistentSceneName));

  for (size_t i = 0; i < canvases_.size(); ++i) {
    const Canvas& c = *canvases_[i];
    const bool overlay = c.isOverlay();
    uint32_t begin = static_cast<uint32_t>(staged_.size());
    float alpha = 1;
    Clip clip;
    // The walk starts at the canvas, so fading and masks from the objects above it are gathered
    // here first. It begins at the parent because WalkCanvas applies the canvas's own group and
    // mask; starting at the canvas would fade it twice.
    if (const Transform* parent = c.transform().parent()) {
      alpha = CanvasGroup::Resolve(*parent).alpha;
      for (const Transform* p = parent; p; p = p->parent()) {
        GameObject& o = p->gameObject();
        if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled()) {
          Rect r = RectTransform::Of(o).screenRect();
          clip.rect = clip.on ? Rect::Intersect(clip.rect, r) : r;
          clip.on = true;
        }
      }
    }
    WalkCanvas(const_cast<Canvas&>(c).transform(), c, overlay ? DrawSpace::Screen : DrawSpace::World, alpha, clip);
    // A canvas that staged nothing gets no entry.
    if (staged_.size() == begin) continue;
    // Canvases keep the order DrawsBelow gave them, and come after sprites
    // of the same layer, order and depth.
    seq_ = (1u << 31) + static_cast<uint32_t>(i);
    // Overlay canvases form group 1, after everything in the world. Their layer and depth are
    // fixed at 0, so only sortingOrder and then seq_ order them among themselves.
    AddEntry(overlay ? 1 : 0, overlay ? 0 : c.sortingLayer, c.sortingOrder, overlay ? 0 : c.transform().position().z,
             begin);
  }

  // Compares group, layer and order, then depth with larger z first, so an entry at z 5 is drawn
  // before one at z 2. The final seq comparison is needed because std::sort does not keep equal
  // elements in place, and ties could otherwise change order between builds.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.seq < b.seq;
  });
  // Copies whole ranges, keeping the staged order inside each entry.
  for (const Entry& e : entries_) items_.insert(items_.end(), staged_.begin() + e.begin, staged_.begin() + e.end);
}

}  // namespace eng
