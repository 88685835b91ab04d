/*
 * Runs one level from start to finish. Start wakes the level, picks its number and loads the first
 * round, then slides the HUD in and starts a routine that deals the cards. From then on
 * FixedUpdate watches the table: once it is empty, NextLevelIfExists loads the next round, or
 * CompletouLevel judges the tasks and opens the closing dialog. Playing, the modal list and the
 * input block together decide whether the table is checked, while the counts of coins and points
 * still in flight hold back the steps that need a final score. Unplayable levels stop after an
 * error dialog.
 */
#include "play/Level.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/GlobalEventListeners.h"
#include "core/LevelAchievements.h"
#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Analytics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "engine/util/GameUtils.h"
#include "engine/util/Localization.h"
#include "play/CoinBonus.h"
#include "play/FoundItemDisplay.h"
#include "play/LevelRequest.h"
#include "play/LevelTasks.h"
#include "play/RatePrompt.h"
#include "play/ScoreBonusText.h"
#include "play/ScoreCombo.h"
#include "play/formLevelCompleted.h"
#include "play/formLevelFailed.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/InputBlock.h"
#include "table/TablePlayer.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/LoadingScreen.h"
#include "ui/formError.h"

namespace game {

Level* Level::instance = nullptr;

namespace {

constexpr const char* kMenuOut = "sfx_menu_out";
constexpr const char* kPop = "sfx-pop";
constexpr const char* kBonusFlip = "card_flip_bonus";
constexpr float kBannerScaleSeconds = 0.5f;
// The banner starts shrinking this long after it appears, so it is gone when the input block ends.
constexpr float kBannerHold = 2.0f;
constexpr float kStockPulseScale = 1.05f;
constexpr float kStockPulseSeconds = 0.25f;

// The table is written by item for easy editing and inverted once, on the first call, into a map
// by level: the row with 4, 22, 38 and so on makes level 22 give "ingred_02". Should a level stand
// in two rows, the later row wins.
const std::map<int, std::string>& LevelItems() {
  static const std::map<int, std::string> items = [] {
    const std::vector<std::pair<std::string, std::vector<int>>> table{
        {"object_01", {3}},
        {"ingred_02", {4, 22, 38, 48, 56, 66, 77, 98}},
        {"object_02", {6}},
        {"ingred_01", {7, 29, 52, 99}},
        {"ingred_04", {9, 32, 46, 72, 89}},
        {"object_03", {10}},
        {"ingred_06", {12, 39, 49, 85}},
        {"ingred_08", {13, 24, 69}},
        {"object_04", {14}},
        {"ingred_07", {15, 36}},
        {"ingred_03", {16, 27, 45, 55, 65, 82, 92}},
        {"object_05", {17}},
        {"ingred_05", {18, 28, 42, 59, 78}},
        {"object_06", {20}},
        {"object_07", {23}},
        {"object_08", {26}},
        {"object_09", {30}},
        {"object_10", {34}},
        {"object_11", {37}},
        {"object_12", {40}},
        {"object_13", {43}},
        {"object_14", {47}},
        {"object_15", {50}},
        {"object_16", {54}},
        {"object_17", {57}},
        {"object_18", {60}},
        {"ingred_10", {62}},
        {"object_19", {63}},
        {"object_20", {67}},
        {"object_21", {70}},
        {"object_22", {74}},
        {"ingred_11", {75}},
        {"object_23", {76}},
        {"object_24", {80}},
        {"object_25", {83}},
        {"object_26", {86}},
        {"ingred_09", {88}},
        {"object_27", {90}},
        {"object_28", {93}},
        {"object_29", {95}},
        {"object_30", {97}},
        {"object_31", {100}},
    };
    std::map<int, std::string> byLevel;
    for (const auto& [item, levels] : table)
      for (int level : levels) byLevel[level] = item;
    return byLevel;
  }();
  return items;
}

// The special cards that CheckTable clears by itself once no plain card is left. A type not listed
// here stays on the table and keeps the round open until something else removes it.
bool IsBombOrRocket(CardType type) {
  return type == CardType::Bomb || type == CardType::RocketLeft || type == CardType::RocketRight ||
         type == CardType::RocketUp || type == CardType::RocketDown;
}

// Null when there is no root object or no active profile, so callers need a fallback for both
// cases.
Player* ActivePlayer() { return Main::main ? Main::main->player() : nullptr; }

// A translated term with numeric arguments, or the English text when the tables lack it.
template <class... Args>
std::string Term(eng::Engine& engine, const char* key, const char* fallback, const Args&... args) {
  // The fallback must use the same placeholders as the translated term, because both receive the
  // same arguments.
  if (engine.localization().Has(key)) return engine.localization().Format(key, args...);
  return eng::Format(fallback, args...);
}

}  // namespace

// Gives an empty string for a level without an item; CompletouLevel relies on that to skip the
// item step.
std::string Level::ItemOfLevel(int level) {
  const auto& items = LevelItems();
  auto it = items.find(level);
  return it == items.end() ? std::string() : it->second;
}

void Level::Awake() {
  instance = this;
  // Dialogs left in this shared list by an earlier scene would make PlayingSemNenhumDialog false,
  // and the table would not be checked.
  Dialogs::Modals.clear();
}

void Level::OnEnable() {
  // The handlers capture this object, so the ids are kept and OnDisable must remove them before
  // the level goes away.
  levelChangedId_ = GlobalEventListeners::LevelChangedEvent.Add([this] { UpdateLabelsUI(); });
  goldChangedId_ = GlobalEventListeners::GoldChangedEvent.Add([this] { UpdateLabelsUI(); });
  UpdateLabelsUI();
}

void Level::OnDisable() {
  GlobalEventListeners::LevelChangedEvent.Remove(levelChangedId_);
  GlobalEventListeners::GoldChangedEvent.Remove(goldChangedId_);
  Playing = false;
  // The comparison matters when another level has already registered itself in Awake: clearing
  // without it would drop the newer one.
  if (instance == this) instance = nullptr;
}

void Level::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The wake-up of the level. It runs at the start step because the root,
// when this scene creates it, reads the save file in its own start step.
void Level::WakeUp() {
  // This comes before anything is counted, logged or written to the profile, so a second copy of
  // the game leaves no trace of the attempt.
  if (Main::main && Main::main->AlreadyRunning()) {
    Playing = false;
    unplayable_ = Unplayable::AlreadyRunning;
    return;
  }
  seams_.achievements->AddLevelInaRow();
  seams_.rate->LogEvent();
  Playing = true;
  // CheckTable and the completion dialog both wait while this count is above zero. A remainder
  // from an earlier scene would hold them up, so it is dropped here.
  if (CoinBonus::TotalCoinBonus > 0) {
    CoinBonus::TotalCoinBonus = 0;
    eng::Log::Info("Coin Bonus - Reseted to Fix Problem");
  }
  // Score texts of an earlier scene never land here.
  ScoreBonusText::PointsInFlight = 0;

  // A root without an active player gets a new profile, and the index is pointed at the entry just
  // appended: with an empty list that is index 0.
  if (Main::main && !Main::main->player()) {
    Main::main->SaveData.playerList.emplace_back("Player");
    Main::main->SaveData.ActivePlayerIndex = static_cast<int>(Main::main->SaveData.playerList.size()) - 1;
  }
  Player* player = ActivePlayer();
  const std::optional<int> requested = seams_.request->Take();
  // With a profile, a request is first stored as its active level and then read back, so a start
  // without a request resumes the saved level. Without a profile the request is used directly, or
  // level 1.
  int level = requested.value_or(1);
  if (player) {
    if (requested) player->SaveData.SetActiveLevel(*requested);
    level = player->SaveData.ActiveLevel;
  }

  // A level whose first round is missing or unreadable is not played: the
  // player is told (at the start step) and leaves, and nothing is recorded.
  if (CardBoard) {
    CardBoard->Level = level;
    if (!CardBoard->Load(level, "", true)) {
      eng::Log::Error("Level " + std::to_string(level) + " has no first round");
      Playing = false;
      unplayable_ = Unplayable::NoFirstRound;
      return;
    }
  }

  // Logging and the Played mark come after the first round has loaded, so a level that fails to
  // load is not recorded as played.
  if (eng::Analytics* analytics = seams_.analytics)
    analytics->Event("LevelPlayed " + std::to_string(level),
                     {{"gold", std::to_string(player ? player->SaveData.Gold : 0)}});
  if (player) {
    player->SaveData.ActiveLevelFileName = level;
    player->SaveData.Level(level).Played = true;
  }

  if (!CardBoard) return;
  CardBoard->Playing = true;
  // The shuffle must come before the cards are aligned, since aligning follows the order of the
  // deck, and before the fixed cards of level 1 are set below.
  eng::GameUtils::Shuffle(CardBoard->Deck);
  CardBoard->AlignCardsDeck();

  // Level 1 hides the stock counter and fixes the last two stock cards whatever the shuffle gave.
  // With 30 cards, index 29 becomes a 2 and index 28 an ace, and both are added to DesignedCards.
  // The size checks let a deck of one card or none pass.
  if (CardBoard->Level == 1) {
    if (TotalCardsDeck) TotalCardsDeck->gameObject().SetActive(false);
    if (TotalCardsDeckHolder) TotalCardsDeckHolder->SetActive(false);
    std::vector<Card*>& deck = CardBoard->Deck;
    if (!deck.empty()) deck.back()->SetCardNumber(2);
    if (deck.size() > 1) deck[deck.size() - 2]->SetCardNumber(kAce);
    for (size_t i = deck.size() - std::min<size_t>(deck.size(), 2); i < deck.size(); ++i)
      CardBoard->DesignedCards.emplace_back(deck[i]);
  }
  seams_.tasks->CreateTasks();
}

// The profile's level comes first, then the board's, then 1. UpdateLabelsUI follows the same
// order, so the label and this answer agree.
int Level::ActiveLevel() const {
  if (const Player* p = ActivePlayer()) return static_cast<int>(p->SaveData.ActiveLevel);
  return CardBoard ? CardBoard->Level : 1;
}

// Hides the button at once, without the fade of UpdateEndTurnButton. The flag is cleared with it,
// so that method can bring the button back if the stock is still empty.
void Level::HideEndTurnButton() {
  if (btEndTurn && endTurnShown_) {
    btEndTurn->gameObject().SetActive(false);
    endTurnShown_ = false;
  }
}

void Level::PulseStockCounter() {
  if (!TotalCardsDeck) return;
  eng::Transform* holder = TotalCardsDeck->transform().parent();
  if (!holder) return;
  // A pulse cut short would leave the holder at some scale between 1 and 1.05. Killing it and
  // resetting to 1 keeps repeated pulses from building up, as two yoyo loops only return to the
  // scale they began from.
  engine().tweens().Kill(eng::TweenKey(*holder));
  holder->SetLocalScale({1, 1, 1});
  eng::DOScale(*holder, kStockPulseScale, kStockPulseSeconds)
      .SetEase(eng::Ease::InOutBack)
      .SetLoops(2, eng::LoopType::Yoyo);
}

void Level::ShowScoreBonus(int points, eng::Vec3 position) { ScoreBonusText::Spawn(points, position); }

void Level::ShowCoinBonus(int gold, eng::Vec3 position) { CoinBonus::Spawn(gold, position); }

// The order matters: WakeUp sets unplayable_ and loads the board, StartInterface reads the board's
// background, and the instant HideHud puts the HUD at the place from which ShowHud slides it back.
void Level::Start() {
  WakeUp();
  StartInterface();
  // A level that cannot be played keeps its HUD out of sight behind the error.
  HideHud(true);
  if (unplayable_ == Unplayable::AlreadyRunning) {
    if (dialogError) dialogError->ShowText(Term(engine(), "alreadyrunning", SaveStore::kAlreadyRunningMessage));
    return;
  }
  if (unplayable_ == Unplayable::NoFirstRound) {
    const int level = CardBoard ? CardBoard->Level : 1;
    const std::string text = Term(engine(), "levelunreadable", "Level {0} could not be read.", level);
    if (dialogError) dialogError->ShowText(text);
    return;
  }
  ShowHud();
  UpdateLabelsUI();
  StartPlayLevel(kStartDelay);
}

void Level::StartInterface() {
  if (btEndTurn) btEndTurn->gameObject().SetActive(false);
  endTurnShown_ = false;
  if (!CardBoard || !CardBoard->BackgroundObject) return;
  // The sprite name is built from the board's number, so background 3 shows "bk3".
  if (auto* picture = CardBoard->BackgroundObject->GetComponent<eng::SpriteRenderer>())
    picture->SetSprite("bk" + std::to_string(CardBoard->Background));
}

void Level::MoveBy(eng::Transform* t, eng::Vec3 offset) {
  if (t) t->SetLocalPosition(t->localPosition() + offset);
}

// The move is relative to where the transform stands when the tween starts, so each hide needs
// exactly one show. Null transforms are skipped, which lets a scene leave out parts of the HUD.
void Level::TweenBy(eng::Transform* t, eng::Vec3 offset, float seconds, float delay, bool hide) {
  if (!t) return;
  eng::DOLocalMove(*t, offset, seconds)
      .SetRelative()
      .SetDelay(delay)
      .SetEase(hide ? eng::Ease::InSine : eng::Ease::OutSine);
}

// Moves the lower parts and the stock down by 600, the upper parts up by 300 and the lower left
// part to the left by 300. The instant form has no sound and leaves the end-turn button alone; the
// tweened form takes the button along only while it is shown.
void Level::HideHud(bool NoTween) {
  eng::Transform* stock = CardBoard && CardBoard->DeckObject ? &CardBoard->DeckObject->transform() : nullptr;
  eng::Transform* endTurn = btEndTurn ? &btEndTurn->transform() : nullptr;
  const eng::Vec3 down{0, -kLowerOffset, 0}, up{0, kUpperOffset, 0}, left{-kLeftOffset, 0, 0};
  if (NoTween) {
    for (eng::Transform* t : {hud_lower.get(), stock}) MoveBy(t, down);
    for (eng::Transform* t : {hud_up.get(), hud_upleft.get(), hud_upright.get()}) MoveBy(t, up);
    MoveBy(hud_lowerleft.get(), left);
    return;
  }
  for (eng::Transform* t : {hud_lower.get(), stock}) TweenBy(t, down, kHideSeconds, kHideDelay, true);
  for (eng::Transform* t : {hud_up.get(), hud_upleft.get(), hud_upright.get()})
    TweenBy(t, up, kHideSeconds, kHideDelay, true);
  TweenBy(hud_lowerleft.get(), left, kHideSeconds, kHideDelay, true);
  if (endTurnShown_) TweenBy(endTurn, down, kHideSeconds, kHideDelay, true);
  engine().audio().Play(kMenuOut, 1, kHideDelay);
}

// Applies the opposite offsets of HideHud. Calling it without a hide before it would push the HUD
// past its place by the same distance.
void Level::ShowHud() {
  eng::Transform* stock = CardBoard && CardBoard->DeckObject ? &CardBoard->DeckObject->transform() : nullptr;
  for (eng::Transform* t : {hud_lower.get(), stock}) TweenBy(t, {0, kLowerOffset, 0}, kShowSeconds, 0, false);
  for (eng::Transform* t : {hud_up.get(), hud_upleft.get(), hud_upright.get()})
    TweenBy(t, {0, -kUpperOffset, 0}, kShowSeconds, 0, false);
  TweenBy(hud_lowerleft.get(), {kLeftOffset, 0, 0}, kShowSeconds, 0, false);
  if (endTurnShown_ && btEndTurn) TweenBy(&btEndTurn->transform(), {0, kLowerOffset, 0}, kShowSeconds, 0, false);
  engine().audio().Play(kMenuOut);
}

void Level::UpdateLabelsUI() {
  // The global events can call this too, so it first checks that the component still has a game
  // object.
  if (!hasGameObject()) return;
  const Player* player = ActivePlayer();
  const int gold = player ? player->SaveData.Gold : 0;
  const int level = player ? player->SaveData.ActiveLevel : CardBoard ? CardBoard->Level : 1;
  if (labelGold) labelGold->SetText(eng::Format("{0}", gold));
  if (labelLevel) labelLevel->SetText(Term(engine(), "levelnumber", "Level {0}", level));
}

void Level::ShowRoundStart(const std::string& text) {
  if (!labelRoundStart) {
    eng::Log::Info(text);
    return;
  }
  eng::WorldText& label = *labelRoundStart;
  // The tweens of the label and of its transform have separate keys, so both are killed. Otherwise
  // the delayed shrink of an earlier banner could run on and hide the new text.
  engine().tweens().Kill(eng::TweenKey(label));
  label.SetText(text);
  label.gameObject().SetActive(true);
  label.SetAlpha(1);
  eng::Transform& t = label.transform();
  engine().tweens().Kill(eng::TweenKey(t));
  t.SetLocalScale({0, 0, 0});
  eng::DOScale(t, 1.0f, kBannerScaleSeconds).SetEase(eng::Ease::OutBack);
  // The label may be destroyed before the shrink ends, so the callback holds a reference that it
  // can test. The banner grows until 0.5 s, stays until 2 s and is switched off at 2.5 s.
  eng::Ref<eng::WorldText> ref(&label);
  eng::DOScale(t, 0.0f, kBannerScaleSeconds).SetDelay(kBannerHold).SetEase(eng::Ease::InBack).OnComplete([ref] {
    if (ref) ref->gameObject().SetActive(false);
  });
}

void Level::StartPlayLevel(float Delay) { StartRoutine(StartPlayLevelRoutine(Delay)); }

eng::Routine Level::StartPlayLevelRoutine(float Delay) {
  if (!CardBoard) co_return;
  // The table cards are hidden during the delay, so that the round message is seen before they are
  // dealt.
  for (Card* card : CardBoard->Mesa) card->gameObject().SetActive(false);
  CardBoard->ShowLevelStartMessage();
  co_await eng::Wait(Delay);
  // The board is tested again because it may have been destroyed during the wait.
  if (CardBoard) CardBoard->FlyCardsFromDeck();
}

// True only while the level runs, no modal dialog is open and input is not blocked. FixedUpdate
// uses it to keep rounds from ending behind a dialog.
bool Level::PlayingSemNenhumDialog() const {
  const bool blocked = seams_.block->Blocked();
  return !blocked && Dialogs::Modals.empty() && Playing;
}

void Level::Update() {
  if (!CardBoard) return;
  // Cards counted in PlusCardsAnimating are in the deck but not shown as stock: 12 cards with 3
  // animating show 9. The text is rewritten only when the number changes.
  const int shown = static_cast<int>(CardBoard->Deck.size()) - CardBoard->Stats.PlusCardsAnimating;
  if (shown != DeckCardsUI) {
    DeckCardsUI = shown;
    if (TotalCardsDeck) TotalCardsDeck->SetText(eng::Format("{0}", shown));
  }
  const int round = CardBoard->ActiveRound();
  if (round != ActiveRound) {
    ActiveRound = round;
    const int total = CardBoard->TotalRounds();
    // The round is capped at the total, so round 4 of 3 would read "Round 3/3".
    if (labelRound) labelRound->SetText(Term(engine(), "roundnumber", "Round {0}/{1}", std::min(round, total), total));
  }
  if (CardBoard::TestingFromEditor && engine().input().GetKeyDown("Escape")) Editor();
    // Keys are read once a frame: a fixed step may not run in the frame a key goes down.
#ifndef NDEBUG
  constexpr bool kDebugBuild = true;
#else
  constexpr bool kDebugBuild = false;
#endif
  if (kDebugBuild || (Main::main && Main::main->isCheatEnabled())) CheckSkipLevel();
}

void Level::FixedUpdate() {
  // This runs before the dialog test, so a carried hammer or key is put back even when a dialog
  // opens in the middle of a drag.
  CheckCarriedCard();
  if (!PlayingSemNenhumDialog()) return;
  CheckTable();
  UpdateEndTurnButton();
}

// Puts the hammer and the key back without using them on a card.
void Level::ReleaseCarried() {
  if (!CardBoard) return;
  if (Card* hammer = CardBoard->UsingHammer.get()) hammer->AdjustCardSprite();
  CardBoard->UsingHammer = nullptr;
  if (Card* key = CardBoard->UsingKey()) key->AdjustCardSprite();
  CardBoard->SetUsingKey(nullptr);
}

// Handles the drop of a carried hammer or key in two steps. The fixed step that sees a button
// released only sets the flag; the next one passes a pointer-up to the focused card, then restores
// the carried card's sprite and clears the reference.
void Level::CheckCarriedCard() {
  if (!CardBoard) return;
  const bool carrying = CardBoard->UsingHammer || CardBoard->UsingKey();
  if (ClicouNoFrameAnterior) {
    if (CardBoard->UsingHammer) {
      if (Card* focused = CardBoard->FocusedCard.get()) focused->OnPointerUp(eng::PointerEvent{});
      // The hammer is fetched again because the pointer-up runs card code that may have cleared
      // it.
      if (Card* hammer = CardBoard->UsingHammer.get()) hammer->AdjustCardSprite();
      CardBoard->UsingHammer = nullptr;
    }
    if (CardBoard->UsingKey()) {
      if (Card* focused = CardBoard->FocusedCard.get()) focused->OnPointerUp(eng::PointerEvent{});
      if (Card* key = CardBoard->UsingKey()) key->AdjustCardSprite();
      CardBoard->SetUsingKey(nullptr);
    }
  }
  const eng::Input& input = engine().input();
  const bool released = input.GetMouseButtonUp(0) || input.GetMouseButtonUp(1) || input.GetMouseButtonUp(2);
  if (released && carrying) {
    ClicouNoFrameAnterior = true;
    return;
  }
  ClicouNoFrameAnterior = false;
  // A release can fall in a frame without a fixed step. The left button is then simply found up,
  // and the item goes back without touching the focused card.
  if ((CardBoard->UsingHammer || CardBoard->UsingKey()) && !input.GetMouseButton(0)) ReleaseCarried();
}

// Does nothing while a plain card is left or coins are in flight. An empty table ends the round;
// otherwise the leftover bombs and rockets are cleared, and a later step finds the table empty.
void Level::CheckTable() {
  if (!CardBoard) return;
  std::vector<Card*>& mesa = CardBoard->Mesa;
  const bool plainLeft =
      std::any_of(mesa.begin(), mesa.end(), [](const Card* c) { return c->Info.CardType == CardType::Card; });
  if (plainLeft || CoinBonus::TotalCoinBonus > 0) return;
  // The objectives are judged on every point the plays earned: the points of
  // the last plays land first.
  if (mesa.empty() && ScoreBonusText::PointsInFlight > 0) return;
  if (mesa.empty()) {
    NextLevelIfExists();
    return;
  }
  // The loop runs over a copy because Mata, called when a shrink ends, may change the table's own
  // list.
  for (Card* card : std::vector<Card*>(mesa)) {
    if (!IsBombOrRocket(card->Info.CardType)) continue;
    eng::Transform& t = card->transform();
    // This method runs every fixed step, so a card that is already shrinking must be skipped;
    // otherwise it would spawn its 150 points again on each step.
    if (engine().tweens().IsTweening(eng::TweenKey(t))) continue;
    ScoreBonusText::Spawn(kClearBonus, t.position());
    eng::Ref<Card> ref(card);
    eng::DOScale(t, 0.0f, kClearSeconds).SetEase(eng::Ease::InBack).OnComplete([ref] {
      if (ref) ref->Mata();
    });
    engine().audio().Play(kBonusFlip);
  }
}

void Level::UpdateEndTurnButton() {
  if (!CardBoard || !btEndTurn) return;
  eng::CanvasGroup& group = *btEndTurn;
  // The flag makes each change happen once: the button fades in when the stock runs empty and
  // fades out when cards come back to it.
  if (!endTurnShown_ && CardBoard->Deck.empty()) {
    endTurnShown_ = true;
    group.gameObject().SetActive(true);
    group.SetAlpha(0);
    eng::DOFade(group, 1, kEndTurnShowSeconds);
    engine().audio().Play(kPop);
  } else if (endTurnShown_ && !CardBoard->Deck.empty()) {
    endTurnShown_ = false;
    eng::Ref<eng::CanvasGroup> ref(&group);
    eng::DOFade(group, 0, kEndTurnHideSeconds).OnComplete([ref] {
      if (ref) ref->gameObject().SetActive(false);
    });
    engine().audio().Play(kPop);
  }
}

// Rounds follow kRoundLetters: from "" the next is "b", from "b" it is "c". A round that fails to
// load means the last one has been played, and the level is completed.
void Level::NextLevelIfExists() {
  if (!CardBoard) return;
  const std::string previous = CardBoard->SubLevel;
  auto it = std::find_if(std::begin(kRoundLetters), std::end(kRoundLetters),
                         [&](const char* letter) { return previous == letter; });
  const std::string next = it == std::end(kRoundLetters) || it + 1 == std::end(kRoundLetters) ? "f" : *(it + 1);
  if (!CardBoard->Load(CardBoard->Level, next, false)) {
    // The round label keeps the last round that was played.
    CardBoard->SubLevel = previous;
    CompletouLevel();
    return;
  }
  // The block makes PlayingSemNenhumDialog false, so the table is not judged while the new round
  // is being dealt.
  seams_.block->Raise(kRoundBlock);
  CardBoard->ShowLevelStartMessage();
  CardBoard->FlyCardsFromDeck();
  // Bonus stock cards come only on entering the second round (3) and the third (2), and not in
  // level 1.
  if (CardBoard->Level != 1) {
    if (next == "b") CardBoard->PlusCardsBonus(3);
    if (next == "c") CardBoard->PlusCardsBonus(2);
  }
}

// The key joins level and item, so an item is given once per level, though the same item can be
// found again in another level. Returns true only when it is newly found, which tells
// CompletouLevel to allow time for its display.
bool Level::SpawnIngredint(const std::string& _name) {
  const int level = CardBoard ? CardBoard->Level : 1;
  const std::string key = PlayerSaveData::FoundItemKey(level, _name);
  if (seams_.player->HasFoundItem(key)) return false;
  seams_.player->AddFoundItem(key);
  seams_.foundItems->Show(_name, CardBoard ? CardBoard->LastCardPosition : eng::Vec3{});
  seams_.achievements->ItemFound(_name);
  return true;
}

void Level::CompletouLevel() {
  if (!CardBoard) return;
  // Cleared first, so that the next fixed step does not find the empty table and complete the
  // level again.
  Playing = false;
  CoardBoardStatistics& stats = CardBoard->Stats;
  stats.LevelCompleted = true;
  // Set before CheckTasks, so the tasks are judged on finished statistics.
  if (stats.Mistakes == 0) stats.NoMistakes = true;

  seams_.tasks->CheckTasks();
  if (!seams_.tasks->AllCompleted()) {
    if (dialogLevelFailed) dialogLevelFailed->Show();
    return;
  }
  // This running delay lines up everything that follows: the item display, then each stock card,
  // then the dialog.
  float d = 0;
  const std::string item = ItemOfLevel(CardBoard->Level);
  if (!item.empty() && SpawnIngredint(item)) d = kItemDelay;

  const Player* player = ActivePlayer();
  const int level = player ? player->SaveData.ActiveLevel : CardBoard->Level;
  if (level > 1) {
    std::vector<Card*>& deck = CardBoard->Deck;
    const eng::Vec3 target = ScoreBonusText::Target();
    eng::Ref<game::CardBoard> board(CardBoard.get());
    const float flight = engine().tweens().motion().FlightSeconds(kStockCardSeconds);
    // Cards leave from the back of the deck, 0.2 s apart. With three cards and no item they start
    // at 0, 0.2 and 0.4 s; the last is gone at 1.4 s, and the block and the dialog delay both end
    // at 1.6 s.
    for (auto it = deck.rbegin(); it != deck.rend(); ++it) {
      eng::Transform& t = (*it)->transform();
      eng::DOMove(t, {target.x, target.y, kStockCardDepth}, flight).SetDelay(d).SetEase(eng::Ease::InOutSine);
      eng::DORotate(t, {kStockCardTurn, kStockCardTurn, kStockCardTurn}, flight).SetRelative().SetDelay(d);
      eng::DOScale(t, kStockCardGrow, kStockCardHalf).SetDelay(d).SetEase(eng::Ease::InOutSine);
      eng::Engine* engine = &this->engine();
      // The second scale tween waits for the first to end, so the two do not pull on the same
      // scale: the card grows for half a second, then shrinks.
      eng::DOScale(t, 0.0f, kStockCardHalf)
          .SetDelay(d + kStockCardHalf)
          .SetEase(eng::Ease::InOutSine)
          .OnStart([board, engine] {
            engine->audio().Play(kBonusFlip);
            // The card stays in the deck, so counting it as animating is what makes the stock
            // counter in Update fall by one as it leaves.
            if (board) ++board->Stats.PlusCardsAnimating;
          })
          .OnComplete([board] {
            if (board) board->Stats.Score += kStockCardPoints;
          });
      d += kStockCardStep;
    }
  }
  seams_.block->Raise(d + 1);
  ShowLevelCompletedDialog(CardBoard->Deck.empty() ? d + 0.5f : d + 1);
}

void Level::ShowLevelCompletedDialog(float _Delay) { StartRoutine(ShowLevelCompletedRoutine(_Delay)); }

eng::Routine Level::ShowLevelCompletedRoutine(float _Delay) {
  co_await eng::Wait(_Delay);
  // An objective completed at the end is shown for its 3 s first; its points
  // rise from the board meanwhile.
  co_await eng::WaitWhile([this] { return seams_.tasks->NeedWait(); });
  // The dialog shows and records the final score and stars: the points of
  // the last plays land first, then the stars they cross are counted (on the
  // next frame) and pay their coins.
  if (ScoreBonusText::PointsInFlight > 0) {
    co_await eng::WaitWhile([] { return ScoreBonusText::PointsInFlight > 0; });
    // Points and stars are waited for in this order because landing points can start stars, and
    // stars can start coins.
    co_await eng::NextFrame();
  }
  co_await eng::WaitWhile(
      [] { return CoinBonus::TotalCoinBonus > 0 || (ScoreCombo::instance && ScoreCombo::instance->StarsPopping()); });
  if (dialogLevelCompleted && CardBoard) dialogLevelCompleted->Show(static_cast<int>(CardBoard->Mesa.size()));
}

// Giving up the turn goes straight to the failure dialog, without checking the tasks. Playing is
// cleared so that the table is no longer judged behind it.
void Level::EndTurn() {
  Playing = false;
  if (dialogLevelFailed) dialogLevelFailed->Show();
}

// Returns whether a card went back; the sound plays in either case.
bool Level::Undo() {
  engine().audio().Play("flip+place");
  return CardBoard && CardBoard->UndoCardFromDeckVirado();
}

void Level::LeaveTo(const std::string& scene, bool save) {
  if (save && Main::main) Main::main->Save();
  // Through the loading screen when the root has its loading panel; a root
  // made by a level started from the command line has none.
  if (Main::main && Main::main->Loading)
    LoadingScreen::LoadLevel(scene);
  else
    engine().scenes().LoadScene(scene);
}

void Level::Map() {
  // A test run goes straight back to the editor, so nothing is saved.
  if (CardBoard::TestingFromEditor) {
    engine().scenes().LoadScene("editor");
    return;
  }
  LeaveTo("map", true);
}

void Level::LeaveUnplayable() {
  if (unplayable_ == Unplayable::AlreadyRunning) {
    engine().Quit();
    return;
  }
  if (CardBoard::TestingFromEditor) {
    Editor();
    return;
  }
  LeaveTo("map", false);
}

void Level::MainMenu() { LeaveTo("mainmenu", true); }

void Level::RestartLevel() {
  // The same scene is loaded again, so the audio groups are kept across the change. The request
  // stored below is what WakeUp takes to start the same level.
  engine().audio().SetRemoveGroupsOnSceneChange(false);
  if (Player* player = ActivePlayer())
    seams_.request->Ask(player->SaveData.ActiveLevel);
  else if (CardBoard)
    seams_.request->Ask(CardBoard->Level);
  LeaveTo("level", false);
}

void Level::Options() {
  if (Main::main && Main::main->formOptions)
    if (auto* dialog = Main::main->formOptions->GetComponent<Dialog>()) Dialogs::ShowDialog(*dialog);
}

void Level::Menu() {
  if (formMenu) Dialogs::ShowDialog(*formMenu);
}

void Level::Editor() { engine().scenes().LoadScene("editor"); }

void Level::MoreGold() {
  if (Player* player = ActivePlayer()) player->SaveData.AddGold(kMoreGold);
}

void Level::CheckSkipLevel() {
  const eng::Input& input = engine().input();
  if (input.GetKeyDown("G")) MoreGold();
  if (input.GetKeyDown("N") && CardBoard) {
    // A copy, because Mata may change the table's list during the loop. The emptied table then
    // ends the round through CheckTable, and in round "c" the tasks are completed as well so that
    // the level can pass.
    const std::vector<Card*> cards(CardBoard->Mesa);
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) (*it)->Mata(false);
    if (CardBoard->SubLevel == "c") seams_.tasks->CompleteAll();
  }
}

void Level::OnApplicationFocus(bool focused) {
  // An open dialog keeps the menu from being stacked on top of it.
  if (focused && Dialogs::Modals.empty()) Menu();
}

}  // namespace game
