/*
 * Reads the sprite names of the atlas indexes and the sound names of the wave files, and builds a
 * scene to browse them: a paged grid of sprites, and a panel at the right edge with text samples
 * above a scrolling list of sounds. Load turns the folders into plain sorted data which the
 * builders only read, so a scene can also be built from content made elsewhere. The grid's cells
 * are created once and refilled on each page turn. They are world objects, while the header and
 * the panel hang under a canvas.
 */
#include "scenes/GalleryScene.h"
#include "scenes/Widgets.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Seven columns of 130 and four rows of 165 take 910 by 660 units, so from the top left corner
// below the grid runs from x -663 to 247 and from y 314 down to -346. Changing a count or the cell
// size moves the far edges towards the panel or the bottom.
constexpr int kColumns = 7;
constexpr int kRows = 4;
constexpr eng::Vec2 kCellSize{130, 165};
constexpr float kSpriteBox = 110;    // the largest a sprite is drawn in its cell
constexpr float kSpriteOffset = 10;  // the box's centre above the cell's
constexpr eng::Vec2 kGridTopLeft{-683 + 20, 384 - 70};
constexpr float kLabelSize = 12;
constexpr float kLabelOffset = -72;  // below the cell's centre
constexpr float kPanelWidth = 440;
constexpr float kSoundRowHeight = 26;
constexpr float kSoundListHeight = 300;
constexpr float kWheelStep = 40;
constexpr const char* kSoundGroup = "gallery";
const eng::Color kBackground = eng::Color::Hex(0x2A1A4E);
const eng::Color kPanel = eng::Color::Hex(0x5B1D4C, 0.85f);
const eng::Color kRow = eng::Color::Hex(0x2A1A4E, 0.9f);
const eng::Color kBone = eng::Color::Hex(0xF6E7D0);
const eng::Color kMarigold = eng::Color::Hex(0xF39C12);

// Shows one page of the sprite grid at a time and turns pages on the wheel and keys.
class GalleryGrid : public eng::Component {
 public:
  // The parts of one grid place, kept so that a page turn can refill them without creating
  // objects. ShowPage tests each reference before using it.
  struct Cell {
    eng::Ref<eng::GameObject> object;
    eng::Ref<eng::SpriteRenderer> sprite;
    eng::Ref<eng::WorldText> label;
  };

  std::vector<GalleryContent::Sprite> sprites;
  std::vector<Cell> cells;
  eng::Ref<eng::Text> header;

  // Division rounded up: 57 sprites in 28 cells give (57 + 27) / 28 = 3 pages. No sprites still
  // count as one page, which keeps the clamp in ShowPage valid, and the divisor is held at one in
  // case there are no cells.
  int pageCount() const {
    return std::max(1, static_cast<int>((sprites.size() + cells.size() - 1) / std::max<size_t>(cells.size(), 1)));
  }

  // Clamps the page itself, so callers may ask for one before the first or after the last. With 57
  // sprites in 28 cells, page index 2 starts at sprite 56, fills one cell and switches the other
  // 27 off.
  void ShowPage(int page) {
    page_ = std::clamp(page, 0, pageCount() - 1);
    const size_t first = static_cast<size_t>(page_) * cells.size();
    std::string atlases;
    for (size_t i = 0; i < cells.size(); ++i) {
      Cell& cell = cells[i];
      const bool shown = first + i < sprites.size();
      if (cell.object) cell.object->SetActive(shown);
      // A hidden cell keeps its old picture and name; they are overwritten when a later page shows
      // it again.
      if (!shown || !cell.sprite || !cell.label) continue;
      const GalleryContent::Sprite& s = sprites[first + i];
      // Small sprites keep their own size; larger ones shrink to fit, keeping their shape.
      const float fit = std::min({1.0f, kSpriteBox / std::max(s.size.x, 1.0f), kSpriteBox / std::max(s.size.y, 1.0f)});
      // A 220 by 50 sprite gets a fit of 0.5 and is drawn 110 by 25. The floor of 1 on each side
      // above avoids dividing by zero when an index gives no size.
      const eng::Vec2 size = s.size * fit;
      cell.sprite->SetSprite(s.atlas + "/" + s.name);
      // The shift that follows must use this scaled size, not the sprite's own. With a pivot at
      // the bottom edge and a drawn height of 100, y becomes 10 - 50 = -40, so the picture spans
      // -40 to 60 around the box's centre at 10.
      cell.sprite->SetSize(size);
      // Centred in its box whatever its pivot.
      cell.sprite->transform().SetLocalPosition(
          {(s.pivot.x - 0.5f) * size.x, kSpriteOffset + (s.pivot.y - 0.5f) * size.y, 0});
      cell.label->SetText(s.name);
      // A page can straddle several atlases, so the header gathers their names in the order the
      // cells meet them.
      if (atlases.find(s.atlas) == std::string::npos) atlases += (atlases.empty() ? "" : ", ") + s.atlas;
    }
    if (header) {
      // The end of the range stops at the sprite count on a part-filled page: 57 sprites end in
      // "57-57 of 57", and an empty gallery reads "0-0 of 0".
      const size_t last = std::min(sprites.size(), first + cells.size());
      header->SetText("<b>Sprites</b> " + std::to_string(sprites.empty() ? 0 : first + 1) + "-" + std::to_string(last) +
                      " of " + std::to_string(sprites.size()) + "   <color=#F39C12>" + atlases + "</color>   page " +
                      std::to_string(page_ + 1) + "/" + std::to_string(pageCount()) +
                      "   <i>(wheel, PageUp/PageDown, Home/End)</i>");
    }
  }
  int page() const { return page_; }

  // BuildGrid fills the sprites, cells and header after adding the component, so the first page
  // waits until here.
  void Start() override { ShowPage(0); }

  void Update() override {
    eng::Input& in = engine().input();
    // Keys and wheel all adjust one target, applied once at the end. Home and End replace the
    // steps taken before them, while the wheel still adds its own.
    int target = page_;
    if (in.GetKeyDown("PageDown") || in.GetKeyDown("Right") || in.GetKeyDown("Down")) ++target;
    if (in.GetKeyDown("PageUp") || in.GetKeyDown("Left") || in.GetKeyDown("Up")) --target;
    if (in.GetKeyDown("Home")) target = 0;
    if (in.GetKeyDown("End")) target = pageCount() - 1;
    const float wheel = in.mouseScrollDelta().y;
    // Over the interface the wheel is left alone, so scrolling the sound list doesn't also turn
    // the page.
    if (wheel != 0 && !engine().events().IsPointerOverUI()) target += wheel < 0 ? 1 : -1;
    if (target != page_) ShowPage(target);
  }

 private:
  int page_ = 0;
};

// Text too long for its box runs on past the right side instead of wrapping. The label is returned
// so that callers can change its style or alignment.
eng::Text* AddText(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 position,
                   eng::Vec2 size, std::string text, const char* font, float fontSize, eng::Color color = kBone) {
  eng::Text* t =
      widgets::Label(scene, parent, name, anchor, position, size, {font, fontSize, color, eng::TextAnchor::UpperLeft});
  t->SetText(std::move(text));
  t->SetHorizontalOverflow(eng::Text::HorizontalOverflow::Overflow);
  return t;
}

void BuildGrid(eng::Scene& scene, const GalleryContent& content, eng::Transform& hud) {
  eng::GameObject* gridObject = scene.CreateObject("Grid");
  auto* grid = gridObject->AddComponent<GalleryGrid>();
  grid->sprites = content.sprites;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      // The first cell's centre is half a cell in from the corner: x -663 + 65 = -598, y 314 -
      // 82.5 = 231.5.
      const eng::Vec3 centre{kGridTopLeft.x + (static_cast<float>(column) + 0.5f) * kCellSize.x,
                             kGridTopLeft.y - (static_cast<float>(row) + 0.5f) * kCellSize.y, 0};
      eng::GameObject* cell =
          scene.CreateObject("cell" + std::to_string(row * kColumns + column), &gridObject->transform());
      cell->transform().SetLocalPosition(centre);
      eng::GameObject* picture = scene.CreateObject("sprite", &cell->transform());
      auto* sprite = picture->AddComponent<eng::SpriteRenderer>();
      eng::GameObject* caption = scene.CreateObject("name", &cell->transform());
      caption->transform().SetLocalPosition({0, kLabelOffset, 0});
      auto* label = caption->AddComponent<eng::WorldText>();
      label->SetFont(style::kBodyFont);
      label->SetFontSize(kLabelSize);
      label->SetColor(kBone);
      label->SetWrapWidth(kCellSize.x - 6);
      // Cells must be added row by row, because ShowPage matches them to sprites by index alone.
      grid->cells.push_back({cell, sprite, label});
    }
  grid->header = AddText(scene, hud, "header", {0, 1}, {20, -16}, {900, 30}, "", style::kBodyFont, 16);
}

void BuildStyles(eng::Scene& scene, eng::Transform& panel) {
  struct Line {
    const char* name;
    const char* text;
    const char* font;
    float size;
    eng::FontStyle style;
    eng::Color color;
    float height;
  };
  const Line lines[] = {
      {"display", "Display: Lobster for titles", style::kDisplayFont, 30, eng::FontStyle::Normal, kMarigold, 42},
      {"body", "Body: Open Sans for everything else", style::kBodyFont, 18, eng::FontStyle::Normal, kBone, 26},
      {"bold", "Bold body text", style::kBodyFont, 18, eng::FontStyle::Bold, kBone, 26},
      {"italic", "Italic body text", style::kBodyFont, 18, eng::FontStyle::Italic, kBone, 26},
      {"boldItalic", "Bold italic body text", style::kBodyFont, 18, eng::FontStyle::BoldItalic, kBone, 30},
      {"colours",
       "<color=#F39C12>marigold</color> <color=#FFD36B>candle</color> <color=#F6E7D0>bone</color> "
       "<color=#E74C3C>red</color> <color=#3FAE55>green</color> <color=#5DADE2>blue</color>",
       style::kBodyFont, 18, eng::FontStyle::Normal, kBone, 34},
      {"sizes", "<size=12>12</size> <size=16>16</size> <size=20>20</size> <size=24>24</size> <size=32>32</size>",
       style::kBodyFont, 18, eng::FontStyle::Normal, kBone, 50},
      {"rich",
       "<b>bold</b>, <i>italic</i>, <u>underlined</u>, <color=#F39C12>coloured</color> and <size=24>sized</size>",
       style::kBodyFont, 18, eng::FontStyle::Normal, kBone, 40},
      {"suits",
       "\xE2\x99\xA0 <color=#E74C3C>\xE2\x99\xA5 \xE2\x99\xA6</color> \xE2\x99\xA3  A\xE2\x99\xA0 "
       "10<color=#E74C3C>\xE2\x99\xA5</color>",
       style::kBodyFont, 28, eng::FontStyle::Normal, kBone, 40},
  };
  // A running offset down from the panel's top. The title and the nine lines bring it to -376; the
  // sound list is placed from the bottom edge, so added lines eat into the space between them.
  float y = -14;
  AddText(scene, panel, "title", {0, 1}, {16, y}, {kPanelWidth - 32, 48}, "Marigold gallery", style::kDisplayFont, 36,
          kMarigold);
  y -= 48;
  for (const Line& line : lines) {
    eng::Text* t = AddText(scene, panel, line.name, {0, 1}, {16, y}, {kPanelWidth - 32, line.height}, line.text,
                           line.font, line.size, line.color);
    t->SetFontStyle(line.style);
    // Text rests on the bottom of its box, so a line's spare height falls above it.
    t->SetAlignment(eng::TextAnchor::LowerLeft);
    y -= line.height;
  }
}

void BuildSounds(eng::Scene& scene, const GalleryContent& content, eng::Transform& panel) {
  eng::Engine& engine = scene.engine();
  // The names join the group before any row exists, so a click always finds them registered.
  engine.audio().AddGroup(kSoundGroup, content.sounds);
  eng::Text* status =
      AddText(scene, panel, "soundsTitle", {0, 0}, {16, kSoundListHeight + 24}, {kPanelWidth - 32, 26},
              "<b>Sounds</b> (" + std::to_string(content.sounds.size()) + ", click to play)", style::kBodyFont, 18);

  eng::GameObject* view = scene.CreateObject("Sounds", &panel);
  eng::RectTransform::Of(*view).SetFixed({0, 0}, {16, 16}, {kPanelWidth - 32, kSoundListHeight});
  view->AddComponent<eng::Image>()->SetColor(eng::Color::Hex(0x000000, 0.25f));
  view->AddComponent<eng::RectMask2D>();
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  scroll->horizontal = false;
  scroll->scrollSensitivity = kWheelStep;

  eng::GameObject* list = scene.CreateObject("list", &view->transform());
  // Never shorter than the view: 10 sounds need 260 but get 300, while 40 sounds need 1040 and
  // leave 740 to scroll.
  const float listHeight = std::max(kSoundListHeight, kSoundRowHeight * static_cast<float>(content.sounds.size()));
  eng::RectTransform::Of(*list).SetFixed({0, 1}, {0, 0}, {kPanelWidth - 32, listHeight});
  auto& listRect = eng::RectTransform::Of(*list);
  // With its pivot at the top left, the list hangs from the top of the view and extends downwards.
  listRect.SetPivot({0, 1});
  scroll->content = &listRect;

  float y = 0;
  eng::Ref<eng::Text> statusRef = status;
  for (const std::string& name : content.sounds) {
    eng::GameObject* row = scene.CreateObject(name, &list->transform());
    // Each row is inset by one unit above and below, leaving a gap of two: the first spans -1 to
    // -25 and the second starts at -27.
    eng::RectTransform::Of(*row).SetFixed({0, 1}, {2, y - 1}, {kPanelWidth - 36, kSoundRowHeight - 2});
    eng::RectTransform::Of(*row).SetPivot({0, 1});
    row->AddComponent<eng::Image>()->SetColor(kRow);
    auto* button = row->AddComponent<eng::Button>();
    // The name is captured by value because the content may be a temporary that is gone once the
    // scene is built. The engine is captured by reference and must outlive the button.
    button->onClick.AddPersistentListener(
        [&engine, name, statusRef] {
          engine.audio().Play(name);
          if (statusRef) statusRef->SetText("<b>Sounds</b>  playing <color=#F39C12>" + name + "</color>");
        },
        "Gallery.PlaySound");
    eng::Text* label = AddText(scene, row->transform(), "label", {0, 0.5f}, {8, 0},
                               {kPanelWidth - 52, kSoundRowHeight - 4}, name, style::kBodyFont, 15);
    label->SetAlignment(eng::TextAnchor::MiddleLeft);
    eng::RectTransform::Of(label->gameObject()).SetPivot({0, 0.5f});
    y -= kSoundRowHeight;
  }
}

}  // namespace

// A folder that can't be opened gives a warning and an empty list, so the gallery still builds
// with whatever was found.
GalleryContent GalleryContent::Load(const fs::path& share) {
  GalleryContent content;
  std::error_code ec;
  std::vector<fs::path> indexes;
  for (const auto& entry : fs::directory_iterator(share / "atlases", ec))
    if (entry.path().extension() == ".json" && entry.path().stem().string().find('@') == std::string::npos)
      indexes.push_back(entry.path());
  if (ec) eng::Log::Warning("Gallery: no atlases in " + (share / "atlases").string() + ": " + ec.message());
  // Directory order is unspecified; sorting keeps each sprite on the same page from run to run.
  std::sort(indexes.begin(), indexes.end());
  for (const fs::path& file : indexes) {
    std::ifstream in(file);
    // With exceptions turned off, bad JSON comes back as a discarded value, so one broken index is
    // skipped and the rest still load. The object test below has to precede the value calls, which
    // throw on other types.
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.value("atlas", nlohmann::json()).is_string() ||
        !index.value("sprites", nlohmann::json()).is_object()) {
      eng::Log::Warning("Gallery: " + file.string() + " is not an atlas index");
      continue;
    }
    const std::string atlas = index["atlas"];
    for (const auto& [name, s] : index["sprites"].items()) {
      // The size starts as "w" by "h", and a two-element "size" array replaces it when present.
      // Without a usable "pivot", the sprite keeps its default one.
      Sprite sprite{atlas, name, {s.value("w", 0.0f), s.value("h", 0.0f)}};
      if (const auto& size = s.value("size", nlohmann::json());
          size.is_array() && size.size() == 2 && size[0].is_number())
        sprite.size = {size[0].get<float>(), size[1].get<float>()};
      if (const auto& pivot = s.value("pivot", nlohmann::json());
          pivot.is_array() && pivot.size() == 2 && pivot[0].is_number())
        sprite.pivot = {pivot[0].get<float>(), pivot[1].get<float>()};
      content.sprites.push_back(std::move(sprite));
    }
  }
  // Opening the folder resets the error code, so a missing atlas folder isn't reported again as
  // missing sounds.
  for (const auto& entry : fs::directory_iterator(share / "sounds", ec))
    if (entry.path().extension() == ".wav") content.sounds.push_back(entry.path().stem().string());
  if (ec) eng::Log::Warning("Gallery: no sounds in " + (share / "sounds").string() + ": " + ec.message());
  std::sort(content.sounds.begin(), content.sounds.end());
  return content;
}

void BuildGalleryScene(eng::Scene& scene) {
  BuildGalleryScene(scene, GalleryContent::Load(eng::Paths::Resolve(eng::Paths::ProcessEnvironment()).ShareFolder()));
}

void BuildGalleryScene(eng::Scene& scene, const GalleryContent& content) {
  widgets::SceneCamera(scene, kBackground);

  eng::GameObject* hud = scene.CreateObject("HUD");
  hud->AddComponent<eng::Canvas>();
  BuildGrid(scene, content, hud->transform());

  eng::GameObject* panel = scene.CreateObject("Panel", &hud->transform());
  auto& panelRect = eng::RectTransform::Of(*panel);
  // Anchored along the whole right edge, so the zero height in the size delta means as tall as the
  // canvas, and the pivot makes the 440 width extend leftwards.
  panelRect.SetAnchors({1, 0}, {1, 1});
  panelRect.SetPivot({1, 0.5f});
  panelRect.SetSizeDelta({kPanelWidth, 0});
  panelRect.SetAnchoredPosition({0, 0});
  panel->AddComponent<eng::Image>()->SetColor(kPanel);
  BuildStyles(scene, panel->transform());
  BuildSounds(scene, content, panel->transform());
}

}  // namespace game
