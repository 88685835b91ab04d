/*
 * Checks which UI objects a screen point hits and in what order, first by asking canvases directly
 * and then through the engine's pointer events. The direct tests collect hit names, topmost first,
 * while sorting order, sibling order, groups, nested canvases and masks change. The event tests
 * move or click the pointer and look at the listeners called, the hovered object and whether the
 * pointer counts as over the UI. Hit order and handling are separate matters: an image may take
 * the ray although nothing on it handles the click.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace {

using eng::Vec2;

struct Fixture : uitest::UiScene {
  // All canvases add to one hit list, asked in the order they were made. The expected names follow
  // drawing order instead, so Raycast has to place its hits among those already in the list and
  // not just append them.
  std::vector<std::string> Hits(Vec2 screen) {
    std::vector<eng::RaycastHit> hits;
    for (eng::Canvas* c : canvases) c->Raycast(screen, hits);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.object->name());
    return names;
  }
  // Registers the canvas for Hits(). A canvas made with AddCanvas or AddComponent directly is not
  // asked by Hits() itself.
  eng::Canvas* Canvas(const std::string& name, int order) {
    canvases.push_back(AddCanvas(name, order));
    return canvases.back();
  }
  std::vector<eng::Canvas*> canvases;
};

const Vec2 kCentre = uitest::Screen({0, 0});

TEST(CanvasRaycast, TopmostFirstAcrossCanvasesAndSiblings) {
  Fixture f;
  // Made in this order on purpose: the higher sorting order wins, not the creation order.
  auto* top = f.Canvas("Top", 10);
  auto* bottom = f.Canvas("Bottom", 0);
  auto* back = f.AddImage("bottomBack", bottom->transform(), {}, {300, 300});
  auto* front = f.AddImage("bottomFront", bottom->transform(), {}, {100, 100});
  f.AddImage("bottomFrontChild", front->transform(), {}, {50, 50});
  f.AddImage("topPanel", top->transform(), {}, {200, 200});
  f.AddImage("elsewhere", top->transform(), {400, 0}, {50, 50});
  f.Frames();
  EXPECT_EQ(f.Hits(kCentre), (std::vector<std::string>{"topPanel", "bottomFrontChild", "bottomFront", "bottomBack"}));
  // At x 120 only the 300 wide image (-150..150) is under the point; the panel ends at 100 and the
  // front image at 50.
  EXPECT_EQ(f.Hits(uitest::Screen({120, 0})), (std::vector<std::string>{"bottomBack"}));

  // A sibling moved last draws last, so it is hit first.
  back->transform().SetAsLastSibling();
  // Index 0 is still topPanel, whose canvas sorts higher; the move reorders images only within the
  // Bottom canvas.
  EXPECT_EQ(f.Hits(kCentre)[1], "bottomBack");
  // Equal sorting orders: the canvas later in the hierarchy is on top.
  top->sortingOrder = 0;
  top->transform().SetAsLastSibling();
  EXPECT_EQ(f.Hits(kCentre).front(), "topPanel");
  top->transform().SetAsFirstSibling();
  // bottomBack leads its canvas because it was made the last sibling above.
  EXPECT_EQ(f.Hits(kCentre).front(), "bottomBack");
}

TEST(CanvasRaycast, OnlyVisibleRayTargetsThatGroupsLetThrough) {
  Fixture f;
  auto* canvas = f.Canvas("Canvas", 0);
  f.AddImage("back", canvas->transform(), {}, {300, 300});
  auto* off = f.AddImage("noRays", canvas->transform(), {}, {100, 100});
  off->raycastTarget = false;
  auto* hidden = f.AddImage("inactive", canvas->transform(), {}, {100, 100});
  hidden->gameObject().SetActive(false);
  auto* disabled = f.AddImage("disabled", canvas->transform(), {}, {100, 100});
  disabled->SetEnabled(false);
  auto* clear = f.AddImage("transparent", canvas->transform(), {}, {100, 100});
  clear->SetAlpha(0);  // a transparent image still blocks (a full-screen blocker is one)
  // The group element has no image, so it never appears among the hits; it only carries the
  // CanvasGroup for what lies below it.
  auto& groupObj = f.Element("group", canvas->transform(), {}, {10, 10});
  auto* group = groupObj.gameObject().AddComponent<eng::CanvasGroup>();
  f.AddImage("inGroup", groupObj.transform(), {}, {100, 100});
  f.Frames();
  EXPECT_EQ(f.Hits(kCentre), (std::vector<std::string>{"inGroup", "transparent", "back"}));

  group->blocksRaycasts = false;
  EXPECT_EQ(f.Hits(kCentre), (std::vector<std::string>{"transparent", "back"}));
  // A group that ignores its parents lets its own subtree block again.
  auto& inner = f.Element("inner", groupObj.transform(), {}, {10, 10});
  // The outer group still has blocksRaycasts off, so innerImage can be hit only because this group
  // stops the lookup from going further up.
  inner.gameObject().AddComponent<eng::CanvasGroup>()->ignoreParentGroups = true;
  f.AddImage("innerImage", inner.transform(), {}, {100, 100});
  EXPECT_EQ(f.Hits(kCentre).front(), "innerImage");
  // Alpha and interactable do not stop rays.
  group->blocksRaycasts = true;
  group->SetAlpha(0);
  group->interactable = false;
  // innerImage is still on top at index 0, so inGroup comes back at index 1.
  EXPECT_EQ(f.Hits(kCentre)[1], "inGroup");
}

TEST(CanvasRaycast, NestedCanvasesAndMasks) {
  Fixture f;
  auto* root = f.Canvas("Root", 5);
  f.AddImage("rootImage", root->transform(), {}, {300, 300});
  auto& holder = f.Element("holder", root->transform(), {}, {300, 300});
  holder.SetStretch();
  // Added by hand and so not in the list Hits() walks: its images are found through the root
  // canvas, even once it sorts by itself.
  auto* nested = holder.gameObject().AddComponent<eng::Canvas>();
  auto* nestedImage = f.AddImage("nestedImage", holder.transform(), {}, {100, 100});
  auto* other = f.Canvas("Other", 7);
  f.AddImage("otherImage", other->transform(), {}, {100, 100});
  f.Frames();
  // Without its own sorting a nested canvas is part of its root.
  EXPECT_EQ(f.Hits(kCentre), (std::vector<std::string>{"otherImage", "nestedImage", "rootImage"}));
  nested->overrideSorting = true;
  // With its own order of 9 the nested canvas passes Other at 7, while the rest of Root stays
  // behind at 5.
  nested->sortingOrder = 9;
  EXPECT_EQ(f.Hits(kCentre), (std::vector<std::string>{"nestedImage", "otherImage", "rootImage"}));
  // Switching the nested canvas off takes its image out of the hits; the image does not fall back
  // to the root canvas.
  nested->SetEnabled(false);
  EXPECT_EQ(f.Hits(kCentre), (std::vector<std::string>{"otherImage", "rootImage"}));
  nested->SetEnabled(true);

  // A mask cuts its subtree to its rectangle.
  auto& view = f.Element("view", other->transform(), {}, {60, 60});
  view.gameObject().AddComponent<eng::RectMask2D>();
  f.AddImage("masked", view.transform(), {}, {200, 200});
  // The view covers -30..30 both ways and the image inside it -100..100. So x 25 is in both, while
  // x 45 and y 80 are on the image but cut off by the mask.
  auto hitsMasked = [&](Vec2 at) {
    auto hits = f.Hits(at);
    return std::find(hits.begin(), hits.end(), "masked") != hits.end();
  };
  EXPECT_TRUE(hitsMasked(uitest::Screen({25, 0})));
  EXPECT_FALSE(hitsMasked(uitest::Screen({45, 0})));
  EXPECT_FALSE(hitsMasked(uitest::Screen({0, 80})));
  (void)nestedImage;
}

TEST(CanvasRaycast, PointerGoesToTheTopmostButtonThroughTheEngine) {
  Fixture f;
  auto* canvas = f.Canvas("Canvas", 0);
  auto* backImage = f.AddImage("back", canvas->transform(), {}, {400, 400});
  auto* back = backImage->gameObject().AddComponent<eng::Button>();
  auto* frontImage = f.AddImage("front", canvas->transform(), {}, {100, 100});
  auto* front = frontImage->gameObject().AddComponent<eng::Button>();
  auto* label = f.AddImage("label", frontImage->transform(), {}, {50, 50});  // no handler of its own
  std::vector<std::string> clicks;
  back->onClick.AddListener([&] { clicks.push_back("back"); });
  front->onClick.AddListener([&] { clicks.push_back("front"); });
  // The centre lies on the label, which handles nothing, so the click goes up to its parent, the
  // front button. The next click, at x 150, is outside front (-50..50) but on back (-200..200),
  // and x 400 misses both, which leaves two clicks in all.
  f.ClickAt(kCentre);
  f.ClickAt(uitest::Screen({150, 0}));
  f.ClickAt(uitest::Screen({400, 0}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
  f.MoveTo(kCentre);
  EXPECT_TRUE(f.engine.events().IsPointerOverUI());
  // The hovered object is the one that handles the pointer, not the label that was hit.
  EXPECT_EQ(f.engine.events().hovered(), &frontImage->gameObject());
  f.MoveTo(uitest::Screen({600, 0}));
  EXPECT_FALSE(f.engine.events().IsPointerOverUI());
  (void)label;
}

TEST(CanvasRaycast, ACanvasMovedOutFromUnderAnotherBecomesARaycaster) {
  Fixture f;
  auto* outer = f.Canvas("Outer", 0);
  // Starts as a nested canvas. Once its parent is switched off and it is moved to the top level,
  // it has to take rays on its own account.
  auto* inner = f.AddCanvas("Inner", 0, &outer->transform());
  f.AddImage("img", inner->transform(), {}, {100, 100});
  f.MoveTo(kCentre);
  EXPECT_TRUE(f.engine.events().IsPointerOverUI());
  outer->gameObject().SetActive(false);
  inner->transform().SetParent(nullptr);
  f.Frames();
  // Nudged by one so that the engine gets a new pointer position and not a repeat of the last.
  f.MoveTo(kCentre + Vec2{1, 0});
  EXPECT_TRUE(f.engine.events().IsPointerOverUI());
  EXPECT_EQ(f.engine.events().hovered(), nullptr);  // an image alone takes the ray but handles nothing
}

TEST(CanvasRaycast, DisabledCanvasTakesNoRays) {
  Fixture f;
  auto* canvas = f.Canvas("Canvas", 0);
  f.AddImage("img", canvas->transform(), {}, {100, 100});
  f.MoveTo(kCentre);
  EXPECT_TRUE(f.engine.events().IsPointerOverUI());
  canvas->gameObject().SetActive(false);
  // No frame runs between the switch and the question, so the answer must reflect the canvas as it
  // is now, not a result kept from the last move.
  EXPECT_FALSE(f.engine.events().IsPointerOverUI());
  canvas->gameObject().SetActive(true);
  EXPECT_TRUE(f.engine.events().IsPointerOverUI());
}

}  // namespace
