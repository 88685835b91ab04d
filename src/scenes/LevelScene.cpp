/*
 * Builds the playable level scene and registers the prefabs it spawns and the probes and selectors
 * that scripts use to watch and steer it. The scene builder creates the piles, the board and the
 * level first, then the HUD, which needs both, and only then connects level and board through
 * copies of the service seams. The table layout and the pool entries come last, because they read
 * what the earlier steps left behind. The probes hold no scene objects: they look up the current
 * instances at each call, so they answer with an empty text or null when no level is loaded.
 */
#include "scenes/LevelScene.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/SaveCodec.h"
#include "core/SaveProbes.h"
#include "core/SaveStore.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics2D.h"
#include "engine/core/Pool.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/data/AtomicFile.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/BoardTask.h"
#include "play/BoardTasks.h"
#include "play/CoinBonus.h"
#include "play/Level.h"
#include "play/LevelKeyboard.h"
#include "play/ScoreBonusText.h"
#include "play/ScoreCombo.h"
#include "play/formHelp.h"
#include "play/formLevelFailed.h"
#include "scenes/EffectPrefabs.h"
#include "scenes/LevelBoosterBar.h"
#include "scenes/LevelHud.h"
#include "scenes/LevelTaskBoard.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Services.h"
#include "scenes/Widgets.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/PlayableCards.h"
#include "table/TableLayout.h"
#include "table/TablePlayer.h"
#include "table/effects/Cannon.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/LoadingScreen.h"

namespace game {
namespace {

constexpr eng::Vec2 kCardSize{96, 132};
// The playable mark and the keyboard focus ring sit just outside the card's edge.
constexpr eng::Vec2 kPlayableMarkSize{108, 144};
constexpr eng::Vec2 kFocusRingSize{116, 152};
// Over every card: the focused card is never covered, and the stock's top card lies nearest.
constexpr int kFocusRingOrder = 50;
// Copies the pool is asked to make ahead of play: 60 cards, 8 score texts and 15 coins. The
// numbers go into the pool entries at the end of BuildLevelScene.
constexpr int kPoolPreload = 60;
constexpr int kTextsPreload = 8;
constexpr int kCoinsPreload = 15;
constexpr eng::Vec2 kCoinSize{40, 40};
constexpr float kBonusFontSize = 40;
constexpr eng::Vec3 kStockAt{-480, -300, 0};
constexpr eng::Vec3 kWasteAt{-300, -300, 0};
constexpr eng::Vec3 kWaste2At{-180, -300, 0};
constexpr eng::Vec3 kPowerUpsAt{200, -300, 0};
constexpr const char* kSoundGroup = "level";
constexpr const char* kDefaultBack = "backcard01";

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid. A new table sound has to be added here to belong to the level's audio
// group.
const std::vector<std::string>& TableSounds() {
  static const std::vector<std::string> sounds{
      "sfx_flycards", "flip+place", "card_flip", "match1", "sfx_miss", "sfx_wrongcard", "sfx_book_completed",
      "card_flip_bonus", "sfx-pop", "sfx-coins", "1Star", "2Star", "3Star", "sfx_menu_out", "sfx_show",
      // Boosters: found, bought, unlocked.
      "sfx_new_booster", "sfx_use_coin", "sfx_book_item",
      // Obstacles, special cards and their effects.
      "sfx-rock", "rockbreak1", "sfx_water", "sfx_vine", "sfx_rootunlock", "sfx_lockshow", "sfx_locked", "sfx-unlock",
      "sfx_fire", "sfx_killfire", "sfx-bomb-explode", "sfx_rocket", "sfx_rocket_explode", "sfx_cardburn", "sfx_sword",
      "sfx-cannon", "sfx-burn", "sfx_wildcard",
      // Objectives and the result dialogs.
      "Objective Completed Jingle", "Level Completed Jingle", "Level Failed Jingle"};
  return sounds;
}

// The faces the atlas builder draws for a deck: 52 plain cards and the marked court cards.
std::vector<std::string> DeckPictures() {
  // Each suit gives 13 plain names, 2 ending in _DE and 6 ending in _FR or _NL, so 21 per suit and
  // 84 in all. Clubs, for example, yield "A_C", "J_C_DE" and "K_C_NL".
  std::vector<std::string> names;
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (const char* suit : {"_C", "_D", "_H", "_S"}) {
    for (const char* rank : ranks) names.push_back(std::string(rank) + suit);
    for (const char* court : {"J", "Q"}) names.push_back(std::string(court) + suit + "_DE");
    for (const char* mark : {"_FR", "_NL"})
      for (const char* court : {"J", "Q", "K"}) names.push_back(std::string(court) + suit + mark);
  }
  return names;
}

// These are table pictures rather than HUD ones: the lock, obstacles, card backs, the plain face
// and one face per special card type. They fill the board's shared atlas, next to the two deck
// atlases.
std::vector<std::string> HudPictures() {
  std::vector<std::string> names{"lock", "rock_1",     "rock_2",     "water",      "root",
                                 "ice",  "backcard01", "backcard02", "backcard03", "plaincard"};
  // Type 0 is skipped and Cannon is included as the upper end. A card type numbered after Cannon
  // would be left out of the atlas until this bound is moved.
  for (int kind = 1; kind <= static_cast<int>(CardType::Cannon); ++kind)
    names.push_back(CardTypeFaceName(static_cast<CardType>(kind)));
  return names;
}

eng::GameObject* Child(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec3 at = {}) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  g->transform().SetLocalPosition(at);
  return g;
}

// Draws in the world, not on a canvas, and sets the size explicitly, so callers state how large a
// picture is instead of relying on the sprite file.
eng::SpriteRenderer* Picture(eng::GameObject* g, const std::string& sprite, eng::Vec2 size) {
  auto* r = g->AddComponent<eng::SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSize(size);
  return r;
}

eng::GameObject* Label(eng::Scene& scene, eng::Transform* parent, const char* name) {
  eng::GameObject* g = scene.CreateObject(name, parent);
  g->AddComponent<CardLabel>();
  return g;
}

std::string Number(int value) { return std::to_string(value); }

// What a simple player clicks next: the first uncovered face-up table card
// that fits a waste top, else the top of the stock.
eng::GameObject* PlayableMove(CardBoard& b) {
  // The table is searched in its stored order and the first fit wins, so the choice is repeatable.
  // With no fit and an empty stock the result is null, which tells a script that no simple move is
  // left.
  for (Card* c : b.Mesa)
    if (PlayableCards::Fits(b, *c)) return &c->gameObject();
  return b.Deck.empty() ? nullptr : &b.Deck.back()->gameObject();
}

// The save file as it is on disk, read afresh ("" without a root or a file).
std::optional<SaveData> SavedRecord() {
  // A missing root, an unreadable file and a failed decode all end in nullopt, so a caller can't
  // tell them apart. Decoding goes into a fresh record, which is dropped on failure, so a
  // half-filled one never reaches a probe.
  if (!Main::main) return std::nullopt;
  std::string textOnDisk;
  if (!eng::ReadFile(std::filesystem::path(Main::main->SaveFolder) / SaveStore::kFileName, &textOnDisk, nullptr))
    return std::nullopt;
  SaveData data;
  if (!SaveCodec::DecodeOver(textOnDisk, data, nullptr)) return std::nullopt;
  return data;
}

// "saved.unlocked", "saved.gold" and "saved.level.N.completed" / ".stars": the
// active profile in the file on disk.
void RegisterSavedProbes(eng::ProbeRegistry& probes) {
  // `read` turns a field getter into a probe. The file is read and decoded again on every call, so
  // the answer shows what was actually written and not the state in memory. No readable save or no
  // active profile gives an empty text.
  auto read = [](auto field) {
    return [field]() -> std::string {
      std::optional<SaveData> data = SavedRecord();
      const Player* p = data ? data->ActivePlayer() : nullptr;
      return p ? field(p->SaveData) : std::string();
    };
  };
  probes.Register("saved.unlocked", read([](const PlayerSaveData& p) { return Number(p.UnlockedLevel); }));
  probes.Register("saved.gold", read([](const PlayerSaveData& p) { return Number(p.Gold); }));
  // Three probes per level number. `n` is captured by value because the probes are called long
  // after this loop has ended.
  for (int n = 1; n <= SaveProbes::kLevels; ++n) {
    const std::string prefix = "saved.level." + std::to_string(n);
    probes.Register(prefix + ".completed", read([n](const PlayerSaveData& p) {
                      const LevelProgress* l = p.FindLevel(n);
                      return eng::ProbeRegistry::Text(l && l->Completed);
                    }));
    probes.Register(prefix + ".stars", read([n](const PlayerSaveData& p) {
                      const LevelProgress* l = p.FindLevel(n);
                      return Number(l ? l->Stars : 0);
                    }));
    // A level without a record counts as locked, just as it counts as not completed with 0 stars
    // above. An empty text therefore means there is no save to read, never that the level is
    // missing from it.
    probes.Register(prefix + ".locked", read([n](const PlayerSaveData& p) {
                      const LevelProgress* l = p.FindLevel(n);
                      return eng::ProbeRegistry::Text(!l || l->Locked);
                    }));
  }
}

}  // namespace

// Builds one card: the root carries the tag, the collider and the Card component, and Base carries
// the two faces. Obstacles, fire, smoke and marks hang from the root beside Base, so turning Base
// flips the faces without turning them.
eng::GameObject* BuildCard(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject("Card", parent);
  root->SetTag(Card::kTag);
  auto* collider = root->AddComponent<eng::BoxCollider2D>();
  // The clickable area is the card face, 96 by 132. The playable mark is drawn at 108 by 144 but
  // adds nothing to it.
  collider->size = kCardSize;
  eng::Transform& t = root->transform();

  eng::GameObject* base = Child(scene, t, "Base");
  eng::GameObject* front = Child(scene, base->transform(), "front");
  eng::GameObject* back = Child(scene, base->transform(), "back");
  // The back faces the opposite way to the front under the same parent, so half a turn of Base
  // swaps which one points at the viewer.
  back->transform().SetLocalEulerAngles({0, 180, 0});
  // The z steps stack the overlays in front of the faces: marks at -0.5, the obstacle at -1 and
  // its front layer at -2. An obstacle thus lies over the selection marks.
  eng::GameObject* obstacle = Child(scene, t, "Obstacle", {0, 0, -1});
  eng::GameObject* obstacleFront = Child(scene, t, "ObstacleFront", {0, 0, -2});
  eng::GameObject* fire = BuildCardFire(scene, t);
  eng::GameObject* smoke = BuildCardSmoke(scene, t);
  eng::GameObject* selection = Child(scene, t, "Selection", {0, 0, -0.5f});
  eng::GameObject* red = Child(scene, t, "RedSelection", {0, 0, -0.5f});
  eng::GameObject* playable = Child(scene, t, "PlayableMark", {0, 0, -0.5f});

  auto* card = root->AddComponent<Card>();
  card->Base = base;
  card->frontSprite = Picture(front, "", kCardSize);
  card->backSprite = Picture(back, kDefaultBack, kCardSize);
  card->ObstacleSprite = Picture(obstacle, "", kCardSize);
  card->ObstacleSpriteFrontLayer = Picture(obstacleFront, "", kCardSize);
  Picture(selection, "card_selection", kCardSize);
  Picture(red, "card_selection_red", kCardSize);
  Picture(playable, "card_playable", kPlayableMarkSize);
  card->FireAnimation = fire;
  card->Smoke = smoke;
  card->Selection = selection;
  card->RedSelection = red;
  card->PlayableMark = playable;
  card->Collider = collider;
  // Each overlay starts switched off, so a new card shows only its faces until something turns an
  // overlay on.
  for (eng::GameObject* hidden : {obstacle, obstacleFront, fire, smoke, selection, red, playable})
    hidden->SetActive(false);
  return root;
}

// Ties prefab names to the functions that build them. The pool entries in BuildLevelScene refer to
// the same names, so this registration has to come before the pool spawns anything.
void RegisterLevelPrefabs(eng::PrefabRegistry& prefabs) {
  RegisterEffectPrefabs(prefabs);
  RegisterTaskBoardPrefabs(prefabs);
  prefabs.Register(CardBoard::kCardPrefab, BuildCard);
  // The two card label prefabs are built alike and differ only in the name of the object.
  prefabs.Register("Prefabs/CardBoard/CardlabelZ",
                   [](eng::Scene& scene, eng::Transform* parent) { return Label(scene, parent, "CardlabelZ"); });
  prefabs.Register("Prefabs/CardBoard/CardlabelFixed",
                   [](eng::Scene& scene, eng::Transform* parent) { return Label(scene, parent, "CardlabelFixed"); });
  prefabs.Register(ScoreBonusText::kPrefab, [](eng::Scene& scene, eng::Transform* parent) {
    eng::GameObject* g = scene.CreateObject("ScoreBonusText", parent);
    auto* text = g->AddComponent<eng::WorldText>();
    text->SetFont(style::kDisplayFont);
    text->SetFontSize(kBonusFontSize);
    text->SetColor(style::kScoreText);
    // The UI sorting layer keeps the text apart from the cards' own drawing order; the flying coin
    // below uses the same layer.
    text->sortingLayer = eng::SortingLayers::kUI;
    g->AddComponent<ScoreBonusText>()->text = text;
    return g;
  });
  prefabs.Register(CoinBonus::kPrefab, [](eng::Scene& scene, eng::Transform* parent) {
    eng::GameObject* g = scene.CreateObject("CoinBonus", parent);
    Picture(g, "coin", kCoinSize)->sortingLayer = eng::SortingLayers::kUI;
    g->AddComponent<CoinBonus>();
    return g;
  });
}

void BuildLevelScene(eng::Scene& scene, Services& services) {
  eng::Engine& engine = scene.engine();
  // Started straight into a level from the command line: the scene makes the root.
  if (!Main::main && services.levelMakesRoot) scene.CreateObject("Main")->AddComponent<Main>(services.root);
  engine.audio().AddGroup(kSoundGroup, TableSounds());

  widgets::SceneCamera(scene, style::kBaize);

  eng::GameObject* poolObject = scene.CreateObject("PoolLevel");
  auto* pool = poolObject->AddComponent<eng::SpawnPool>();
  pool->poolName = CardBoard::kPool;

  eng::GameObject* background = scene.CreateObject("Background");
  // Depth decides what covers what: the background lies far back at 100, the piles at 0 and the
  // cursors in front at -50.
  background->transform().SetLocalPosition({0, 0, 100});
  Picture(background, "bk1", {eng::Engine::kReferenceWidth, eng::Engine::kReferenceHeight});

  eng::GameObject* mesa = scene.CreateObject("Mesa");
  eng::GameObject* deck = scene.CreateObject("Deck");
  deck->transform().SetLocalPosition(kStockAt);
  eng::GameObject* waste = scene.CreateObject("DeckVirado");
  waste->transform().SetLocalPosition(kWasteAt);
  eng::GameObject* waste2 = scene.CreateObject("DeckVirado2");
  waste2->transform().SetLocalPosition(kWaste2At);
  eng::GameObject* powerUps = scene.CreateObject("DeckPowerUps");
  powerUps->transform().SetLocalPosition(kPowerUpsAt);
  // As a child of the second waste pile, the lock follows that pile when the layout moves the
  // bottom row.
  eng::GameObject* deck2Lock = Child(scene, waste2->transform(), "Deck2LockedSprite", {0, 0, -5});
  Picture(deck2Lock, "lock", kCardSize);

  eng::GameObject* cursors = scene.CreateObject("Cursors");
  cursors->transform().SetLocalPosition({0, 0, -50});
  eng::GameObject* key = Child(scene, cursors->transform(), "KeyCursor");
  Picture(key, "key", {64, 64});
  eng::GameObject* hammer = Child(scene, cursors->transform(), "HammerCursor");
  Picture(hammer, "hammer", {64, 64});
  eng::GameObject* sword = Child(scene, cursors->transform(), "SwordCursor");
  Picture(sword, "card_sword", {64, 64});
  // No tool is in hand at the start, so all three cursors are off; the board receives them below.
  for (eng::GameObject* cursor : {key, hammer, sword}) cursor->SetActive(false);

  eng::GameObject* boardObject = scene.CreateObject("CardBoard");
  auto* board = boardObject->AddComponent<CardBoard>();
  board->MesaObject = mesa;
  board->DeckObject = deck;
  board->DeckViradoObject = waste;
  board->DeckVirado2Object = waste2;
  board->DeckPowerUpsObject = powerUps;
  board->BackgroundObject = background;
  board->Deck2LockedSprite = deck2Lock;
  board->Key = key;
  board->Hammer = hammer;
  board->Sword = sword;
  // The cannon is built without a parent, so it stands on its own in the scene, and the board
  // keeps just its component.
  board->Cannon = BuildCannon(scene, nullptr)->GetComponent<Cannon>();
  // Both deck atlases receive the same face names, so a face name can be looked up in either one.
  board->SpriteAtlasDeck1.Add(DeckPictures());
  board->SpriteAtlasDeck2.Add(DeckPictures());
  board->SpriteAtlas.Add(HudPictures());

  eng::GameObject* levelObject = scene.CreateObject("Level");
  auto* level = levelObject->AddComponent<Level>();
  // A copy, so that the fields filled in below belong to this scene alone and services.play keeps
  // its own values. The table seams are copied further down for the same reason.
  LevelSeams play = services.play;
  play.analytics = services.root.analytics.get();
  // The HUD takes board and level by reference, so both must exist by now. It returns the task
  // board, which has to be in the seams before level->Connect receives them.
  play.tasks = BuildLevelHud(scene, *board, *level, services.table.hint, services.player, services.play.ads);
  level->Connect(play);
  TableSeams seams = services.table;
  // The level goes into the board's seams before the board is connected, which is why the board's
  // turn comes after the level's.
  seams.level = level;
  seams.saveFolder = services.root.saveFolder;
  seams.shareFolder = services.root.shareFolder;
  board->Connect(seams);

  eng::GameObject* focusRing = scene.CreateObject("FocusRing");
  // The sort order of 50 lifts the ring over the cards by itself, so its object needs no special
  // depth.
  Picture(focusRing, "card_focus", kFocusRingSize)->sortingOrder = kFocusRingOrder;
  focusRing->SetActive(false);
  engine.PreloadSprite("card_focus");  // hidden until a card has the keyboard focus; its page is read now
  auto* keyboard = levelObject->AddComponent<LevelKeyboard>();
  keyboard->Board = board;
  keyboard->FocusRing = focusRing;

  // The table fits between the HUD's top band and the bottom row (the stock
  // and its counter), whatever the view's aspect.
  auto* layout = boardObject->AddComponent<TableLayout>();
  layout->board = board;
  layout->background = background->GetComponent<eng::SpriteRenderer>();
  layout->backgroundSize = {eng::Engine::kReferenceWidth, eng::Engine::kReferenceHeight};
  layout->cardSize = kCardSize;
  // Distance from the view's centre to its lower edge. Adding a negative y turns a position
  // measured from the centre into a height above that edge.
  const float bottom = eng::Engine::kReferenceHeight / 2;
  layout->topBand = kHudTopBand;
  // The taller of two tops sets the band. The stock's top lies at bottom - 300 + 66 = bottom -
  // 234, the counter's at bottom - 220 + 23 = bottom - 197, so with these values the counter
  // decides by 37 units.
  layout->bottomBand =
      std::max(bottom + kStockAt.y + kCardSize.y / 2, bottom + kStockCounterAt.y + kStockCounterSize / 2);
  // The power-up row stays where it is: it grows to the right, towards the end-turn button.
  for (eng::GameObject* pile : {deck, waste, waste2}) layout->bottomRow.emplace_back(&pile->transform());
  // Read after BuildLevelHud has wired its parts into the level. Without a holder the layout
  // simply gets no stock counter to move.
  if (level->TotalCardsDeckHolder) layout->stockCounter = &eng::RectTransform::Of(*level->TotalCardsDeckHolder);
  // How far the row extends left of the stock's origin: the offset of position 1 with its sign
  // turned, plus half a card. An x of -10, for example, would give 10 + 48 = 58.
  layout->rowReach = -CardBoard::DeckCardPosition(1).x + kCardSize.x / 2;

  // Built after the pool is named, so Awake registers it.
  pool->AddEntry(CardBoard::kPoolEntry, CardBoard::kCardPrefab, kPoolPreload);
  pool->AddEntry(ScoreBonusText::kPoolEntry, ScoreBonusText::kPrefab, kTextsPreload);
  pool->AddEntry(CoinBonus::kPoolEntry, CoinBonus::kPrefab, kCoinsPreload);
  AddEffectPoolEntries(*pool);
}

bool LevelTableDealt() {
  const CardBoard* b = CardBoard::instance;
  // Four conditions must hold together: a board exists, its own timing check passes, the first
  // waste pile has a card and the UI is not blocked. Without a root the last one is taken as met.
  return b && b->PlayingAMaisDeUmSegundo() && !b->DeckVirado.empty() && !(Main::main && Main::main->IsUiBlocked());
}

void RegisterLevelProbes(eng::ScriptRunner& runner) {
  eng::ProbeRegistry& probes = runner.probes();
  RegisterBoosterProbes(runner);
  auto board = [] { return CardBoard::instance; };
  // Wraps a reader so that it runs only with a live board and otherwise gives an empty text. The
  // board is fetched at each call, so probes registered once keep working when the scene is
  // rebuilt.
  auto withBoard = [board](auto read) {
    return [board, read]() -> std::string {
      CardBoard* b = board();
      return b ? read(*b) : std::string();
    };
  };
  probes.Register("table.count", withBoard([](CardBoard& b) { return Number(static_cast<int>(b.Mesa.size())); }));
  // Faces are joined by commas in table order, with a question mark after each card whose Flipped
  // flag is not set. Two cards, the second not flipped, read as "x,y?". An empty table gives the
  // same empty text as no board.
  probes.Register("table.cards", withBoard([](CardBoard& b) {
                    std::string out;
                    for (const Card* c : b.Mesa) {
                      if (!out.empty()) out += ',';
                      out += c->FaceName();
                      if (!c->Info.Flipped) out += '?';
                    }
                    return out;
                  }));
  probes.Register("table.sprites", withBoard([](CardBoard& b) {
                    std::string out;
                    for (const Card* c : b.Mesa) {
                      if (!out.empty()) out += ',';
                      out += c->frontSprite ? c->frontSprite->sprite() : std::string();
                    }
                    return out;
                  }));
  probes.Register("table.blocked", withBoard([](CardBoard& b) {
                    std::string out;
                    for (const Card* c : TableLayout::BlockedCards(b)) {
                      if (!out.empty()) out += ',';
                      out += c->FaceName();
                    }
                    return out;
                  }));
  probes.Register("stock.count", withBoard([](CardBoard& b) { return Number(static_cast<int>(b.Deck.size())); }));
  probes.Register("waste.count", withBoard([](CardBoard& b) { return Number(static_cast<int>(b.DeckVirado.size())); }));
  probes.Register("waste.top", withBoard([](CardBoard& b) {
                    const Card* c = b.CartaDeckVirado();
                    return c ? c->FaceName() : std::string();
                  }));
  probes.Register("waste2.count",
                  withBoard([](CardBoard& b) { return Number(static_cast<int>(b.DeckVirado2.size())); }));
  probes.Register("waste2.top", withBoard([](CardBoard& b) {
                    const Card* c = b.CartaDeckVirado2();
                    return c ? c->FaceName() : std::string();
                  }));
  probes.Register("stats.score", withBoard([](CardBoard& b) { return Number(b.Stats.Score); }));
  probes.Register("stats.combo", withBoard([](CardBoard& b) { return Number(b.Stats.CardsCombo()); }));
  probes.Register("stats.maxcombo", withBoard([](CardBoard& b) { return Number(b.Stats.MaxCombo); }));
  probes.Register("stats.mistakes", withBoard([](CardBoard& b) { return Number(b.Stats.Mistakes); }));
  probes.Register("stats.cardsinarow", withBoard([](CardBoard& b) { return Number(b.Stats.CardsInARow); }));
  // The comma depends on the index, not on whether the text is still empty, so every card keeps
  // its place in the list even if its obstacle has an empty name.
  probes.Register("table.obstacles", withBoard([](CardBoard& b) {
                    std::string out;
                    for (size_t i = 0; i < b.Mesa.size(); ++i)
                      out += (i ? "," : "") + std::string(ObstacleName(b.Mesa[i]->Obstacle()));
                    return out;
                  }));
  probes.Register("stats.water", withBoard([](CardBoard& b) {
                    return eng::ProbeRegistry::Text(static_cast<double>(b.Stats.WaterCards));
                  }));
  probes.Register("stats.firepower", withBoard([](CardBoard& b) {
                    return eng::ProbeRegistry::Text(static_cast<double>(b.Stats.FirePower));
                  }));
  // The key is tested first, so it wins if both tools were ever marked as in use.
  probes.Register("tool.inhand", withBoard([](CardBoard& b) {
                    if (b.UsingKey()) return std::string("key");
                    return std::string(b.UsingHammer ? "hammer" : "");
                  }));
  probes.Register("table.clock", withBoard([](CardBoard& b) {
                    return eng::ProbeRegistry::Text(static_cast<double>(b.PlayingTickCount));
                  }));

  eng::SelectorResolver& selectors = runner.selectors();
  selectors.AddPrefix("card:", [board](std::string_view face) -> eng::GameObject* {
    CardBoard* b = board();
    if (!b) return nullptr;
    if (face == "playable") return PlayableMove(*b);
    // "bomb#2": the second active table card with that face.
    int wanted = 1;
    // For "bomb#2" this sets `wanted` to 2 and cuts `face` down to "bomb". The number is copied
    // into a string because atoi needs a terminated text, which a string_view does not promise.
    if (const size_t hash = face.find('#'); hash != std::string_view::npos) {
      wanted = std::atoi(std::string(face.substr(hash + 1)).c_str());
      face = face.substr(0, hash);
    }
    // The countdown stands last in the condition, so only active cards with the right face lower
    // it: for "bomb#2" the first match brings it to 1 and the second to 0. A zero or unreadable
    // number drops below 0 at once and never matches.
    for (Card* c : b->Mesa)
      if (c->FaceName() == face && c->gameObject().activeInHierarchy() && --wanted == 0) return &c->gameObject();
    return nullptr;
  });
  // The last element of a pile is its top card, the same rule PlayableMove uses for the stock. An
  // empty pile gives null.
  auto top = [](std::vector<Card*>& pile) -> eng::GameObject* {
    return pile.empty() ? nullptr : &pile.back()->gameObject();
  };
  selectors.AddName("stock", [board, top]() { return board() ? top(board()->Deck) : nullptr; });
  selectors.AddName("waste", [board, top]() { return board() ? top(board()->DeckVirado) : nullptr; });
  selectors.AddName("waste2", [board, top]() { return board() ? top(board()->DeckVirado2) : nullptr; });

  LevelKeyboard::RegisterProbes(probes);
  auto level = [] { return Level::instance; };
  auto text = [](const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string(); };
  probes.Register("level.playing",
                  [level] { return level() ? eng::ProbeRegistry::Text(level()->Playing) : std::string(); });
  // A board whose round name is empty reports "a", so an empty answer here means that there is no
  // board.
  probes.Register("level.round", [board] {
    CardBoard* b = board();
    if (!b) return std::string();
    return b->SubLevel.empty() ? std::string("a") : b->SubLevel;
  });
  probes.Register("hud.stock", [level, text] { return level() ? text(level()->TotalCardsDeck) : std::string(); });
  probes.Register("hint", [] { return formHelp::instance ? formHelp::instance->Term() : std::string(); });
  probes.Register("hud.score",
                  [text] { return ScoreCombo::instance ? text(ScoreCombo::instance->ScoreLabel) : std::string(); });
  probes.Register("stats.stars", withBoard([](CardBoard& b) { return Number(b.Stats.TotalStars); }));
  // Reads a static count, so unlike its neighbours it gives a number even when no level is loaded.
  probes.Register("coins.flying", [] { return Number(CoinBonus::TotalCoinBonus); });
  // The task board: the rows' short texts, how many are completed, whether all are.
  auto tasks = [] { return BoardTasks::instance; };
  probes.Register("tasks", [tasks] {
    std::string out;
    if (!tasks()) return out;
    for (const eng::Ref<BoardTask>& task : tasks()->BoardTasksList) {
      if (!task) continue;
      if (!out.empty()) out += " | ";
      out += task->Text;
    }
    return out;
  });
  // Empty slots in the list are skipped, as in the probe above, so they neither count as completed
  // nor break the call.
  probes.Register("tasks.completed", [tasks] {
    if (!tasks()) return std::string();
    const auto& list = tasks()->BoardTasksList;
    return Number(static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const eng::Ref<BoardTask>& t) { return t && t->Completed(); })));
  });
  probes.Register("tasks.all",
                  [tasks] { return tasks() ? eng::ProbeRegistry::Text(tasks()->AllCompleted()) : std::string(); });
  // The failure dialog: the first two objectives' ribbons ("" when hidden) and why the run failed.
  auto failed = [level] { return level() ? level()->dialogLevelFailed.get() : nullptr; };
  // Only the ribbon's own switch is checked, not its parents'. The ribbon therefore still reports
  // its picture while the whole dialog is closed, and a script should check dialog.top to know
  // whether it is open.
  auto ribbon = [](const eng::Ref<eng::Image>& image) {
    return image && image->gameObject().activeSelf() ? image->sprite() : std::string();
  };
  probes.Register("failed.ribbon1",
                  [failed, ribbon] { return failed() ? ribbon(failed()->Objective1Sprite) : std::string(); });
  probes.Register("failed.ribbon2",
                  [failed, ribbon] { return failed() ? ribbon(failed()->Objective2Sprite) : std::string(); });
  probes.Register("failed.reason", [failed, text] { return failed() ? text(failed()->labelReason) : std::string(); });
  // Gives the object name set by the dialog's builder, such as "formLevelFailed", so renaming a
  // dialog object there changes what scripts see here.
  probes.Register("dialog.top", [] {
    Dialog* top = Dialogs::Top();
    return top ? top->gameObject().name() : std::string();
  });
  RegisterSavedProbes(probes);
  // Resolves to null unless the button is active along with all its parents, so a script finds it
  // only when a player could see it.
  selectors.AddName("btEndTurn", [level]() -> eng::GameObject* {
    Level* l = level();
    return l && l->btEndTurn && l->btEndTurn->gameObject().activeInHierarchy() ? &l->btEndTurn->gameObject() : nullptr;
  });
}

}  // namespace game
