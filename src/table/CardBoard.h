#pragma once
// The card table: the five piles, building a round from its layout, dealing
// it, turning stock cards onto the waste pile, the helping card, combo bonus
// cards, the play clock that gates every automatic action, the level files,
// and the statistics of the level being played.

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "table/CardBoardConfig.h"
#include "table/CardBoardSave.h"
#include "table/CoardBoardStatistics.h"
#include "table/PictureSet.h"
#include "table/TableSeams.h"

namespace game {

class Card;
class Cannon;

class CardBoard : public eng::Component {
 public:
  static constexpr const char* kPool = "level";
  static constexpr const char* kPoolEntry = "Card";
  static constexpr const char* kCardPrefab = "prefabs/CardBoard/Card";
  static constexpr int kStockSize = 25;
  static constexpr float kAutomaticAfter = 1.6f;
  static constexpr float kDealStep = 0.1f;
  static constexpr float kDealLead = 0.5f;
  static constexpr float kDealSoundDelay = 0.1f;
  static constexpr float kBannerBlock = 2.5f;
  static constexpr float kBonusBlock = 1.0f;
  static constexpr float kBonusFlySeconds = 1.0f;
  static constexpr float kBonusStep = 0.2f;
  static constexpr float kBonusSpin = 1080.0f;
  static constexpr float kPowerUpSpacing = 30.0f;
  static constexpr float kCursorGrowTo = 1.1f;
  static constexpr float kLockShrinkSeconds = 0.5f;
  static constexpr float kJokerDelay = 0.2f;
  static constexpr float kJokerSeconds = 0.5f;
  static constexpr float kJokerSpin = 1080.0f;
  static constexpr float kShuffleSeconds = 2.0f;
  static constexpr float kShuffleBlock = 2.3f;

  static CardBoard* instance;
  static bool TestingFromEditor;

  // What the table reaches outside itself; the scene that builds the board sets it.
  void Connect(const TableSeams& seams);
  const TableSeams& seams() const { return seams_; }
  // The seams of the table in play; the effects that outlive a card's call reach them here.
  static const TableSeams& Seams() { return instance->seams_; }

  bool CanUseUndowNow() const { return _canUseUndowNow; }
  void SetCanUseUndowNow(bool value) { _canUseUndowNow = value; }
  Card* DraggingCard() const;
  void SetDraggingCard(Card* card);
  int Background = 1;
  eng::Ref<game::Cannon> Cannon;
  int CartasSemUtilidadeAVerificar = 0;
  std::vector<int> CartasSemUtilizadaAVerificarLista{1, 2, 1, 3};
  CardBoardConfig Config;
  std::vector<Card*> Deck;
  eng::Ref<eng::GameObject> Deck2LockedSprite;
  bool Deck2Unlocked = false;
  bool Deck2VirouAgora = false;
  std::vector<Card*> DeckPowerUps;
  std::vector<Card*> DeckVirado;
  std::vector<Card*> DeckVirado2;
  bool EditorMode = false;
  eng::Ref<Card> FocusedCard;
  eng::Ref<eng::GameObject> Hammer;
  eng::Ref<eng::GameObject> Key;
  eng::Vec3 LastCardPosition{};
  int Level = -1;
  CardBoardSave LevelA, LevelB, LevelC, LevelD, LevelE;
  float LoadedLevelTickCount = 0;
  std::vector<Card*> Mesa;
  bool NeedFinishFlyAnimation = false;
  bool Playing = false;
  float PlayingTickCount = 0;
  PictureSet SpriteAtlas{"HudAtlas"};
  PictureSet SpriteAtlasDeck1{"CardDeck1"};
  PictureSet SpriteAtlasDeck2{"CardDeck2"};
  CoardBoardStatistics Stats;
  std::string SubLevel;
  eng::Ref<eng::GameObject> Sword;
  int TotalViradasSemUtilidade = 0;
  // Stock cards whose number the level chose (the first level's opening cards);
  // the helping card does not replace them.
  std::vector<eng::Ref<Card>> DesignedCards;
  eng::Ref<Card> UsingHammer;
  bool UsingJusticeSword = false;
  Card* UsingKey() const;
  void SetUsingKey(Card* card);

  // The scene objects of the piles and the background.
  eng::Ref<eng::GameObject> MesaObject, DeckObject, DeckViradoObject, DeckVirado2Object, DeckPowerUpsObject,
      BackgroundObject;
  eng::Transform* PileObject(game::CardPosition pile) const;
  std::vector<Card*>& Pile(game::CardPosition pile);

  bool Load(int _level, const std::string& _SubLevel, bool ResetDeck);
  bool FinishLevelLoading(const CardBoardSave& slot, bool ResetDeck);
  void FlyCardsFromDeck();
  void ShowLevelStartMessage();
  void AlignCardsDeck();
  void ViraCartaSeTiverNoDeck();
  int CardNumberQuePrecisa() const;
  void PlusCardsBonus(int QtdeCartas);
  void SavePowerUps();
  Card* CartaDeckVirado() const;
  Card* CartaDeckVirado2() const;
  // The round being played, 1 for "" to 5 for "e" (0 for any other letter).
  int ActiveRound() const;
  // How many rounds the loaded level has (the layouts held).
  int TotalRounds() const;
  bool PlayingAMaisDeUmSegundo() const;
  bool LoadPreset(int _Preset);
  // Editor: the cards of the current selection (kept by the editor's selection hooks).
  std::vector<Card*> EditorSelection;

  Card* AddCard(game::CardPosition _positon, CardType _cardtype, int cardNumber, Naipe naipe, bool _Fliped,
                ObstacleKind _Obstacle, bool _Fixed);
  void RemoveAllCards(bool ResetDeck);
  // The booster actions: the second waste pile, the joker, the shuffle of the
  // booster's affected cards, and undoing the last move onto the waste piles.
  void UnlockDeck2();
  void UseJoker();
  void DoShuffle();
  void ShuffleOnFinish();
  bool UndoCardFromDeckVirado();
  // Gives every eligible table card a random face no other table card has.
  void FazShuffle();
  eng::Vec3 DeckPowerUpsFreePosition() const;
  static eng::Vec3 DeckCardPosition(int _position);
  // A random ordinary face: the number is drawn first, then the suit, each in
  // its own statement, so a deal never depends on the order a compiler
  // evaluates the arguments of a call.
  struct Face {
    int number;
    Naipe naipe;
  };
  static Face RandomFace();

  static std::string LevelName(int _level);
  // How many levels the shipped data folder `share` has: levels 1, 2, ... up
  // to the first whose first round is missing.
  static int ShippedLevelCount(const std::filesystem::path& share);
  // Levels from this number on are test levels, off the map's numbered run;
  // one whose first round is shipped can still be opened directly.
  static constexpr int kFirstTestLevel = 900;
  // A test level whose first round the shipped data folder `share` has.
  static bool IsShippedTestLevel(const std::filesystem::path& share, int _level);
  void PreLoadLevel(int _level);
  // Writes the configuration and the current round to the editor copies; false when a write failed.
  bool Save();
  // A general picture, or "" (logged) when the set lacks it.
  std::string GetSprite(const std::string& name) const;
  // A card face from the chosen design, else the general set, or "" (logged).
  std::string GetCardSprite(const std::string& name) const;

  // Takes a card out of every pile list (it is going away).
  void Forget(Card* card);
  // A layout slot by round letter, or null for any other letter.
  CardBoardSave* Slot(const std::string& letter);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  eng::Routine PlusCardsBonusRoutine(int n);
  eng::Routine ShuffleRoutine();
  bool Designed(const Card* card) const;
  // Moves the top stock card onto waste pile `pile`; a designed card keeps its number only on this first turn.
  void TurnTopOnto(int pile);
  void UpdateCursors();
  void ReleaseCard(Card* card);

  TableSeams seams_;
  bool _canUseUndowNow = false;
  eng::Ref<Card> _draggingCard;
  eng::Ref<Card> _usingKey;
};

}  // namespace game
