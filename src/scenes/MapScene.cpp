/*
 * Builds the map scene in code and lets test scripts look into it. BuildMapScene makes the Map and
 * MapDialogs components first; the builders after it create the scrolled picture, the buttons and
 * the dialogs, store pointers to them in those components and wire the clicks back to Map's
 * methods. The places of pieces, banners and tombstones come from a MapLayout loaded from the
 * share folder, while the buttons use fixed places. RegisterMapProbes works apart from this: it
 * looks up Map::instance and Main::main at each question, and its probes answer with an empty
 * string when those are missing.
 */
#include "scenes/MapScene.h"

#include <string>

#include "core/BookItem.h"
#include "core/Main.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "map/Book.h"
#include "map/BookIngredient.h"
#include "map/Chapter.h"
#include "map/DustBurst.h"
#include "map/LevelButton.h"
#include "map/Map.h"
#include "map/MapDialogs.h"
#include "map/MapLayout.h"
#include "map/MapSeams.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StoryScenes.h"
#include "scenes/Widgets.h"
#include "ui/Glow.h"
#include "ui/ScaleUpDown.h"

namespace game {
namespace {

constexpr eng::Color kNight{0.09f, 0.06f, 0.16f, 1};
constexpr eng::Color kStoneInk{0.17f, 0.09f, 0.19f, 1};
constexpr eng::Color kCandle{1, 0.83f, 0.42f, 1};
// The scroll view reaches this far above and below the screen, so that the
// offset 0..4950 runs the map's shown band from its top to its bottom.
constexpr float kViewOverhang = 523;
constexpr float kWheelStep = 60;
constexpr eng::Vec2 kButtonArea{130, 150};
constexpr eng::Vec2 kStoneSize{110, 108};
constexpr eng::Vec2 kGlowSize{190, 210};
// The glows pulse between this and full opacity (of 255).
constexpr float kGlowLow = 110;
// The book's breath: down to 0.92 and back, 0.5 s each way.
constexpr float kBookBreathMin = 0.92f;
// The way from 1 to 0.92 is 0.08, which at 0.16 a second takes the 0.5 s.
constexpr float kBookBreathSpeed = 0.16f;
constexpr eng::Vec2 kMoundSize{140, 34};
constexpr eng::Vec2 kSkullSize{30, 30};
constexpr float kSkullY = 18;
constexpr float kSkullStep = 32;
constexpr float kNumberY = 50;
constexpr float kNumberFontSize = 38;
constexpr int kDustPuffs = 7;
constexpr eng::Vec2 kPuffSize{44, 34};
constexpr eng::Vec2 kBannerSize{420, 96};
constexpr float kChapterNameMinSize = 20;
constexpr eng::Vec2 kPlaySize{240, 84};
constexpr eng::Vec2 kCornerButton{180, 60};
constexpr eng::Vec2 kBookButton{112, 112};
constexpr eng::Vec2 kRoundButton{72, 72};
constexpr const char* kSoundGroup = "map";

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The names are used as spelled, including the hyphen in "sfx-item".
const std::vector<std::string>& MapSounds() {
  static const std::vector<std::string> sounds{
      "sfx_glow",    "sfx_dust",           "sfx_impact",  "sfx_book_item", "sfx_write_small",
      "sfx_writing", "sfx_book_completed", "sfx_show",    "sfx_combo4",    "found_item_map",
      "sfx-item",    "sfx_menu_in",        "sfx_menu_out"};
  return sounds;
}

// The dialogs' layout has its own helper of the same name, so a change here does not reach the
// dialogs' images.
eng::Image* AddImage(eng::GameObject& g, const std::string& sprite, eng::Color color = eng::Color::White()) {
  auto* image = g.AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  return image;
}

// A picture anchored at the parent's point `anchor`, centred on `at`.
eng::Image* Picture(eng::Scene& scene, eng::Transform& parent, const std::string& name, const std::string& sprite,
                    eng::Vec2 at, eng::Vec2 size, eng::Vec2 anchor = {0.5f, 0.5f}) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetFixed(anchor, at, size);
  eng::Image* image = AddImage(*g, sprite);
  // Pictures let the pointer through: the stones and skulls lie over their tombstone's button, and
  // the map pieces over the scroll view that has to feel the drag.
  image->raycastTarget = false;
  return image;
}

// An empty container; the rect is returned so that the caller can move the pivot, which BuildPath
// needs for its full-size layers.
eng::RectTransform* Group(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                          eng::Vec2 at, eng::Vec2 size) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform& rect = eng::RectTransform::Of(*g);
  rect.SetFixed(anchor, at, size);
  return &rect;
}

// The whole and the broken stone get the same place and size, so one can stand in for the other.
// The vertical fill counts from the top, so a partial fill amount leaves the upper part of the
// stone showing.
eng::Image* Stone(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite) {
  eng::Image* image = Picture(scene, parent, name, sprite, {0, LevelButton::kWholeY}, kStoneSize);
  image->SetType(eng::Image::Type::Filled);
  image->SetFillMethod(eng::Image::FillMethod::Vertical);
  image->SetFillOrigin(eng::Image::Top);
  return image;
}

void BuildTombstone(eng::Scene& scene, eng::Transform& layer, const MapTombstone& spot) {
  // The "level:" selector in RegisterMapProbes finds tombstones by this name, so the two have to
  // change together.
  const std::string name = "Level" + std::to_string(spot.Level);
  eng::GameObject* g = scene.CreateObject(name, &layer);
  eng::RectTransform& rect = eng::RectTransform::Of(*g);
  // Anchored to the top centre of the map with the pivot at its own foot, so X and Y tell where
  // the tombstone stands on the ground, not where its middle is.
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta(kButtonArea);
  rect.SetAnchoredPosition({spot.X, spot.Y});
  // A fully clear image over the 130 by 150 area gives the button something to be clicked on, as
  // the pictures inside let the pointer through.
  AddImage(*g, "", {1, 1, 1, 0});
  auto* button = g->AddComponent<eng::Button>();
  button->transition = eng::Selectable::Transition::None;
  auto* tomb = g->AddComponent<LevelButton>();
  tomb->Level = spot.Level;
  tomb->Button = button;
  button->onClick.AddPersistentListener([tomb] { tomb->PlayLevel(); }, "LevelButton.PlayLevel");
  eng::Transform& t = g->transform();
  // The parts are anchored to the foot of the tombstone, so their y values are heights above the
  // ground and do not depend on kButtonArea.
  const eng::Vec2 ground{0.5f, 0};

  eng::Image* glow = Picture(scene, t, "Glow", "lapide_glow", {0, LevelButton::kWholeY}, kGlowSize, ground);
  eng::RectTransform::Of(glow->gameObject()).SetPivot({0.5f, 0.5f});
  tomb->Glow = glow->gameObject().AddComponent<eng::CanvasGroup>();
  glow->gameObject().AddComponent<Glow>()->Min = kGlowLow;
  Picture(scene, t, "Mound", "tomb_mound", {0, 4}, kMoundSize, ground);
  // The group has no size, so the centre that Stone anchors to is the ground point itself and
  // kWholeY still counts from the foot. Both stones can be moved together through it.
  eng::RectTransform* lapides = Group(scene, t, "Lapides", ground, {0, 0}, {0, 0});
  tomb->Lapides = &lapides->transform();
  tomb->Lapide = Stone(scene, lapides->transform(), "Lapide", "tomb_stone");
  tomb->LapideQuebrada = Stone(scene, lapides->transform(), "LapideQuebrada", "tomb_broken");

  eng::RectTransform* dust = Group(scene, t, "Dust", ground, {0, 6}, {0, 0});
  auto* burst = dust->gameObject().AddComponent<DustBurst>();
  tomb->Dust = burst;
  // The puffs are made once and switched off; the DustBurst gets them in its list and needs to
  // create none of its own.
  for (int i = 0; i < kDustPuffs; ++i) {
    eng::Image* puff =
        Picture(scene, dust->transform(), "Puff" + std::to_string(i + 1), "dust_puff", {0, 0}, kPuffSize);
    puff->gameObject().SetActive(false);
    burst->Puffs.emplace_back(puff);
  }
  eng::Image* skulls[3];
  // The offsets are -32, 0 and 32, so skulls 30 wide stand with gaps of 2 around the middle one.
  // They start unlit and hidden.
  for (int i = 0; i < 3; ++i) {
    skulls[i] = Picture(scene, t, "Caveira" + std::to_string(i + 1), LevelButton::kStarOff,
                        {kSkullStep * static_cast<float>(i - 1), kSkullY}, kSkullSize, ground);
    skulls[i]->gameObject().SetActive(false);
  }
  tomb->Caveira1 = skulls[0];
  tomb->Caveira2 = skulls[1];
  tomb->Caveira3 = skulls[2];
  eng::GameObject* label =
      &MenuText(scene, t, "labelButton", {0, 0}, {90, 44}, "", style::kDisplayFont, kNumberFontSize, kStoneInk)
           ->gameObject();
  // MenuText has placed the number from the middle of the button area; this moves it to a height
  // of 50 above the ground, in line with the other parts.
  eng::RectTransform::Of(*label).SetFixed(ground, {0, kNumberY}, {90, 44});
  eng::RectTransform::Of(*label).SetPivot({0.5f, 0.5f});
  tomb->labelButton = label->GetComponent<eng::Text>();
}

void BuildChapterTitle(eng::Scene& scene, eng::Transform& layer, const MapChapterTitle& title) {
  eng::RectTransform* g =
      Group(scene, layer, "Chapter" + std::to_string(title.Chapter), {0.5f, 1}, {title.X, title.Y}, kBannerSize);
  eng::GameObject& o = g->gameObject();
  // The banner lets the pointer through, so a drag that starts on it still scrolls the map.
  AddImage(o, "chapter_banner")->raycastTarget = false;
  auto* chapter = o.AddComponent<Chapter>();
  // The component gets only the number here; the labels below are made without text and handed to
  // it.
  chapter->ChapterNumber = title.Chapter;
  // "chapterNname" is the line "Chapter N", "chapterN" the chapter's name.
  chapter->labelChapter =
      MenuText(scene, o.transform(), "labelChapter", {0, 24}, {340, 26}, "", style::kBodyFont, 17, kCandle);
  chapter->labelChapterName = MenuText(scene, o.transform(), "labelChapterName", {0, -6}, {380, 44}, "",
                                       style::kDisplayFont, 30, eng::Color::Hex(0xfff3d6));
  // Long names in some languages shrink to the banner.
  chapter->labelChapterName->SetAutoSize(true);
  chapter->labelChapterName->SetAutoSizeMin(kChapterNameMinSize);
  chapter->labelChapterName->SetAutoSizeMax(30);
}

// The map picture inside its scroll view; returns the scrolled content.
eng::RectTransform* BuildPath(eng::Scene& scene, eng::Transform& layer, const std::filesystem::path& shareFolder) {
  MapLayout layout;
  MapLayout::Load(shareFolder, layout);
  eng::GameObject* view = scene.CreateObject("MapView", &layer);
  eng::RectTransform::Of(*view).SetStretch({0, -kViewOverhang}, {0, -kViewOverhang});
  // The night colour shows wherever no piece covers the view, and the image gives the scroll view
  // a surface that catches drags there.
  AddImage(*view, "", kNight);
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  scroll->horizontal = false;
  scroll->scrollSensitivity = kWheelStep;

  const eng::Vec2 top{0.5f, 1};
  eng::GameObject* area = scene.CreateObject("ScrollArea", &view->transform());
  eng::RectTransform& content = eng::RectTransform::Of(*area);
  // With anchor and pivot both at the top, the content's y is the scroll offset itself: 0 shows
  // the top of the map, and a larger value lifts the content to show what lies lower. It starts at
  // kMaxOffset, the bottom end.
  content.SetAnchors(top, top);
  content.SetPivot(top);
  content.SetSizeDelta({layout.Width, layout.Height});
  content.SetAnchoredPosition({0, Map::kMaxOffset});
  scroll->content = &content;

  eng::RectTransform* picture =
      Group(scene, area->transform(), "MapPicture", top, {0, 0}, {layout.Width, layout.Height});
  // Group centres a rect on its anchor, which would leave half of the picture above the content's
  // top edge. The pivot at the top makes it hang down from there; the two layers below need the
  // same.
  picture->SetPivot(top);
  eng::Transform& p = picture->transform();
  // The pieces are stacked in the order of the layout, later ones over earlier ones. Objects are
  // named after their sprite, so a sprite used twice gives two objects of one name.
  for (const MapPiece& piece : layout.Pieces) {
    eng::Image* image =
        Picture(scene, p, piece.Sprite, piece.Sprite, {piece.X, piece.Y}, {piece.Width, piece.Height}, top);
    eng::Transform& t = image->transform();
    if (piece.Rotation != 0) t.SetLocalEulerAngles({0, 0, piece.Rotation});
    // The mirroring turns the piece around its own centre, so it keeps its place on the map.
    if (piece.FlipX) t.SetLocalScale({-1, 1, 1});
  }
  eng::RectTransform* titles = Group(scene, p, "Chapters", top, {0, 0}, {layout.Width, layout.Height});
  titles->SetPivot(top);
  for (const MapChapterTitle& title : layout.Chapters) BuildChapterTitle(scene, titles->transform(), title);
  // Made last, so tombstones lie over the banners and the pieces. This name and those of its
  // parents form the path the "level:" selector walks.
  eng::RectTransform* stones = Group(scene, p, "Tombstones", top, {0, 0}, {layout.Width, layout.Height});
  stones->SetPivot(top);
  for (const MapTombstone& spot : layout.Tombstones) BuildTombstone(scene, stones->transform(), spot);
  return &content;
}

eng::Button* CornerButton(eng::Scene& scene, eng::Transform& layer, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                          eng::Vec2 size, const char* sprite, const char* label, std::function<void()> action,
                          const char* call) {
  eng::Button* b = MenuButton(scene, layer, name, {0, 0}, size, sprite, label, std::move(action), call);
  eng::RectTransform::Of(b->gameObject()).SetFixed(anchor, at, size);
  return b;
}

// Runs after BuildPath so that the buttons lie over the scroll view. The actions hold `map` by
// reference; it sits on the object these buttons are children of.
void BuildHud(eng::Scene& scene, eng::Transform& layer, Map& map, MapDialogs& script) {
  eng::Button* play = CornerButton(
      scene, layer, "btPlay", {0.5f, 0}, {0, 62}, kPlaySize, "HudAtlas/button_green", "play", [&map] { map.Play(); },
      "Map.Play");
  map.btPlay = &play->transform();
  CornerButton(
      scene, layer, "btBack", {0, 1}, {110, -44}, kCornerButton, "HudAtlas/button_grey", "back", [&map] { map.Back(); },
      "Map.Back");
  CornerButton(
      scene, layer, "btMenu", {1, 1}, {-110, -44}, kCornerButton, "HudAtlas/button_purple", "menu",
      [&map] { map.Menu(); }, "Map.Menu");

  eng::GameObject* book = scene.CreateObject("btBook", &layer);
  eng::RectTransform& bookRect = eng::RectTransform::Of(*book);
  bookRect.SetFixed({0, 0}, {90, 84}, kBookButton);
  AddImage(*book, "map_book");
  auto* bookButton = book->AddComponent<eng::Button>();
  bookButton->onClick.AddPersistentListener([&map] { map.Book(); }, "Map.Book");
  eng::Image* eye = Picture(scene, book->transform(), "BookEye", "book_eye", {30, 30}, {48, 48});
  map.BookEye = &eye->gameObject();
  eye->gameObject().AddComponent<Glow>()->Min = kGlowLow;
  // The book breathes once the story has shown it to the player.
  auto* breath = book->AddComponent<ScaleUpDown>();
  breath->MinValue = kBookBreathMin;
  breath->Speed = kBookBreathSpeed;
  breath->SetEnabled(false);
  eye->gameObject().SetActive(false);
  // At 128 the final eye is larger than the 112 book and centred on it, while the ordinary eye
  // fills just part of the upper right quarter. Both start hidden, and the Map gets the objects to
  // switch.
  eng::Image* finalEye = Picture(scene, book->transform(), "BookFinalEye", "book_final_eye", {0, 0}, {128, 128});
  finalEye->gameObject().SetActive(false);
  map.BookFinalEye = &finalEye->gameObject();
  // MapDialogs gets the button's rect for the book hint, which BuildMapDialogs relies on when it
  // puts the help bubble on the same layer.
  script.Book = &bookRect;

  eng::Button* achievements = CornerButton(
      scene, layer, "btAchievement", {1, 0}, {-60, 60}, kRoundButton, "HudAtlas/icon_achievements", "",
      [&map] { map.ShowAchievements(); }, "Map.ShowAchievements");
  eng::GameObject* badge = scene.CreateObject("Badge", &achievements->transform());
  eng::RectTransform::Of(*badge).SetFixed({1, 1}, {-6, -6}, {36, 36});
  AddImage(*badge, "HudAtlas/badge_new")->raycastTarget = false;
  badge->SetActive(false);
  // Moves the badge ahead of the children MenuButton made. No pointer to it is stored here, so
  // code that wants it has to go by its name or its place as first child.
  badge->transform().SetSiblingIndex(0);
  map.btAchievement = achievements->gameObject().AddComponent<eng::CanvasGroup>();

  eng::Button* reward = CornerButton(
      scene, layer, "btReward", {1, 0}, {-60, 150}, kRoundButton, "HudAtlas/icon_gift", "",
      [&map] { map.ShowRewards(); }, "Map.ShowRewards");
  // Like the achievements button, this one is handed over as a CanvasGroup, so Map can change its
  // opacity; for btPlay it gets the transform.
  map.btReward = reward->gameObject().AddComponent<eng::CanvasGroup>();

  eng::Image* arrow = Picture(scene, layer, "ArrowHelp", "HudAtlas/arrow_help", {0, 0}, {96, 64});
  arrow->gameObject().SetActive(false);
  script.ArrowHelp = &eng::RectTransform::Of(arrow->gameObject());
}

// The names of every item the book can list.
std::vector<std::string> BookItemNames() {
  std::vector<std::string> names;
  auto add = [&names](const char* prefix, int count) {
    // Numbers below 10 get a leading zero: 7 gives "ingred_07", 12 gives "ingred_12". The names
    // have to equal BookItem::Name in the save, and an item beyond these counts gets no probe
    // until they are raised.
    for (int i = 1; i <= count; ++i) names.push_back(prefix + std::string(i < 10 ? "0" : "") + std::to_string(i));
  };
  add("ingred_", 20);
  add("object_", 32);
  return names;
}

}  // namespace

// The order matters: the path and the buttons go under the map object, and the dialogs then go on
// the canvas after it, so they cover the map. BuildHud and BuildMapDialogs write into `map` and
// `script`, which must exist by then.
void BuildMapScene(eng::Scene& scene, const MapSeams& seams, const std::filesystem::path& shareFolder) {
  scene.engine().audio().AddGroup(kSoundGroup, MapSounds());
  widgets::SceneCamera(scene, kNight);
  eng::GameObject* canvasObject = scene.CreateObject("Canvas");
  canvasObject->AddComponent<eng::Canvas>();
  eng::Transform& layer = canvasObject->transform();

  // The controller first: its opening steps run before the tombstones start.
  eng::GameObject* mapObject = scene.CreateObject("Map", &layer);
  eng::RectTransform::Of(*mapObject).SetStretch();
  auto* map = mapObject->AddComponent<Map>();
  map->Ads = seams.ads;
  map->Achievements = seams.achievements;
  auto* script = mapObject->AddComponent<MapDialogs>();
  script->Script = seams.story;

  // The back key leads to the main menu, the confirm key plays once the map is idle.
  AddKeyListener(
      *mapObject, [map] { map->Back(); },
      [map] {
        // Asked at the moment of the key press, so a confirm during the map's opening steps or
        // another movement does nothing. The back key has no such condition.
        if (map->Idle()) map->Play();
      },
      "Map.Back");
  map->ScrollArea = BuildPath(scene, mapObject->transform(), shareFolder);
  BuildHud(scene, mapObject->transform(), *map, *script);
  BuildMapDialogs(scene, layer, *map, *script);
  BuildStoryDialog(scene, layer, *map);
}

void RegisterMapProbes(eng::ScriptRunner& runner) {
  eng::ProbeRegistry& probes = runner.probes();
  // The probes outlive any one map scene, so they look up the current instance at each call
  // instead of keeping a pointer to a Map that may be gone.
  auto map = [] { return Map::instance; };
  probes.Register("map.offset", [map] {
    return map() ? eng::ProbeRegistry::Text(static_cast<double>(map()->Offset())) : std::string();
  });
  probes.Register("map.active", [] {
    // The level comes from the save, but the answer is empty unless a map is present too, so a
    // script can also use it to tell that the map is up.
    const Player* p = Main::main ? Main::main->player() : nullptr;
    return p && Map::instance ? std::to_string(p->SaveData.ActiveLevel) : std::string();
  });
  probes.Register("map.idle", [map] { return map() ? eng::ProbeRegistry::Text(map()->Idle()) : std::string(); });
  // Gives null both without a map and while the map has no book, so the two probes below need a
  // single check.
  auto book = [map]() -> Book* { return map() ? map()->MapBook.get() : nullptr; };
  probes.Register("book.page", [book] { return book() ? std::to_string(book()->ActivePage) : std::string(); });
  probes.Register("book.pages", [book] { return book() ? std::to_string(book()->PageCount()) : std::string(); });
  for (const std::string& name : BookItemNames()) {
    // The name is captured by copy, because the list it comes from is gone after the loop while
    // the probe stays registered.
    probes.Register("book.item." + name, [name]() -> std::string {
      const Player* p = Main::main ? Main::main->player() : nullptr;
      if (!p) return {};
      for (const BookItem& item : p->SaveData.BookItems)
        if (item.Name == name) return BookIngredient::CountText(item);
      // An item that is not in the save gives the same empty answer as a missing player; otherwise
      // the first entry of that name decides.
      return {};
    });
  }
  // "level:12" looks for the child "Level12" along the path BuildPath lays out, so renaming an
  // object on the way breaks the selector.
  runner.selectors().AddPrefix("level:", [](std::string_view number) -> eng::GameObject* {
    if (!Map::instance) return nullptr;
    eng::Transform* t =
        Map::instance->transform().Find("MapView/ScrollArea/MapPicture/Tombstones/Level" + std::string(number));
    // A tombstone counts only while it and all its parents are active; a hidden one gives null,
    // just as an unknown number does.
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
  });
}

}  // namespace game
