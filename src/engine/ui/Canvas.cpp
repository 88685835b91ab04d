/*
 * Places UI canvases over the screen or in front of a camera, puts them in drawing order and finds
 * the objects under a screen point. Enabled canvases share one list for the whole process, and the
 * enable, disable and late update steps keep the event system's raycasters matched to the canvases
 * that are roots. A raycast sorts that list, lays the roots out afresh, then walks the canvases
 * from the top one down. The camera found by cameraForMode, or its absence, decides which world
 * space the layout and the rays use.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Every enabled canvas of every engine, in the order they were enabled.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> list;
  return list;
}

// A scene that is not in the loaded list gets the index past the end, so it sorts after the loaded
// ones.
int SceneIndex(const Engine& engine, const Scene* scene) {
  const auto& scenes = const_cast<Engine&>(engine).scenes().loadedScenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].get() == scene) return static_cast<int>(i);
  return static_cast<int>(scenes.size());
}

// True if a comes before b in a depth-first walk of the scenes.
bool HierarchyBefore(const Transform& a, const Transform& b) {
  if (&a == &b) return false;
  const Scene* sa = &a.gameObject().scene();
  const Scene* sb = &b.gameObject().scene();
  if (sa != sb) {
    const Engine& e = a.gameObject().engine();
    return SceneIndex(e, sa) < SceneIndex(e, sb);
  }
  constexpr int kMaxDepth = 64;
  const Transform* pa[kMaxDepth];
  const Transform* pb[kMaxDepth];
  int na = 0, nb = 0;
  for (const Transform* t = &a; t && na < kMaxDepth; t = t->parent()) pa[na++] = t;
  for (const Transform* t = &b; t && nb < kMaxDepth; t = t->parent()) pb[nb++] = t;
  // Both chains were stored from leaf to root, so popping from the end walks down from the root.
  // The first pair that differs shares a parent, and sibling order decides.
  while (na > 0 && nb > 0) {
    const Transform* x = pa[--na];
    const Transform* y = pb[--nb];
    if (x != y) return x->GetSiblingIndex() < y->GetSiblingIndex();
  }
  return na < nb;  // the ancestor comes first
}

bool SameRotation(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Collects the objects whose graphics a line hits, in drawing order.
struct RayWalk {
  const Canvas& batch;
  Vec3 origin, direction;
  std::vector<GameObject*>& out;

  void Walk(Transform& t, bool blocks) {
    GameObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    // A nested canvas that is disabled hides its whole subtree. One that overrides sorting gets a
    // walk of its own from SortedCanvases, so entering it here would report its objects twice. The
    // starting canvas is exempt, since it may itself override.
    if (&t != &batch.transform())
      if (auto* c = o.GetComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) return;
    // Only blocksRaycasts is read from the result; the alpha and interactable values passed in are
    // fillers. The walk goes on below a group that does not block, because a deeper group with
    // ignoreParentGroups can turn blocking on again.
    CanvasGroup::State s = CanvasGroup::Apply(o, CanvasGroup::State{1, true, blocks});
    blocks = s.blocksRaycasts;
    if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled())
      if (!RectTransform::Of(o).Intersect(origin, direction)) return;
    if (blocks) {
      for (const auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->raycastTarget && g->isActiveAndEnabled() && g->HitTest(origin, direction)) {
          out.push_back(&o);
          // One hit per object is enough, however many graphics it carries.
          break;
        }
      }
    }
    for (Transform* child : t.children()) Walk(*child, blocks);
  }
};

}  // namespace

Canvas::~Canvas() { Unlist(); }

bool Canvas::isRootCanvas() const {
  const Transform* p = transform().parent();
  return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->rootCanvas()); }

// Goes on to the top of the hierarchy instead of stopping at the first canvas, so the last one
// found is the outermost. Disabled canvases count too.
const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

const Canvas& Canvas::sortingCanvas() const {
  const Canvas* c = this;
  // While isRootCanvas is false there is a parent with a canvas on it or above it, so neither the
  // parent nor the search result can be null here.
  while (!c->isRootCanvas() && !c->overrideSorting)
    c = c->transform().parent()->gameObject().GetComponentInParent<Canvas>();
  return *c;
}

// Null means overlay. A camera-mode root with neither its own camera nor a main camera therefore
// behaves as an overlay everywhere in this class.
Camera* Canvas::cameraForMode() const {
  const Canvas& root = rootCanvas();
  if (root.renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  if (Camera* cam = root.worldCamera.get()) return cam;
  return engine().mainCamera();
}

bool Canvas::isOverlay() const { return cameraForMode() == nullptr; }

float Canvas::scaleFactor() const {
  Vec2 screen = engine().screenSize();
  return screen.y > 0 ? screen.y / kReferenceHeight : 1;
}

// Height is fixed and width follows the aspect: a 1920 x 1080 screen gives about 1365.3 x 768
// units. A screen without area falls back to the reference aspect.
Vec2 Canvas::size() const {
  Vec2 screen = engine().screenSize();
  float aspect = screen.y > 0 && screen.x > 0 ? screen.x / screen.y : kReferenceWidth / kReferenceHeight;
  return {kReferenceHeight * aspect, kReferenceHeight};
}

void Canvas::UpdateLayout() {
  if (!isRootCanvas()) {
    rootCanvas().UpdateLayout();
    return;
  }
  RectTransform& rt = RectTransform::Of(gameObject());
  rt.drivenByCanvas_ = true;
  Vec2 units = size();
  // This runs every frame, so the fields are compared first and a redraw is requested only when
  // the rectangle really changes.
  if (rt.sizeDelta_ != units || rt.anchorMin_ != Vec2{0.5f, 0.5f} || rt.anchorMax_ != Vec2{0.5f, 0.5f} ||
      rt.pivot_ != Vec2{0.5f, 0.5f}) {
    rt.anchorMin_ = rt.anchorMax_ = rt.pivot_ = {0.5f, 0.5f};
    rt.sizeDelta_ = units;
    engine().RequestRedraw();
  }
  Transform& t = transform();
  if (Camera* cam = cameraForMode()) {
    Transform& ct = cam->transform();
    // Makes 768 units span the camera's view height: a view 7.68 high gives a scale of 0.01.
    float s = cam->viewSize().y / kReferenceHeight;
    t.SetPosition(ct.position() + ct.TransformDirection({0, 0, 1}) * planeDistance);
    if (!SameRotation(t.rotation(), ct.rotation())) t.SetRotation(ct.rotation());
    t.SetLocalScale({s, s, 1});
  } else {
    Vec2 screen = engine().screenSize();
    float s = scaleFactor();
    // The pivot is central, so the canvas sits at the middle of the screen. At 1920 x 1080 that is
    // (960, 540) with scale 1.40625, which turns 768 units into 1080 pixels.
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    if (!SameRotation(t.localRotation(), Quat{})) t.SetLocalRotation(Quat{});
    t.SetLocalScale({s, s, 1});
  }
  // Comes last because the children are placed from the rectangle set above.
  RectTransform::SyncChildren(t, rt.rect());
}

void Canvas::ScreenRay(const Canvas* canvas, Vec2 screen, Vec3& origin, Vec3& direction) {
  Camera* cam = canvas ? canvas->cameraForMode() : nullptr;
  if (!cam) {
    origin = {screen.x, screen.y, 0};
    direction = {0, 0, 1};
    return;
  }
  origin = cam->ScreenToWorldPoint(screen);
  // The direction is the camera's forward axis whatever the pixel, so rays through different
  // pixels are parallel.
  direction = cam->transform().TransformDirection({0, 0, 1});
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  Camera* cam = cameraForMode();
  return cam ? cam->WorldToScreenPoint(world) : world.xy();
}

// Compares keys in falling importance and returns at the first difference. Layers and depth count
// only between two camera canvases. Equal objects must give false, as std::sort needs a strict
// ordering; HierarchyBefore ensures that for the last tie.
bool Canvas::DrawsBelow(const Canvas& a, const Canvas& b) {
  bool oa = a.isOverlay(), ob = b.isOverlay();
  if (oa != ob) return !oa;
  if (!oa && a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (!oa) {
    float za = a.transform().position().z, zb = b.transform().position().z;
    if (za != zb) return za > zb;  // farther away first
  }
  return HierarchyBefore(a.transform(), b.transform());
}

void Canvas::SortedCanvases(const Engine& engine, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : EnabledCanvases())
    if (&c->engine() == &engine && c->isActiveAndEnabled() && (c->overrideSorting || c->isRootCanvas()))
      out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return DrawsBelow(*a, *b); });
}

void Canvas::RaycastCanvas(const Canvas& batch, Vec2 screen, std::vector<RaycastHit>& hits) {
  Vec3 origin, direction;
  ScreenRay(&batch, screen, origin, direction);
  // Groups and masks above a nested canvas count for it too.
  bool blocks = true;
  if (const Transform* parent = batch.transform().parent()) {
    // Resolved from the parent, because the walk folds in the groups on the canvas's own object
    // itself.
    blocks = CanvasGroup::Resolve(*parent).blocksRaycasts;
    for (const Transform* p = parent; p; p = p->parent()) {
      GameObject& o = p->gameObject();
      if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled())
        if (!RectTransform::Of(o).Intersect(origin, direction)) return;
    }
  }
  candidates_.clear();
  RayWalk walk{batch, origin, direction, candidates_};
  walk.Walk(const_cast<Canvas&>(batch).transform(), blocks);
  // The walk collects in drawing order, and hits must come topmost first, so the list is read
  // backwards.
  for (auto it = candidates_.rbegin(); it != candidates_.rend(); ++it) hits.push_back(RaycastHit{*it});
}

void Canvas::Raycast(Vec2 screen, std::vector<RaycastHit>& hits) {
  // Every root canvas is registered; the first enabled one answers for all,
  // so the hits of different canvases come back in one order.
  for (Canvas* c : EnabledCanvases()) {
    if (&c->engine() != &engine() || !c->registered_ || !c->isRootCanvas()) continue;
    if (c != this) return;
    break;
  }
  SortedCanvases(engine(), sorted_);
  // Hit tests use the elements' rectangles and transforms, so the layout has to be current before
  // the first ray is cast.
  for (Canvas* c : sorted_) c->rootCanvas().UpdateLayout();
  for (auto it = sorted_.rbegin(); it != sorted_.rend(); ++it) RaycastCanvas(**it, screen, hits);
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
  if (!listed_) {
    EnabledCanvases().push_back(this);
    listed_ = true;
  }
  if (isRootCanvas()) {
    engine().events().AddRaycaster(this);
    registered_ = true;
    UpdateLayout();
  }
  engine().RequestRedraw();
}

void Canvas::OnDisable() {
  // Tests the stored flag and not isRootCanvas(), since the object may have been moved in the
  // hierarchy after it registered.
  if (registered_) {
    engine().events().RemoveRaycaster(this);
    registered_ = false;
  }
  Unlist();
  engine().RequestRedraw();
}

void Canvas::OnDestroy() { Unlist(); }

void Canvas::LateUpdate() {
  // A canvas moved under another canvas (or out from under one) changes role.
  bool root = isRootCanvas();
  if (root != registered_) {
    if (root)
      engine().events().AddRaycaster(this);
    else
      engine().events().RemoveRaycaster(this);
    registered_ = root;
  }
  if (root) UpdateLayout();
}

// Runs on disable, on destroy and from the destructor; listed_ makes the repeats do nothing.
// Erasing keeps the order of the rest, which decides which root answers a raycast.
void Canvas::Unlist() {
  if (!listed_) return;
  auto& list = EnabledCanvases();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  listed_ = false;
}

}  // namespace eng
