/*
 * Builds small scenes in a headless engine and checks the draw list made from them: which objects
 * get in, in what order, in which space, and with what vertices. Each test sets up objects through
 * the fixture, then builds the list, and reads items whose vertex ranges point into one shared
 * vertex array. Order is compared by object name, geometry by exact or near-exact numbers that
 * follow from the fixture's screen, camera and card sizes. Changes to the scene show up only after
 * another build, so tests that alter an object ask for the order again.
 */
#include "engine/draw/DrawList.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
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

namespace {

using eng::DrawItem;
using eng::DrawKind;
using eng::DrawSpace;
using eng::SortingLayers;
using eng::Vec2;
using eng::Vec3;

// Sprite sizes held in a plain map, so a test can add an entry or name a sprite that is absent. A
// miss returns false and leaves the output untouched.
class Catalog : public eng::SpriteCatalog {
 public:
  bool Find(std::string_view name, eng::SpriteMetrics& out) const override {
    auto it = sprites.find(std::string(name));
    if (it == sprites.end()) return false;
    out = it->second;
    return true;
  }
  std::map<std::string, eng::SpriteMetrics> sprites;
};

// Members are destroyed in reverse order, so the list, whose items point at components, goes
// before the engine that made them.
struct Fixture {
  eng::Engine engine;
  eng::FixedFontMetrics fonts;
  Catalog catalog;
  eng::DrawList list;

  Fixture() {
    engine.scenes().Register("s", [](eng::Scene&) {});
    engine.scenes().LoadScene("s");
    // Expected numbers below derive from this size: its centre is 683, 384, which is where centred
    // UI lands on screen.
    engine.SetScreenSize({1366, 768});
    auto* cam = engine.CreateObject("Main Camera");
    // The camera sits at negative z and looks towards positive z, so a smaller z is nearer to it.
    cam->transform().SetLocalPosition({0, 0, -1000});
    cam->AddComponent<eng::Camera>();
    eng::SpriteMetrics card;
    // With the default centred pivot a card spans -50..50 across and -70..70 up.
    card.size = {100, 140};
    catalog.sprites["7H"] = card;
  }
  // The z given here is local, so under a parent it is relative to that parent. Every sprite
  // starts out as the known card; tests that need another picture replace it afterwards.
  eng::SpriteRenderer* Sprite(const std::string& name, int layer, int order, float z,
                              eng::Transform* parent = nullptr) {
    auto* g = engine.CreateObject(name, parent);
    g->transform().SetLocalPosition({0, 0, z});
    auto* s = g->AddComponent<eng::SpriteRenderer>();
    s->SetSprite("7H");
    s->sortingLayer = layer;
    s->sortingOrder = order;
    return s;
  }
  eng::Canvas* Canvas(const std::string& name, int order) {
    auto* c = engine.CreateObject(name)->AddComponent<eng::Canvas>();
    c->sortingOrder = order;
    return c;
  }
  // The size delta is the image's full size here, centred on the parent: a width of 300 gives
  // local x from -150 to 150.
  eng::Image* UiImage(const std::string& name, eng::Transform& parent, Vec2 size = {100, 100}) {
    auto* g = engine.CreateObject(name, &parent);
    eng::RectTransform::Of(*g).SetSizeDelta(size);
    return g->AddComponent<eng::Image>();
  }
  // The reference leads into the list itself, so a later build changes what it shows.
  const std::vector<DrawItem>& Build() {
    list.Build(engine, fonts, &catalog);
    return list.items();
  }
  // Rebuilds on each call, so it reflects changes made since the last one, and leaves the list
  // holding that same build for further checks. An object that yields several items would appear
  // several times.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const DrawItem& i : Build()) names.push_back(i.source->gameObject().name());
    return names;
  }
};

// The layer outweighs order and depth: d comes first despite order 99 and the nearest z, and e
// comes last despite order -5. Within the default layer, order outweighs depth, so c follows b
// although it lies farther away.
TEST(DrawList, WorldSpritesSortByLayerOrderThenDepth) {
  Fixture f;
  f.Sprite("a", SortingLayers::kDefault, 0, 0);
  f.Sprite("b", SortingLayers::kDefault, 0, -5);  // nearer: drawn after a
  f.Sprite("c", SortingLayers::kDefault, 1, 10);
  f.Sprite("d", SortingLayers::kBackground, 99, -50);
  f.Sprite("e", SortingLayers::kCanvasMain, -5, 50);
  f.Sprite("f", SortingLayers::kDefault, 0, 0);  // ties with a: hierarchy order
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"d", "a", "f", "b", "c", "e"}));
}

// The sorting orders 0 to 4 fix the sequence, so the expected names depend only on which sprites
// are left out. A turn about z keeps the face towards the camera, while half a turn about y shows
// the back.
TEST(DrawList, SpritesFacingAwayAreLeftOut) {
  Fixture f;
  auto* front = f.Sprite("front", 0, 0, 0);
  auto* back = f.Sprite("back", 0, 1, 0);
  back->transform().SetLocalEulerAngles({0, 180, 0});
  auto* turned = f.Sprite("turnedInPlane", 0, 2, 0);
  turned->transform().SetLocalEulerAngles({0, 0, 137});
  // A card turned over inside a turned-over pile faces the camera again.
  auto* pile = f.engine.CreateObject("pile");
  pile->transform().SetLocalEulerAngles({0, 180, 0});
  auto* inner = f.Sprite("doubleTurned", 0, 3, 0, &pile->transform());
  inner->transform().SetLocalEulerAngles({0, 180, 0});
  // At 90 degrees the quad has no visible width, and it counts as facing away.
  auto* edge = f.Sprite("edgeOn", 0, 4, 0);
  edge->transform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"front", "turnedInPlane", "doubleTurned"}));
  (void)front;
}

TEST(DrawList, SpriteQuadsUseTheSpriteSizePivotAndFlips) {
  Fixture f;
  eng::SpriteMetrics lowerLeft;
  lowerLeft.size = {40, 20};
  // A pivot in the lower left corner puts the quad at 0..40 by 0..20 instead of centring it.
  lowerLeft.pivot = {0, 0};
  f.catalog.sprites["icon"] = lowerLeft;
  auto* s = f.Sprite("s", 0, 0, 0);
  s->SetSprite("icon");
  // Flipping swaps the texture coordinates and leaves the corners in place, so x still runs from 0
  // to 40, with u going from 1 down to 0.
  s->flipX = true;
  s->SetColor({1, 0, 0, 0.5f});
  f.Sprite("unknown", 0, 1, 0)->SetSprite("missing");
  auto* sized = f.Sprite("sized", 0, 2, 0);
  sized->SetSprite("missing");
  // A size of its own gives the renderer a quad even though the catalog does not know the sprite.
  sized->SetSize({10, 10});
  const auto& items = f.Build();
  ASSERT_EQ(items.size(), 2u);  // an unknown sprite without a size of its own is skipped
  const DrawItem& item = items[0];
  EXPECT_EQ(item.sprite, "icon");
  EXPECT_EQ(item.vertexCount, 6u);
  const auto& v = f.list.vertices();
  // The limits start far outside the quad, so the final values come from real vertices and show
  // that it reaches all four edges.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
    EXPECT_EQ(v[i].color, (eng::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(v[i].uv.x, v[i].position.x == 0 ? 1.0f : 0.0f);  // flipped
  }
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxX, 40);
  EXPECT_EQ(minY, 0);
  EXPECT_EQ(maxY, 20);
  EXPECT_EQ(items[1].source, sized);
}

TEST(DrawList, ACroppedSpriteDrawsOnlyItsPartInItsPlace) {
  Fixture f;
  auto* s = f.Sprite("s", 0, 0, 0);
  s->SetSprite("7H");  // 100 x 140, centred
  // The crop is given in fractions of the sprite: x 0.5..1 of 100 from -50 gives 0..50, and y
  // 0..0.25 of 140 from -70 gives -70..-35. The texture coordinates are cut to the same fractions,
  // so the picture is not stretched.
  s->SetCrop({0.5f, 0}, {1, 0.25f});
  auto* gone = f.Sprite("gone", 0, 1, 0);
  gone->SetSprite("7H");
  // Lower and upper y are both 0.5, which leaves a height of zero.
  gone->SetCrop({0, 0.5f}, {1, 0.5f});
  const auto& items = f.Build();
  ASSERT_EQ(items.size(), 1u) << "an empty crop draws nothing";
  const auto& v = f.list.vertices();
  for (uint32_t i = items[0].firstVertex; i < items[0].firstVertex + items[0].vertexCount; ++i) {
    EXPECT_TRUE(v[i].position.x == 0 || v[i].position.x == 50) << v[i].position.x;
    EXPECT_TRUE(v[i].position.y == -70 || v[i].position.y == -35) << v[i].position.y;
    EXPECT_EQ(v[i].uv.x, v[i].position.x == 0 ? 0.5f : 1.0f);
    EXPECT_EQ(v[i].uv.y, v[i].position.y == -70 ? 0.0f : 0.25f);
  }
}

TEST(DrawList, OverlayCanvasesDrawOverTheWorldBySortingOrder) {
  Fixture f;
  // The higher canvas is created first, so creation order alone would give the wrong result.
  // Inside a canvas, a parent draws before its children, and those before the parent's next
  // sibling.
  auto* high = f.Canvas("High", 5);
  auto* low = f.Canvas("Low", -1);
  f.UiImage("highImage", high->transform());
  auto* lowBack = f.UiImage("lowBack", low->transform());
  f.UiImage("lowChild", lowBack->transform());
  f.UiImage("lowFront", low->transform());
  // Even the UI layer with order 1000 stays below an overlay canvas of order -1, because world
  // items come before screen items.
  f.Sprite("card", SortingLayers::kUI, 1000, 0);
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"card", "lowBack", "lowChild", "lowFront", "highImage"}));
  for (const DrawItem& i : f.list.items())
    EXPECT_EQ(i.space, i.source->gameObject().name() == "card" ? DrawSpace::World : DrawSpace::Screen);
  // A nested canvas with its own sorting draws apart from its root.
  auto* nested = lowBack->gameObject().AddComponent<eng::Canvas>();
  // The new canvas sits on lowBack itself, so that image and its child both move to order 10,
  // above High at 5. Their sibling lowFront stays with Low at -1.
  nested->overrideSorting = true;
  nested->sortingOrder = 10;
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"card", "lowFront", "highImage", "lowBack", "lowChild"}));
}

TEST(DrawList, CameraCanvasSortsWithSprites) {
  Fixture f;
  auto* hud = f.Canvas("HUD", 0);
  // In this mode the canvas takes part in world sorting by its layer and order, so sprites can be
  // placed below or above it.
  hud->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
  hud->sortingLayer = SortingLayers::kCanvasMain;
  f.UiImage("hudImage", hud->transform());
  f.Sprite("table", SortingLayers::kDefault, 0, 0);
  auto* lifted = f.Sprite("lifted", SortingLayers::kDefault, 0, 0);
  f.Sprite("fx", SortingLayers::kCanvasMain, 500, 0);
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"table", "lifted", "hudImage", "fx"}));
  // A card brought to the front goes above the HUD; sent back, below it.
  lifted->sortingLayer = SortingLayers::kCanvasMain;
  // 100 lies between the HUD's 0 and the effect's 500 in the same layer, so the card lands between
  // them.
  lifted->sortingOrder = 100;
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"table", "hudImage", "lifted", "fx"}));
  for (const DrawItem& i : f.list.items()) EXPECT_EQ(i.space, DrawSpace::World);
  // The camera canvas fills the camera's view: 768 world units tall at its plane.
  Vec3 c[4];
  eng::RectTransform::Of(hud->gameObject()).GetWorldCorners(c);
  // Corner 0 is the lower left and corner 2 the upper right: half of 768 is 384, half of 1366 is
  // 683. The plane lies 100 units in front of the camera, at z -900.
  EXPECT_NEAR(c[0].y, -384, 1e-3f);
  EXPECT_NEAR(c[2].x, 683, 1e-3f);
  EXPECT_NEAR(c[0].z, -1000 + 100, 1e-3f);
}

TEST(DrawList, GroupAlphaTintAndVisibility) {
  Fixture f;
  auto* canvas = f.Canvas("Canvas", 0);
  auto* panel = f.UiImage("panel", canvas->transform());
  // The group also fades the image on its own object, so the panel itself is drawn at 0.5.
  panel->gameObject().AddComponent<eng::CanvasGroup>()->SetAlpha(0.5f);
  auto* img = f.UiImage("img", panel->transform());
  img->SetColor({1, 1, 1, 0.8f});
  img->SetTint({0.5f, 0.5f, 0.5f, 1});
  auto* clear = f.UiImage("clear", panel->transform());
  // Three ways to be left out: full transparency, an inactive object and a disabled component.
  clear->SetAlpha(0);
  f.UiImage("inactive", panel->transform())->gameObject().SetActive(false);
  f.UiImage("disabled", panel->transform())->SetEnabled(false);
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"panel", "img"}));
  const DrawItem& item = f.list.items()[1];
  // Colour, tint and group multiply: 1 * 0.5 for each channel, and 0.8 * 1 * 0.5 = 0.4 for alpha.
  // Halving a float is exact, so plain equality holds.
  EXPECT_EQ(f.list.vertices()[item.firstVertex].color, (eng::Color{0.5f, 0.5f, 0.5f, 0.4f}));
  EXPECT_EQ(f.list.vertices()[f.list.items()[0].firstVertex].color.a, 0.5f);
}

TEST(DrawList, UiItemsCarryTheirScreenMatrixAndMaskClip) {
  Fixture f;
  auto* canvas = f.Canvas("Canvas", 0);
  auto* view = f.UiImage("view", canvas->transform(), {200, 100});
  view->gameObject().AddComponent<eng::RectMask2D>();
  // The row is 100 wider than its mask, so it sticks out by 50 on either side. Its matrix still
  // places the whole row, and the clip rectangle does the cutting.
  f.UiImage("row", view->transform(), {300, 50});
  const auto& items = f.Build();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[1].clipped);
  EXPECT_EQ(items[0].clip, items[1].clip);  // the mask's own image lies inside its rectangle anyway
  // A 200 by 100 view centred on 683, 384 starts at 683 - 100 = 583 and 384 - 50 = 334.
  EXPECT_EQ(items[1].clip, (eng::Rect{583, 334, 200, 100}));
  // The row's rectangle (-150..150) goes to screen x 533 .. 833.
  Vec3 left = items[1].matrix.MultiplyPoint({-150, 0, 0});
  EXPECT_NEAR(left.x, 533, 1e-3f);
  EXPECT_NEAR(left.y, 384, 1e-3f);
}

TEST(DrawList, TextsWithUnderlinesAndTheCaret) {
  Fixture f;
  auto* canvas = f.Canvas("Canvas", 0);
  auto* box = f.UiImage("box", canvas->transform(), {300, 40});
  auto* field = box->gameObject().AddComponent<eng::InputField>();
  auto* textObj = f.engine.CreateObject("label", &box->transform());
  eng::RectTransform::Of(*textObj).SetSizeDelta({300, 40});
  auto* text = textObj->AddComponent<eng::Text>();
  text->SetFontSize(20);
  field->textComponent = text;
  field->SetText("<u>ab</u>c");
  const auto& items = f.Build();
  // The box image, the text and its underline; the field is not active yet, so there is no caret.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].kind, DrawKind::Text);
  ASSERT_NE(items[1].text, nullptr);
  // The markup splits the text into an underlined run "ab" and a plain run "c".
  EXPECT_EQ(items[1].text->runs().size(), 2u);
  EXPECT_EQ(items[2].kind, DrawKind::Triangles);  // the underline under "ab"
  EXPECT_EQ(items[2].sprite, "");
  EXPECT_EQ(items[2].vertexCount, 6u);
  field->ActivateInputField();
  EXPECT_EQ(f.Build().size(), 4u);  // and the caret after the text
  EXPECT_EQ(f.list.items()[3].vertexCount, 6u);
}

TEST(DrawList, WorldTextsAndParticlesSortLikeSprites) {
  Fixture f;
  // Objects are created in the reverse of their sorting order, so hierarchy order cannot produce
  // the expected result by chance.
  auto* label = f.engine.CreateObject("label")->AddComponent<eng::WorldText>();
  label->SetText("+10");
  label->sortingOrder = 2;
  auto* fx = f.engine.CreateObject("fx")->AddComponent<eng::ParticleEmitter>();
  fx->sortingOrder = 1;
  // Without automatic play the burst of 3 is the only source of particles, giving 3 * 6 = 18
  // vertices in a single item.
  fx->playOnAwake = false;
  fx->Emit(3);
  f.Sprite("card", 0, 0, 0);
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"card", "fx", "label"}));
  EXPECT_EQ(f.list.items()[1].vertexCount, 18u);
  EXPECT_EQ(f.list.items()[2].kind, DrawKind::Text);
}

TEST(DrawList, SteadyFramesReuseTheStorage) {
  Fixture f;
  auto* canvas = f.Canvas("Canvas", 0);
  for (int i = 0; i < 20; ++i) f.UiImage("i" + std::to_string(i), canvas->transform());
  // Repeating orders and differing depths give the sort real work in each frame.
  for (int i = 0; i < 20; ++i) f.Sprite("s" + std::to_string(i), 0, i % 3, static_cast<float>(i));
  f.Build();
  // Taken after the first build, which may still grow the arrays. Equal addresses in later frames
  // mean that neither array was reallocated for an unchanged scene.
  const DrawItem* items = f.list.items().data();
  const eng::DrawVertex* vertices = f.list.vertices().data();
  size_t count = f.list.items().size();
  for (int frame = 0; frame < 3; ++frame) {
    f.Build();
    EXPECT_EQ(f.list.items().data(), items);
    EXPECT_EQ(f.list.vertices().data(), vertices);
    EXPECT_EQ(f.list.items().size(), count);
  }
}

}  // namespace
