/*
 * Creates a level's booster controls as scene objects and connects clicks on them to the
 * components that do the work. BuildBoosterBar is the entry: it makes the bar, adds one button for
 * each row of a table, has helpers build the panels and dialogs, and stores the results in the
 * LevelBoosters component. It copies the HUD panels out of Level, so those must be built first.
 * RegisterBoosterProbes stands apart: its probes and selectors look up the current board and bar
 * whenever a script asks, so they can be registered before a level exists.
 */
#include "scenes/LevelBoosterBar.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/TablePlayerData.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/BoosterPrices.h"
#include "play/BuyBooster.h"
#include "play/Level.h"
#include "play/LevelBooster.h"
#include "play/LevelBoosters.h"
#include "play/formNewBooster.h"
#include "play/formTryBooster.h"
#include "scenes/LevelHudParts.h"
#include "scenes/LocalizedLabel.h"
#include "table/CardBoard.h"
#include "table/TablePlayer.h"

namespace game {

using namespace hud;

namespace {

// Each button's picture (also its name term; "_mini" is the small icon) and description term.
struct BoosterLook {
  // Picks the prices through PriceOf and is what the script selector searches the bar by.
  BoosterType type;
  // Also ends the scene object's name, so the ExtraSlot button is called "BoosterKeySlot", not
  // "BoosterExtraSlot".
  const char* sprite;
  // Stem of two terms: "booster_sword" is the description, and BuildButton adds "_use" to get
  // "booster_sword_use" for the instruction.
  const char* info;
};
// The rows' order becomes the order of LevelBoosters::Boosters. A type without a row gets no
// button.
constexpr BoosterLook kLooks[] = {
    {BoosterType::Shuffle, "Shuffle", "booster_shuffle"},
    {BoosterType::ExtraCards, "ExtraCards", "booster_extracards"},
    {BoosterType::ExtraSlot, "KeySlot", "booster_extraslot"},
    {BoosterType::Joker, "Joker", "booster_joker"},
    {BoosterType::Undo, "Undo", "booster_undo"},
    {BoosterType::CrystalBall, "CrystalBall", "booster_crystallball"},
    {BoosterType::Sword, "Sword", "booster_sword"},
    {BoosterType::Cannon, "Cannon", "booster_cannon"},
};

// The bar, in its own units (it is drawn at kBoosterBarScale): slot 0's centre
// from its lower left corner, the buttons and their decorations.
constexpr eng::Vec2 kSlotsAt{106, 72};
constexpr eng::Vec2 kButton{104, 104};
// Leaves a rim of 4 units around the picture inside the button: (104 - 96) / 2.
constexpr eng::Vec2 kIcon{96, 96};
constexpr eng::Vec2 kFlower{36, 36};
constexpr eng::Vec2 kBadge{36, 36};
constexpr eng::Vec2 kArrow{44, 60};
// Shared by the bar, the info panel that takes its place and the prompt's copy of the bar's frame,
// so the three stay level.
constexpr float kBarBottom = 8;
// The use panel: the name and description where the bar was, the instruction at the top.
constexpr eng::Vec2 kInfoSize{480, 100};
constexpr eng::Vec2 kUseSize{660, 104};
constexpr eng::Color kInk = eng::Color::Hex(0x2b1631);

// Ties a text to a localization term by adding a LocalizedLabel to its object. It returns the same
// text, so a call can wrap the Label call that made it.
eng::Text* Term(eng::Text* text, const char* term) {
  text->gameObject().AddComponent<LocalizedLabel>()->term = term;
  return text;
}

// A plate with a centred icon at 60% of the button's size: a 44 x 60 arrow button gets an icon of
// 26.4 x 36. The caption is empty because the icon says it.
eng::Button* IconButton(eng::Scene& scene, eng::Transform& parent, const char* name, const char* plate,
                        const char* icon, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
  eng::Button* button = MakeButton(scene, parent, name, plate, "", anchor, at, size);
  Picture(scene, button->transform(), "icon", icon, {0.5f, 0.5f}, {0, 0}, size * 0.6f);
  return button;
}

eng::Button* PictureButton(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite,
                           eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
  return MakeButton(scene, parent, name, sprite, "", anchor, at, size);
}

// Builds one slot button and fills its LevelBooster from the table row. The button is created at
// slot 0's centre whatever its type, so the buttons lie on top of each other until LevelBoosters
// places them.
LevelBooster* BuildButton(eng::Scene& scene, eng::Transform& slots, const BoosterLook& look) {
  const std::string name = std::string("Booster") + look.sprite;
  eng::GameObject* root = scene.CreateObject(name, &slots);
  eng::RectTransform::Of(*root).SetFixed({0.5f, 0.5f}, {0, 0}, kButton);
  eng::Transform& t = root->transform();
  auto* button = root->AddComponent<eng::Button>();
  auto* booster = root->AddComponent<LevelBooster>();
  booster->Booster = look.type;
  booster->BoosterSprite = look.sprite;
  booster->sprite = look.sprite;
  booster->info = look.info;
  booster->useinfo = std::string(look.info) + "_use";
  // The prices are read once, while the button is built; a button that already exists keeps the
  // ones it was given.
  const BoosterPrice& price = PriceOf(look.type);
  booster->Price = price.one;
  booster->Price2X = price.two;
  booster->Price5X = price.five;
  // The offsets point outwards from the corners, so the flowers hang over the button's edge by 10
  // units sideways and 8 up or down.
  booster->Flower1 = &Picture(scene, t, "Flower1", "map_marigold", {0, 0}, {-10, -8}, kFlower)->gameObject();
  booster->Flower2 = &Picture(scene, t, "Flower2", "map_marigold", {1, 0}, {10, -8}, kFlower)->gameObject();
  booster->FlowerTop = &Picture(scene, t, "FlowerTop", "map_marigold", {0, 1}, {-10, 8}, kFlower)->gameObject();
  booster->itemSprite = Picture(scene, t, "ItemSprite", look.sprite, {0.5f, 0.5f}, {0, 0}, kIcon, true);
  eng::Image* badge = Picture(scene, t, "Count", "badge_count", {1, 1}, {6, 6}, kBadge);
  booster->labelQtde =
      Label(scene, badge->transform(), "labelQtde", {0.5f, 0.5f}, {0, 0}, kBadge, 22, kTitleFont, eng::Color::White());
  eng::Button* plus = PictureButton(scene, t, "Plus", "badge_plus", {1, 0}, {6, -6}, kBadge);
  // Kept as the object, not the button, so the whole badge can be switched on and off.
  booster->labelPlus = &plus->gameObject();
  // A click on the button and a click on its plus badge go to different methods. The captured
  // pointer stays good as long as the buttons do: the component sits on the button's own object,
  // and the badge is a child of it.
  button->onClick.AddPersistentListener([booster] { booster->ClickBooster(); }, "LevelBooster.ClickBooster");
  plus->onClick.AddPersistentListener([booster] { booster->ShowInfo(); }, "LevelBooster.ShowInfo");
  return booster;
}

// Builds the two halves of the use panel straight on the HUD, not inside the bar, so they keep
// their full size while the bar is scaled down and can show when the bar is away.
void BuildUsePanel(eng::Scene& scene, eng::Transform& hud, LevelBoosters& bar) {
  eng::Image* info =
      Sliced(scene, hud, "BoosterInfo", "panel", {1, 0}, {-kBoosterBarMargin, kBarBottom}, kInfoSize, true);
  eng::Transform& i = info->transform();
  bar.BoosterInfo = &i;
  bar.BoosterSprite = Picture(scene, i, "BoosterSprite", "q_mark_mini", {0, 0.5f}, {16, 0}, {64, 64});
  bar.BoosterNameText = Label(scene, i, "BoosterNameText", {0, 1}, {96, -10}, {360, 36}, 30, kTitleFont, kGold,
                              eng::TextAnchor::MiddleLeft);
  bar.BoosterInfoText = Label(scene, i, "BoosterInfoText", {0, 0}, {96, 10}, {366, 46}, 16, kBodyFont, kPaper,
                              eng::TextAnchor::UpperLeft);
  // Long descriptions shrink from size 16 down to 11 to fit the 366 x 46 box.
  bar.BoosterInfoText->SetAutoSize(true);
  bar.BoosterInfoText->SetAutoSizeMin(11);
  bar.BoosterInfoText->SetAutoSizeMax(16);

  eng::Image* use = Sliced(scene, hud, "BoosterUseInfo", "panel_light", {0.5f, 1}, {0, -8}, kUseSize, true);
  eng::Transform& u = use->transform();
  bar.BoosterUseInfo = &u;
  // The use button comes first: the sword, which has none, hides it.
  eng::Button* btUse = MakeButton(scene, u, "btUse", "button_green", "use", {1, 0.5f}, {-74, 0}, {150, 56});
  // The caption made by MakeButton is the button's child text; it is looked up here to give it its
  // term.
  Term(btUse->gameObject().GetComponentInChildren<eng::Text>(), "use");
  btUse->onClick.AddPersistentListener([&bar] { bar.UseBooster(); }, "LevelBoosters.UseBooster");
  // The text ends 428 units from the left. The use button begins at 660 - 74 - 150 = 436, so a
  // wider text would run under it.
  bar.BoosterUseInfoText = Label(scene, u, "BoosterUseInfoText", {0, 0.5f}, {28, 0}, {400, 80}, 19, kBodyFont, kInk,
                                 eng::TextAnchor::MiddleLeft);
  eng::Button* close =
      IconButton(scene, u, "btClose", "button_round_red", "icon_close_plain", {1, 0.5f}, {-18, 0}, {44, 44});
  close->onClick.AddPersistentListener([&bar] { bar.Close(); }, "LevelBoosters.Close");
}

// The prompt over the HUD: its shade, the text in a bubble over the bar, and
// a frame laid over the bar's slots for the arrow and the lifted button.
formTryBooster* BuildTryPrompt(eng::Scene& scene, eng::Transform& hud) {
  // The prompt covers the whole canvas. Its frame repeats the bar's anchor, margin, size and
  // scale, so a position taken from the bar's slots means the same place here; change one and the
  // other must follow.
  eng::GameObject* object = scene.CreateObject("formTryBooster", &hud);
  eng::RectTransform::Of(*object).SetStretch();
  object->AddComponent<eng::Image>()->SetColor(kShade);
  object->AddComponent<eng::CanvasGroup>();
  auto* prompt = object->AddComponent<formTryBooster>();
  eng::Transform& p = object->transform();
  // The bar's upper edge on the canvas, with its scale applied: 8 + 130 * 0.75 = 105.5. The bubble
  // then sits 96 above it, at 201.5.
  const float barTop = kBarBottom + kBoosterBarSize.y * kBoosterBarScale;
  eng::Image* bubble = Sliced(scene, p, "bubble", "bubble", {1, 0}, {-kBoosterBarMargin, barTop + 96}, {440, 110});
  prompt->label = Label(scene, bubble->transform(), "label", {0.5f, 0.5f}, {0, 0}, {390, 84}, 19, kBodyFont, kInk);
  eng::GameObject* frame = Node(scene, p, "BarFrame", {1, 0}, {-kBoosterBarMargin, kBarBottom}, kBoosterBarSize);
  frame->transform().SetLocalScale({kBoosterBarScale, kBoosterBarScale, 1});
  eng::GameObject* slots = Node(scene, frame->transform(), "Slots", {0, 0}, kSlotsAt, {0, 0});
  // Starts 120 units above slot 0's centre, in the bar's units, which is 90 on the canvas. The
  // picture is a child with its own offset and turn, so the arrow can be moved without disturbing
  // either.
  eng::GameObject* arrow = Node(scene, slots->transform(), "ArrowBooster", {0.5f, 0.5f}, {0, 120}, {0, 0});
  eng::Image* help = Picture(scene, arrow->transform(), "ArrowHelp", "arrow_help", {0.5f, 0.5f}, {-40, 0}, {100, 70});
  help->transform().SetLocalEulerAngles({0, 0, -45});
  prompt->ArrowBooster = &arrow->transform();
  prompt->ArrowHelp = &help->transform();
  prompt->Button = &Node(scene, p, "Lifted", {0.5f, 0.5f}, {0, 0}, {0, 0})->transform();
  object->SetActive(false);
  return prompt;
}

// Builds one purchase offer of the shop. The button, its icon and its price text come back through
// the reference parameters, and the return value is the coin's transform.
eng::Transform* Offer(eng::Scene& scene, eng::Transform& box, const char* name, const char* count, float x,
                      eng::Button*& button, eng::Image*& icon, eng::Text*& price) {
  button = MakeButton(scene, box, name, "panel_light", "", {0.5f, 0}, {x, 88}, {160, 168});
  button->GetComponent<eng::Image>()->SetType(eng::Image::Type::Sliced);
  eng::Transform& b = button->transform();
  icon = Picture(scene, b, "BoosterSprite", "q_mark_mini", {0.5f, 1}, {0, -12}, {72, 72});
  Label(scene, b, "count", {0.5f, 1}, {0, -86}, {140, 30}, 26, kTitleFont, kInk)->SetText(count);
  eng::Image* coin = Picture(scene, b, "SpriteCoin", "coin", {0.5f, 0}, {-44, 14}, {34, 34});
  // The price and the "not enough" note are children of the coin, so they follow when the coin is
  // moved or scaled.
  price = Label(scene, coin->transform(), "price", {0, 0.5f}, {40, 0}, {90, 34}, 26, kTitleFont, kInk,
                eng::TextAnchor::MiddleLeft);
  eng::Image* note = Sliced(scene, coin->transform(), "NotEnoughCoins", "bubble", {0.5f, 0.5f}, {44, 0}, {150, 44});
  Term(Label(scene, note->transform(), "label", {0.5f, 0.5f}, {0, 0}, {136, 36}, 15, kBodyFont, kInk), "notenoughgold");
  // Scaled to nothing but left active, so the note stays unseen until its scale is raised.
  note->transform().SetLocalScale({0, 0, 1});
  return &coin->transform();
}

// Builds the shop around a BuyBooster component and leaves it closed. `ads` is passed on as given
// and not looked at here.
BuyBooster* BuildShop(eng::Scene& scene, eng::Transform& dialogs, RewardedAds* ads) {
  eng::Transform* box = nullptr;
  eng::GameObject* object = DialogFrame(scene, dialogs, "BuyBooster", {600, 430}, box);
  auto* shop = object->AddComponent<BuyBooster>();
  shop->Ads = ads;
  shop->BoosterTitle = Label(scene, *box, "BoosterTitle", {0.5f, 1}, {0, -14}, {500, 50}, 40, kTitleFont, kGold);
  shop->BoosterInfo = Label(scene, *box, "BoosterInfo", {0.5f, 1}, {0, -66}, {540, 60}, 18, kBodyFont);
  // Offer writes through plain pointer references, while the shop's fields are wrapped references,
  // so the results pass through these locals first.
  eng::Button* buy1 = nullptr;
  eng::Button* buy2 = nullptr;
  eng::Button* buy5 = nullptr;
  eng::Image* icon1 = nullptr;
  eng::Image* icon2 = nullptr;
  eng::Image* icon5 = nullptr;
  eng::Text* price1 = nullptr;
  eng::Text* price2 = nullptr;
  eng::Text* price5 = nullptr;
  shop->SpriteCoin1 = Offer(scene, *box, "btBuy1", "x1", -180, buy1, icon1, price1);
  shop->SpriteCoin2 = Offer(scene, *box, "btBuy2", "x2", 0, buy2, icon2, price2);
  shop->SpriteCoin5 = Offer(scene, *box, "btBuy5", "x5", 180, buy5, icon5, price5);
  shop->BtBuy1 = buy1;
  shop->BtBuy2 = buy2;
  shop->BtBuy5 = buy5;
  shop->BoosterSprite1 = icon1;
  shop->BoosterSprite2 = icon2;
  shop->BoosterSprite5 = icon5;
  shop->BoosterPrice1 = price1;
  shop->BoosterPrice2 = price2;
  shop->BoosterPrice5 = price5;
  buy1->onClick.AddPersistentListener([shop] { shop->Buy1(); }, "BuyBooster.Buy1");
  buy2->onClick.AddPersistentListener([shop] { shop->Buy2(); }, "BuyBooster.Buy2");
  buy5->onClick.AddPersistentListener([shop] { shop->Buy5(); }, "BuyBooster.Buy5");

  // Has the same place and size as btBuy1, so the free offer and the paid single one must not be
  // active together: one would cover the other.
  eng::Button* free = MakeButton(scene, *box, "btBuy1Free", "button_green", "", {0.5f, 0}, {-180, 88}, {160, 168});
  free->GetComponent<eng::Image>()->SetType(eng::Image::Type::Sliced);
  shop->BoosterSprite1Free =
      Picture(scene, free->transform(), "BoosterSprite", "q_mark_mini", {0.5f, 1}, {0, -12}, {72, 72});
  Picture(scene, free->transform(), "video", "icon_video_plain", {0.5f, 1}, {0, -84}, {34, 34});
  Term(Label(scene, free->transform(), "label", {0.5f, 0}, {0, 10}, {150, 46}, 16, kBodyFont, eng::Color::White()),
       "freevideo");
  shop->BtBuy1Free = free;
  free->onClick.AddPersistentListener([shop] { shop->Buy1Free(); }, "BuyBooster.Buy1Free");

  eng::Button* use = MakeButton(scene, *box, "btUse", "button_orange", "use", {0.5f, 0}, {0, 18}, {200, 56});
  Term(use->gameObject().GetComponentInChildren<eng::Text>(), "use");
  shop->BtUse = use;
  use->onClick.AddPersistentListener([shop] { shop->Use(); }, "BuyBooster.Use");
  eng::Button* close =
      IconButton(scene, *box, "btClose", "button_round_red", "icon_close_plain", {1, 1}, {18, 18}, {52, 52});
  close->onClick.AddPersistentListener([shop] { shop->Close(); }, "BuyBooster.Close");
  // Escape acts as a click on the close button, so both ways out run BuyBooster::Close.
  shop->EscapeButton = close;
  object->SetActive(false);
  return shop;
}

// Builds the dialog that presents a new booster. The picture, name and description hold
// placeholders or nothing until the dialog is given a booster; only the title and the button have
// fixed terms.
formNewBooster* BuildNewBoosterDialog(eng::Scene& scene, eng::Transform& dialogs) {
  eng::Transform* box = nullptr;
  eng::GameObject* object = DialogFrame(scene, dialogs, "formNewBooster", {460, 450}, box);
  auto* dialog = object->AddComponent<formNewBooster>();
  Term(Label(scene, *box, "labelTitle", {0.5f, 1}, {0, -14}, {420, 50}, 40), "newbooster");
  // The card's 96 x 132 enlarged by 1.3 gives 124.8 x 171.6. From 70 below the top it reaches
  // 241.6, just clear of the name at 250.
  dialog->Booster = Picture(scene, *box, "Booster", "card_joker", {0.5f, 1}, {0, -70}, {96 * 1.3f, 132 * 1.3f});
  dialog->labelBooster = Label(scene, *box, "labelBooster", {0.5f, 1}, {0, -250}, {420, 40}, 32, kTitleFont, kGold);
  dialog->labelBoosterDescription =
      Label(scene, *box, "labelBoosterDescription", {0.5f, 1}, {0, -292}, {400, 66}, 18, kBodyFont);
  eng::Button* ok = MakeButton(scene, *box, "btOk", "button_green", "continue", {0.5f, 0}, {0, 22}, {220, 56});
  Term(ok->gameObject().GetComponentInChildren<eng::Text>(), "continue");
  ok->onClick.AddPersistentListener([dialog] { dialog->Close(); }, "formNewBooster.Close");
  // There is one button, so Return and Escape both act as it.
  dialog->OkButton = ok;
  dialog->EscapeButton = ok;
  object->SetActive(false);
  return dialog;
}

}  // namespace

// Builds the bar and the parts that hang on it, and returns the bar's component. `level` must
// already hold its HUD panels, and `player` must outlive the bar, which keeps a pointer to it.
LevelBoosters* BuildBoosterBar(eng::Scene& scene, eng::Transform& hud, eng::Transform& dialogs, Level& level,
                               TablePlayerData& player, RewardedAds* ads) {
  eng::Image* barImage =
      Sliced(scene, hud, "BoostersDialog", "panel", {1, 0}, {-kBoosterBarMargin, kBarBottom}, kBoosterBarSize, true);
  eng::Transform& b = barImage->transform();
  // Scales everything inside the bar: its 482 x 130 units are drawn as 361.5 x 97.5.
  b.SetLocalScale({kBoosterBarScale, kBoosterBarScale, 1});
  auto* bar = barImage->gameObject().AddComponent<LevelBoosters>();
  bar->BoostersDialog = &b;
  bar->Player = &player;
  // These pointers are copied now, so a panel assigned to Level later would not reach the bar.
  bar->UpLeft = level.hud_upleft;
  bar->UpCenter = level.hud_up;
  bar->UpRight = level.hud_upright;
  bar->DownLeft = level.hud_lowerleft;
  bar->DownCerter = level.hud_lower;
  eng::Button* left =
      IconButton(scene, b, "btLeft", "button_round_orange", "icon_arrow_left", {0, 0.5f}, {8, -6}, kArrow);
  eng::Button* right =
      IconButton(scene, b, "btRight", "button_round_orange", "icon_arrow_right", {1, 0.5f}, {-8, -6}, kArrow);
  left->onClick.AddPersistentListener([bar] { bar->Left(); }, "LevelBoosters.Left");
  right->onClick.AddPersistentListener([bar] { bar->Right(); }, "LevelBoosters.Right");
  // A node without size at slot 0's centre, so the buttons' positions are simply offsets from that
  // slot.
  eng::GameObject* slots = Node(scene, b, "Slots", {0, 0}, kSlotsAt, {0, 0});
  for (const BoosterLook& look : kLooks) bar->Boosters.emplace_back(BuildButton(scene, slots->transform(), look));
  // 16 units larger than a button, so 8 show on each side. It stays hidden until a button has the
  // focus.
  eng::Image* ring = Sliced(scene, slots->transform(), "BoosterFocus", "panel_light", {0.5f, 0.5f}, {0, 0},
                            kButton + eng::Vec2{16, 16});
  bar->FocusRing = &ring->gameObject();
  ring->gameObject().SetActive(false);

  BuildUsePanel(scene, hud, *bar);
  bar->Shop = BuildShop(scene, dialogs, ads);
  bar->NewBooster = BuildNewBoosterDialog(scene, dialogs);
  // Comes last so that the prompt's shade lies over the bar and the use panel on the same canvas.
  bar->TryBooster = BuildTryPrompt(scene, hud);
  return bar;
}

namespace {

// Lists the buttons' type names separated by commas, without spaces; no buttons give an empty
// string. The pointers must not be null.
std::string Joined(const std::vector<LevelBooster*>& buttons) {
  std::string out;
  for (const LevelBooster* b : buttons) {
    if (!out.empty()) out += ',';
    out += BoosterTypeName(b->Booster);
  }
  return out;
}

// Gives a script the button only when it and its parents are active. A missing or hidden button
// gives null, so a script can't click an offer the player doesn't see.
eng::GameObject* Shown(eng::Button* button) {
  return button && button->gameObject().activeInHierarchy() ? &button->gameObject() : nullptr;
}

}  // namespace

void RegisterBoosterProbes(eng::ScriptRunner& runner) {
  eng::ProbeRegistry& probes = runner.probes();
  // Turns a reader of one booster into a probe that lists its value for every type. `read` is
  // captured by value because the probe lives on after this function returns.
  auto joined = [](auto read) {
    return [read]() -> std::string {
      const CardBoard* board = CardBoard::instance;
      // With no board the answer is an empty string, which a script can tell apart from a row of
      // zeros.
      if (!board) return "";
      std::string out;
      // Walks the enum from 0 to Cannon, so a number's place in the list is its type's enum value,
      // not its slot on the bar. A type added after Cannon would need this bound moved.
      for (int i = 0; i <= static_cast<int>(BoosterType::Cannon); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(read(*board->seams().player, static_cast<BoosterType>(i)));
      }
      return out;
    };
  };
  probes.Register("boosters", joined([](const TablePlayer& p, BoosterType t) { return p.BoosterCount(t); }));
  probes.Register("boosters.unlocked",
                  joined([](const TablePlayer& p, BoosterType t) { return p.BoosterUnlocked(t) ? 1 : 0; }));
  // Empty both when there is no bar and when no booster is active.
  probes.Register("booster.active", [] {
    const LevelBoosters* bar = LevelBoosters::instance;
    return bar && bar->ActiveBooster ? std::string(BoosterTypeName(bar->ActiveBooster->Booster)) : std::string();
  });
  probes.Register("bar.slots",
                  [] { return LevelBoosters::instance ? Joined(LevelBoosters::instance->Visible()) : ""; });

  eng::SelectorResolver& selectors = runner.selectors();
  // "use" is handled before the booster names. Otherwise the name picks a type, the type picks a
  // button, and the bar is turned until that button shows. Resolving a selector therefore can move
  // the bar, unlike reading a probe.
  selectors.AddPrefix("booster:", [](std::string_view name) -> eng::GameObject* {
    LevelBoosters* bar = LevelBoosters::instance;
    if (!bar) return nullptr;
    if (name == "use") {
      // Finds the button by the object name BuildUsePanel gave it. It counts only while active,
      // since a booster may hide it.
      eng::Transform* use = bar->BoosterUseInfo ? bar->BoosterUseInfo->Find("btUse") : nullptr;
      return use && use->gameObject().activeInHierarchy() ? &use->gameObject() : nullptr;
    }
    const std::optional<BoosterType> type = BoosterTypeFromName(name);
    LevelBooster* button = type ? bar->Find(*type) : nullptr;
    if (!button) return nullptr;
    // As the right arrow would, until the button shows; then it is clicked where the bar comes to rest.
    for (size_t turns = 0; turns < bar->Boosters.size(); ++turns) {
      const std::vector<LevelBooster*> shown = bar->Visible();
      if (std::find(shown.begin(), shown.end(), button) != shown.end()) break;
      bar->Right();
    }
    // Finishes the slide of every button, not just the wanted one, so the bar as a whole is at
    // rest.
    for (const eng::Ref<LevelBooster>& b : bar->Boosters)
      if (b) bar->engine().tweens().Complete(eng::TweenKey(b->transform()));
    return &button->gameObject();
  });
  // An unknown word after "shop:" gives null, as do a missing bar, a missing shop and a hidden
  // button.
  selectors.AddPrefix("shop:", [](std::string_view which) -> eng::GameObject* {
    const LevelBoosters* bar = LevelBoosters::instance;
    const BuyBooster* shop = bar ? bar->Shop.get() : nullptr;
    if (!shop) return nullptr;
    if (which == "1") return Shown(shop->BtBuy1.get());
    if (which == "2") return Shown(shop->BtBuy2.get());
    if (which == "5") return Shown(shop->BtBuy5.get());
    if (which == "free") return Shown(shop->BtBuy1Free.get());
    return nullptr;
  });
}

}  // namespace game
