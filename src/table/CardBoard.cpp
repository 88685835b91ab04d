/*
 * Keeps the table's five piles and runs the round around them: loading a layout, dealing, turning
 * the stock, bonus cards and new faces. Load picks a slot by its letter and FinishLevelLoading
 * lays it out. Update then advances the clocks, and FixedUpdate reads them to end the deal and
 * turn the first stock card. The piles hold plain pointers, so a card must leave them before its
 * object goes. Connect has to supply the seams before the first fixed step, which uses the input
 * block unchecked.
 */
#include "table/CardBoard.h"

#include <algorithm>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Paths.h"
#include "engine/util/Localization.h"
#include "engine/util/Random.h"
#include "table/Card.h"
#include "table/CardLook.h"
#include "table/EditorSelection.h"
#include "table/InputBlock.h"
#include "table/LevelControl.h"
#include "table/TableLayout.h"
#include "table/TablePlayer.h"

namespace game {

CardBoard* CardBoard::instance = nullptr;
bool CardBoard::TestingFromEditor = false;

namespace {
bool ActiveSceneIs(eng::Engine& e, const char* name) {
  const eng::Scene* scene = e.scenes().activeScene();
  return scene && scene->name() == name;
}

}  // namespace

// Range is used here with both ends included, so 0 to 3 covers the four suits and kAce to kKing
// every number.
CardBoard::Face CardBoard::RandomFace() {
  const int number = eng::Random::Range(kAce, kKing);
  const Naipe naipe = static_cast<Naipe>(eng::Random::Range(0, 3));
  return {number, naipe};
}

Card* CardBoard::DraggingCard() const { return _draggingCard.get(); }

void CardBoard::SetDraggingCard(Card* card) {
  _draggingCard = card;
  if (card) {
    // Walks a copy, so Deselect may change EditorSelection during the loop. The dragged card then
    // becomes the whole selection; passing null ends the drag and leaves the selection alone.
    for (Card* selected : std::vector<Card*>(EditorSelection)) seams_.editor->Deselect(*selected);
    EditorSelection.assign(1, card);
  }
}

Card* CardBoard::UsingKey() const { return _usingKey.get(); }
void CardBoard::SetUsingKey(Card* card) { _usingKey = card; }

// Gives null when the pile's object is not set; AddCard then places a pooled card at the origin
// without a parent.
eng::Transform* CardBoard::PileObject(game::CardPosition pile) const {
  const eng::Ref<eng::GameObject>* object = nullptr;
  switch (pile) {
    case game::CardPosition::Deck:
      object = &DeckObject;
      break;
    case game::CardPosition::Mesa:
      object = &MesaObject;
      break;
    case game::CardPosition::DeckVirado:
      object = &DeckViradoObject;
      break;
    case game::CardPosition::DeckVirado2:
      object = &DeckVirado2Object;
      break;
    case game::CardPosition::DeckPowerUps:
      object = &DeckPowerUpsObject;
      break;
  }
  return object && *object ? &(*object)->transform() : nullptr;
}

std::vector<Card*>& CardBoard::Pile(game::CardPosition pile) {
  switch (pile) {
    case game::CardPosition::Deck:
      return Deck;
    case game::CardPosition::Mesa:
      return Mesa;
    case game::CardPosition::DeckVirado:
      return DeckVirado;
    case game::CardPosition::DeckVirado2:
      return DeckVirado2;
    case game::CardPosition::DeckPowerUps:
      return DeckPowerUps;
  }
  return Mesa;
}

CardBoardSave* CardBoard::Slot(const std::string& letter) {
  if (letter.empty()) return &LevelA;
  if (letter == "b") return &LevelB;
  if (letter == "c") return &LevelC;
  if (letter == "d") return &LevelD;
  if (letter == "e") return &LevelE;
  return nullptr;
}

// Makes one round of a level current; levels below 1 count as 1. Without ResetDeck the statistics
// and the designed cards carry over from the round before. Level, SubLevel and the load clock are
// already changed when an unknown letter or an empty slot makes it return false.
bool CardBoard::Load(int _level, const std::string& _SubLevel, bool ResetDeck) {
  if (_level < 2) _level = 1;
  // A Background of -1 marks an empty slot, so the level is read only while the first slot is
  // empty.
  if (LevelA.Background == -1) PreLoadLevel(_level);
  Level = _level;
  LoadedLevelTickCount = 0;
  SubLevel = _SubLevel;
  if (ResetDeck) {
    Stats = CoardBoardStatistics{};
    DesignedCards.clear();
  }
  CardBoardSave* slot = Slot(_SubLevel);
  if (!slot) return false;
  return FinishLevelLoading(*slot, ResetDeck);
}

bool CardBoard::FinishLevelLoading(const CardBoardSave& slot, bool ResetDeck) {
  if (slot.Background == -1) return false;
  // A copy, because FinishLoading gets the whole board to change, and the slot is part of that
  // board.
  const CardBoardSave layout = slot;
  layout.FinishLoading(*this, ResetDeck);
  // The new round is placed in the view before its cards are dealt.
  if (auto* fit = gameObject().GetComponent<TableLayout>()) fit->Apply();
  if (!ActiveSceneIs(engine(), "editor") && ResetDeck) {
    CardBoardSave::RecreatePlayerPowerUps(*this);
    AlignCardsDeck();
  }
  return true;
}

void CardBoard::FlyCardsFromDeck() {
  NeedFinishFlyAnimation = true;
  const size_t n = Mesa.size();
  for (size_t i = 0; i < n; ++i) {
    Card* card = Mesa[i];
    card->gameObject().SetActive(true);
    // Integer division deals the cards in pairs: cards 0 and 1 start at once, 2 and 3 one step
    // later, 4 and 5 after two steps.
    card->FlyFromDeck(kDealStep * static_cast<float>(i / 2));
  }
  // The play clock starts below zero and reaches 0 when the deal is due to end. With 20 cards it
  // starts at minus ten steps and the lead, and FixedUpdate finishes the flight once it is no
  // longer negative.
  PlayingTickCount = -(kDealStep * static_cast<float>(n / 2) + kDealLead);
  engine().audio().Play("sfx_flycards", 1, kDealSoundDelay);
}

void CardBoard::ShowLevelStartMessage() {
  const std::string text = engine().localization().Format("round", ActiveRound(), TotalRounds());
  seams_.level->ShowRoundLabel(text);
  seams_.block->Raise(kBannerBlock);
}

void CardBoard::AlignCardsDeck() {
  for (size_t i = 0; i < Deck.size(); ++i)
    Deck[i]->transform().SetLocalPosition(DeckCardPosition(static_cast<int>(i + 1)));
}

// Positions count from 1. Card 1 lies at x -58, card 10 at -40, and from card 30 on x stays 0; z
// is minus the position, so no two cards share a depth.
eng::Vec3 CardBoard::DeckCardPosition(int _position) {
  return {static_cast<float>(std::min(0, 2 * _position - 60)), 0, -static_cast<float>(_position)};
}

// Turns the next stock card, or two once the second waste pile is unlocked. An empty stock still
// counts as a turn and allows undo, but returns before the combo is paid out or cleared.
void CardBoard::ViraCartaSeTiverNoDeck() {
  Deck2VirouAgora = false;
  TotalViradasSemUtilidade += 1;
  _canUseUndowNow = true;
  if (Deck.empty()) return;

  const auto& thresholds = CartasSemUtilizadaAVerificarLista;
  if (!thresholds.empty()) {
    // The index outlives a single call, so it is brought back into range in case the list is now
    // shorter.
    if (CartasSemUtilidadeAVerificar < 0 || CartasSemUtilidadeAVerificar >= static_cast<int>(thresholds.size()))
      CartasSemUtilidadeAVerificar = 0;
    if (TotalViradasSemUtilidade >= thresholds[static_cast<size_t>(CartasSemUtilidadeAVerificar)]) {
      const int next = CartasSemUtilidadeAVerificar + 1;
      CartasSemUtilidadeAVerificar = next >= static_cast<int>(thresholds.size()) - 1 ? 0 : next;
      // Must run before the turn, while the card is still on top of the stock. With a threshold of
      // 3, the third turn since the count was last cleared gets a number that fits the table; a
      // card the level designed keeps its own, though the count restarts all the same.
      if (!Designed(Deck.back())) Deck.back()->SetCardNumber(CardNumberQuePrecisa());
      TotalViradasSemUtilidade = 0;
    }
  }

  TurnTopOnto(1);
  // The stock is tested again because the first turn may have taken its last card.
  if (Deck2Unlocked && !Deck.empty()) {
    TurnTopOnto(2);
    Deck2VirouAgora = true;
  }
  engine().audio().Play("flip+place");

  const int combo = Stats.CardsCombo();
  // The combo that this turn ends pays in stock cards: 16 to 19 give one, 20 to 24 two, 25 or more
  // three. It must be read before the reset below.
  const int bonus = combo >= 25 ? 3 : combo >= 20 ? 2 : combo >= 16 ? 1 : 0;
  if (bonus > 0) PlusCardsBonus(bonus);
  Stats.SetCardsCombo(0);
}

bool CardBoard::Designed(const Card* card) const {
  return std::any_of(DesignedCards.begin(), DesignedCards.end(),
                     [card](const eng::Ref<Card>& c) { return c.get() == card; });
}

// The stock must not be empty. The card is dropped from the designed list as it leaves the stock,
// along with entries whose card no longer exists.
void CardBoard::TurnTopOnto(int pile) {
  Card* top = Deck.back();
  std::erase_if(DesignedCards, [top](const eng::Ref<Card>& c) { return !c || c.get() == top; });
  top->FlipToDeckVirado(pile);
}

// Picks a random uncovered table card that can be matched and returns a number next to its own, up
// or down with even odds. A 7 gives 8 or 6; a king going up gives an ace and an ace going down a
// king. With no candidate the answer is 1.
int CardBoard::CardNumberQuePrecisa() const {
  std::vector<const Card*> candidates;
  for (const Card* card : Mesa)
    if (card->Info.CardType == CardType::Card && !card->ComCartaEmCima && card->PodeCombinar())
      candidates.push_back(card);
  if (candidates.empty()) return 1;
  const Card* pick = candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size()) - 1))];
  const int number = pick->Info.CardNumber;
  if (eng::Random::Range(0, 99) < 50) return number >= kKing ? kAce : number + 1;
  return number <= kAce ? kKing : number - 1;
}

void CardBoard::PlusCardsBonus(int QtdeCartas) { StartRoutine(PlusCardsBonusRoutine(QtdeCartas)); }

eng::Routine CardBoard::PlusCardsBonusRoutine(int n) {
  seams_.block->Raise(kBonusBlock);
  engine().audio().Play("sfx_book_completed");
  seams_.level->HideEndTurnButton();
  co_await eng::Wait(kBonusBlock);

  engine().audio().Play("sfx_flycards");
  _canUseUndowNow = false;
  // Counts the cards still in flight. Each landing takes one off, never going below 0, and the end
  // of the routine clears what is left, such as a card that could not be created.
  Stats.PlusCardsAnimating = n;
  for (int k = 0; k < n; ++k) {
    const Face face = RandomFace();
    Card* card =
        AddCard(game::CardPosition::Deck, CardType::Card, face.number, face.naipe, false, ObstacleKind::None, false);
    if (!card) continue;
    eng::Transform& t = card->transform();
    // AddCard has already put the card in the stock, so the size is this card's own position
    // counted from 1.
    const eng::Vec3 slot = DeckCardPosition(static_cast<int>(Deck.size()));
    t.SetPosition({0, 1000, 0});
    const float delay = kBonusStep * static_cast<float>(k);
    const float flight = engine().tweens().motion().FlightSeconds(kBonusFlySeconds);
    eng::DOLocalMove(t, slot, flight).SetDelay(delay).SetEase(eng::Ease::InOutSine).OnComplete([this] {
      Stats.PlusCardsAnimating = std::max(0, Stats.PlusCardsAnimating - 1);
    });
    eng::DOLocalRotate(t, t.localEulerAngles() + eng::Vec3(0, 0, kBonusSpin), flight, eng::RotateMode::FastBeyond360)
        .SetDelay(delay);
  }
  // Input is blocked until half a second after the last card's start step, and the routine waits
  // half a second longer before it pulses the counter.
  seams_.block->Raise(kBonusStep * static_cast<float>(n) + 0.5f);
  co_await eng::Wait(kBonusStep * static_cast<float>(n) + 1.0f);
  Stats.PlusCardsAnimating = 0;
  seams_.level->PulseStockCounter();
}

void CardBoard::SavePowerUps() {
  std::vector<CardSave>& saved = seams_.player->PowerUps();
  saved.clear();
  for (Card* card : DeckPowerUps) {
    // The record is brought up to date from the transform first, so the saved copy holds where the
    // card lies now.
    card->Info.Position = card->transform().localPosition();
    card->Info.Rotation = card->transform().localEulerAngles();
    saved.push_back(card->Info);
  }
}

Card* CardBoard::CartaDeckVirado() const { return DeckVirado.empty() ? nullptr : DeckVirado.back(); }
Card* CardBoard::CartaDeckVirado2() const { return DeckVirado2.empty() ? nullptr : DeckVirado2.back(); }

int CardBoard::ActiveRound() const {
  if (SubLevel.empty()) return 1;
  if (SubLevel == "b") return 2;
  if (SubLevel == "c") return 3;
  if (SubLevel == "d") return 4;
  if (SubLevel == "e") return 5;
  return 0;
}

// Counts the filled slots: with only LevelA and LevelB loaded the level has 2 rounds.
int CardBoard::TotalRounds() const {
  int rounds = 0;
  for (const CardBoardSave* slot : {&LevelA, &LevelB, &LevelC, &LevelD, &LevelE})
    if (slot->Background != -1) ++rounds;
  return rounds;
}

bool CardBoard::PlayingAMaisDeUmSegundo() const {
  return Playing && PlayingTickCount >= kAutomaticAfter && !NeedFinishFlyAnimation;
}

// Takes the card from the pool, or builds it from the prefab in the editor or when the pool has no
// such entry. Null means no card was made and the piles are unchanged, so callers must test for
// it.
Card* CardBoard::AddCard(game::CardPosition _positon, CardType _cardtype, int cardNumber, Naipe naipe, bool _Fliped,
                         ObstacleKind _Obstacle, bool _Fixed) {
  eng::Transform* parent = PileObject(_positon);
  eng::GameObject* object = nullptr;
  eng::SpawnPool* pool = EditorMode ? nullptr : engine().pools().Get(kPool);
  if (pool && pool->HasEntry(kPoolEntry))
    object = pool->Spawn(kPoolEntry, parent ? parent->position() : eng::Vec3{}, eng::Quat{}, parent);
  else
    object = engine().Instantiate(kCardPrefab, parent);
  Card* card = object ? object->GetComponent<Card>() : nullptr;
  if (!card) {
    eng::Log::Error("The card template has no card");
    return nullptr;
  }
  Pile(_positon).push_back(card);
  card->SetCardPosition(_positon);
  // Some obstacles force the card face up, whatever the caller asked for.
  card->Init(_cardtype, cardNumber, naipe, _Fliped || RuleOf(_Obstacle).dealtFaceUp, _Obstacle, _Fixed);
  return card;
}

// Mirrors AddCard: a pooled card goes back to its pool, any other is destroyed. The piles are not
// touched, so the caller takes the card out first.
void CardBoard::ReleaseCard(Card* card) {
  eng::GameObject& object = card->gameObject();
  eng::SpawnPool* pool = engine().pools().Get(kPool);
  if (pool && pool->IsSpawned(&object))
    pool->Despawn(&object);
  else
    engine().Destroy(&object);
}

void CardBoard::RemoveAllCards(bool ResetDeck) {
  // The cards are gathered and the piles emptied before the first release, so nothing a release
  // sets off can change a list being walked. Without ResetDeck only the table is cleared.
  std::vector<Card*> going = Mesa;
  Mesa.clear();
  if (ResetDeck) {
    for (auto* pile : {&Deck, &DeckVirado, &DeckVirado2, &DeckPowerUps}) {
      going.insert(going.end(), pile->begin(), pile->end());
      pile->clear();
    }
  }
  for (Card* card : going) ReleaseCard(card);
}

void CardBoard::FazShuffle() {
  auto eligible = [](const Card* c) {
    return c->Info.CardType == CardType::Card && !c->Info.FixedCard && c->Info.CardNumber != kNoNumber &&
           RuleOf(c->Info.Obstacle).randomFace;
  };
  for (Card* card : Mesa) {
    if (!eligible(card)) continue;
    auto taken = [&](int number, Naipe naipe) {
      for (const Card* other : Mesa)
        if (other != card && other->Info.CardNumber == number && other->Info.CardNaipe == naipe) return true;
      return false;
    };
    // Counts which of the 52 faces no other table card holds. This keeps the redraw below from
    // looping for ever: with none free, the first random face is taken even though it repeats one.
    // The card's own old face counts as free and may come back.
    int freeFaces = 0;
    for (int n = 1; n <= 13; ++n)
      for (int s = 0; s < 4; ++s) freeFaces += taken(n, static_cast<Naipe>(s)) ? 0 : 1;
    Face face = RandomFace();
    while (freeFaces > 0 && taken(face.number, face.naipe)) face = RandomFace();
    card->Info.CardNaipe = face.naipe;
    card->SetCardNumber(face.number);
  }
}

// The place for the next card, so ask before adding it: with two cards in the row it is two
// spacings to the right and 2 lower in z.
eng::Vec3 CardBoard::DeckPowerUpsFreePosition() const {
  const float n = static_cast<float>(DeckPowerUps.size());
  const eng::Vec3 row = DeckPowerUpsObject ? DeckPowerUpsObject->transform().position() : eng::Vec3{};
  return row + eng::Vec3(kPowerUpSpacing * n, 0, -n);
}

void CardBoard::Forget(Card* card) {
  for (auto* pile : {&Deck, &Mesa, &DeckVirado, &DeckVirado2, &DeckPowerUps, &EditorSelection}) std::erase(*pile, card);
}

std::string CardBoard::GetSprite(const std::string& name) const {
  if (SpriteAtlas.Has(name)) return name;
  eng::Log::Error("Sprite <b>" + name + "</b> not found on " + SpriteAtlas.name());
  return "";
}

std::string CardBoard::GetCardSprite(const std::string& name) const {
  const bool second = seams_.look->FrontDesign() != 1;
  const PictureSet& deck = second ? SpriteAtlasDeck2 : SpriteAtlasDeck1;
  // A bare name is found in the first atlas holding it, the classic faces; the second design names its own.
  if (second && deck.Has(name)) return deck.name() + "/" + name;
  if (deck.Has(name) || SpriteAtlas.Has(name)) return name;
  eng::Log::Error("Sprite <b>" + name + "</b> not found on " + deck.name());
  return "";
}

// Applies a numbered preset to the editor selection. Numbers up to 9 get a leading zero, so 7
// reads 07.txt and 12 reads 12.txt. A file that cannot be read fails silently; one that cannot be
// parsed is logged.
bool CardBoard::LoadPreset(int _Preset) {
  std::string number = std::to_string(_Preset);
  if (_Preset <= 9) number.insert(0, 1, '0');
  const std::filesystem::path file = seams_.saveFolder / "presets" / (number + ".txt");
  std::string text, error;
  if (!eng::ReadFile(file, &text, &error)) return false;
  CardBoardSave preset;
  if (!eng::FromJsonOver(text, preset, &error)) {
    eng::Log::Error("Error Loading Preset - " + file.string() + " : " + error);
    return false;
  }
  return preset.FinishLoadingPreset(*this, EditorSelection);
}

void CardBoard::UpdateCursors() {
  eng::Camera* camera = engine().mainCamera();
  const float dt = engine().time().deltaTime;
  auto follow = [&](eng::GameObject* cursor, bool shown, bool grows) {
    if (!cursor) return;
    cursor->SetActive(shown);
    eng::Transform& t = cursor->transform();
    if (!shown) {
      // Back to full size while hidden, so the cursor grows from 1 again the next time it shows.
      if (grows) t.SetLocalScale({1, 1, 1});
      return;
    }
    if (camera) {
      const eng::Vec3 at = camera->ScreenToWorldPoint(engine().input().mousePosition());
      t.SetPosition({at.x, at.y, t.position().z});
    }
    if (grows) {
      const eng::Vec3 s = t.localScale();
      t.SetLocalScale(
          {std::min(kCursorGrowTo, s.x + dt), std::min(kCursorGrowTo, s.y + dt), std::min(kCursorGrowTo, s.z + dt)});
    }
  };
  follow(Sword.get(), UsingJusticeSword, false);
  follow(Key.get(), UsingKey() != nullptr, true);
  follow(Hammer.get(), UsingHammer.get() != nullptr, true);
}

void CardBoard::Awake() { instance = this; }

void CardBoard::Connect(const TableSeams& seams) {
  seams_ = seams;
  // The faces of the deck in use appear with the first deal: their pages are read now.
  if (seams_.look) {
    engine().PreloadAtlas((seams_.look->FrontDesign() == 1 ? SpriteAtlasDeck1 : SpriteAtlasDeck2).name());
  }
}

void CardBoard::OnDestroy() {
  // Only the current board clears the pointer; if another board has taken over since, it stays
  // set.
  if (instance == this) instance = nullptr;
}

void CardBoard::Update() {
  if (Playing) {
    const float dt = engine().time().deltaTime;
    PlayingTickCount += dt;
    LoadedLevelTickCount += dt;
  }
  if (!EditorMode) UpdateCursors();
}

void CardBoard::FixedUpdate() {
  seams_.block->FixedStep(engine().time().fixedDeltaTime);
  if (PlayingTickCount >= 0 && NeedFinishFlyAnimation) {
    NeedFinishFlyAnimation = false;
    // Walks a copy, so finishing a card may change the Mesa list.
    for (Card* card : std::vector<Card*>(Mesa)) card->FinishFlyAnimation();
  }
  if (Playing && PlayingTickCount >= kAutomaticAfter && !NeedFinishFlyAnimation && DeckVirado.empty()) {
    ViraCartaSeTiverNoDeck();
    // ViraCartaSeTiverNoDeck has just allowed undo; this automatic turn is not the player's move,
    // so it is closed again.
    _canUseUndowNow = false;
  }
}

}  // namespace game
