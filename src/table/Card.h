#pragma once
// One card on the card table: its record, the cards lying on top of it and
// below it, turning over when uncovered, the player's clicks, the fit rule,
// the moves onto the waste piles and back, and their animations and sounds.

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/SortingLayers.h"
#include "engine/tween/Tween.h"
#include "table/CardSave.h"

namespace eng {
class Collider2D;
using BoxCollider2D = Collider2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class CardBoard;

// An editor label on a card (its depth, or the "fixed" mark).
class CardLabel : public eng::Component {
 public:
  std::string text;
};

class Card : public eng::Component {
 public:
  static constexpr const char* kTag = "Card";
  // Draw layers: the table's, and the one above the user interface.
  static constexpr int kDefaultLayer = eng::SortingLayers::kDefault;
  static constexpr int kCanvasMainLayer = eng::SortingLayers::kCanvasMain;
  static constexpr int kFrontLayerOrder = 100;

  static constexpr float kFlipSeconds = 0.2f;
  static constexpr float kToWasteSeconds = 0.4f;
  static constexpr float kToWasteNearer = 150.0f;
  static constexpr float kSpinSeconds = 0.3f;
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseSeconds = 0.15f;
  static constexpr float kFlyOffsetX = -50.0f;
  static constexpr float kFlyStartDelay = 0.5f;
  static constexpr float kFlyMoveSeconds = 0.5f;
  static constexpr float kFlyTurnDelay = 0.7f;
  static constexpr float kFlyTurnSeconds = 0.5f;
  static constexpr float kFlyBlockExtra = 1.2f;
  static constexpr float kWrongShakeSeconds = 0.3f;
  static constexpr float kWrongShakeStrength = 15.0f;
  static constexpr float kTargetShakeSeconds = 1.0f;
  static constexpr float kTargetShakeStrength = 0.05f;
  static constexpr float kTargetShakeBackSeconds = 0.2f;
  static constexpr int kShakeVibrato = 30;
  static constexpr float kShakeRandomness = 90.0f;
  static constexpr float kRemoveDrop = 1000.0f;
  static constexpr float kBackToStockNearer = 50.0f;
  static constexpr float kBackToStockTurnSeconds = 0.3f;
  static constexpr float kBackToStockMoveSeconds = 0.5f;
  static constexpr float kUndoSeconds = 0.3f;
  static constexpr float kShuffleOutX = 1000.0f;
  static constexpr float kShuffleOutTurn = 720.0f;
  static constexpr float kShuffleSeconds = 1.0f;
  static constexpr float kShuffleBackTurn = 1080.0f;
  static constexpr float kPowerUpRiseSpeed = 100.0f;
  static constexpr float kPowerUpRiseTop = 30.0f;
  // Waste cards with more cards than this on top are not drawn.
  static constexpr int kWasteCardsDrawn = 3;

  // Every card object that is active.
  static std::vector<Card*> ListCards;

  // Wired by the card template.
  eng::SpriteRenderer* frontSprite = nullptr;
  eng::SpriteRenderer* backSprite = nullptr;
  eng::GameObject* Base = nullptr;
  eng::GameObject* Selection = nullptr;
  eng::GameObject* RedSelection = nullptr;
  // The soft outline shown while the card can be played, when the player asks for it.
  eng::GameObject* PlayableMark = nullptr;
  eng::SpriteRenderer* ObstacleSprite = nullptr;
  eng::SpriteRenderer* ObstacleSpriteFrontLayer = nullptr;
  eng::GameObject* FireAnimation = nullptr;
  eng::GameObject* Smoke = nullptr;
  eng::BoxCollider2D* Collider = nullptr;

  CardSave Info;
  CardUndo UndoInfo;
  bool ComCartaEmCima = false;
  bool PlayingFireSound = false;
  bool KillingFire = false;
  // Hit by a blast or a rocket and burning away (a card is hit once).
  bool Exploding = false;
  eng::Tween TremeTween;
  eng::Vec3 PositionBeforeShuffle{};
  eng::Vec3 RotationBeforeShuffle{};
  bool FlippedBeforeShuffle = false;
  bool JaFezShuffle = false;
  eng::GameObject* LabelZ = nullptr;
  eng::GameObject* LabelFixed = nullptr;
  std::vector<Card*> CartasEmBaixo;
  std::vector<Card*> CartasEmCima;
  eng::Tween Tremidinha;
  eng::Vec3 OldRotation{};

  game::CardPosition CardPosition() const { return _cardPosition; }
  // Moves the card to the pile's list and under the pile's object, keeping its world position.
  void SetCardPosition(game::CardPosition position);
  int CardNumber() const { return Info.CardNumber; }
  void SetCardNumber(int number);
  Naipe CardNaipe() const { return Info.CardNaipe; }
  void SetCardNaipe(Naipe naipe);
  ObstacleKind Obstacle() const { return Info.Obstacle; }
  // Keeps the water count, the fire list and the obstacle picture right.
  void SetObstacle(ObstacleKind obstacle);
  const std::string& CardSprite() const { return _cardSprite; }
  bool ComCartaEmCimaComMesmoZ() const { return _comCartaEmCimaComMesmoZ; }

  void Init(CardType _cardtype, int _cardNumber, Naipe _naipe, bool _Flipped, ObstacleKind _Obstacle, bool _Fixed);
  void AdjustCardSprite();
  static void UpdateGraphics();

  void Click();
  bool PodeVirar() const;
  bool PodeCombinar() const;
  // Asked of a waste top: does `card` fit on it.
  bool CombinaCom(const Card& card) const;
  bool CheckComCartasEmCima();
  void CheckCardMesa();
  void CheckCardDeck();
  // Special cards that act on a click; true when one acted.
  bool CheckSpecialCards();
  // A click on a table card while the sword aims.
  void CheckCardMesa_UsingJusticeSword();
  // This card is hit by a blast (delay 1) or a rocket (delay 0).
  void BombaVaiExplodir(float _delay);
  // A found joker or power-up card flies away and unlocks its booster.
  void MoveWildCardToPowerUp(bool ShowUseDialog);
  // Removes the card's water and puffs every fire; one smoke puff on a burning card.
  void ExplodeWater();
  void KillFire();

  void FlipAnimating();
  // The base is turning (a flip or a spin is running).
  bool Flipping() const;
  void FlipToDeckVirado(int _Deck);
  void FlyFromDeck(float _delay);
  void FinishFlyAnimation();
  void Treme();
  void LiberaCarta();
  void LiberaCartasEmBaixo();
  void Mata();
  void Mata(bool LiberaEmBaixo);
  // Takes the card's last move onto a waste pile back; false when it may not be undone.
  bool Undo();
  // The shuffle's steps: out of the view to one side, then (when the flight
  // ends) swapped with a partner from the affected list, or given a new face.
  void MoveOutToLeft();
  void MoveOutToRight();
  void ShuffleCard();
  void ChangeRandomToAnotherCard();
  void MoveBackToDeck();
  void BringToFrontLayer();
  void MoveBackToDefaultLayer();

  // The cover relation with another card ends (also used by LiberaCartasEmBaixo).
  void EndContact(Card& other);
  // Face as scripts name it: "7H", "KS", or the kind ("joker", "key", "bomb", "rocketleft", "coin").
  std::string FaceName() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnSpawned() override;
  void OnDespawned() override;
  bool HandlesPointer() const override { return true; }
  void OnPointerEnter(const eng::PointerEvent&) override;
  void OnPointerExit(const eng::PointerEvent&) override;
  void OnPointerDown(const eng::PointerEvent&) override;
  void OnPointerUp(const eng::PointerEvent&) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

 private:
  // The turn between face and back; the card takes no click while it runs.
  eng::Tween flipTween_;
  static Card* CardOf(eng::Collider2D& collider);
  float Depth() const;
  void SetPicturesShown(bool shown);
  void StopTargetShake();
  void UpdateTargetShake();
  void UpdateEditorMarks();
  void UpdatePowerUpRise();
  void UpdatePlayableMark();
  bool IsShakeTarget() const;
  void SetColliderOn(bool on);
  // Ends every cover relation of the card, on both sides.
  void ClearCover();
  void MoveOut(float x, float turn);
  // Flies to a stored place and turns to stored angles (a full extra spin), collider on at arrival.
  void FlyBackTo(eng::Vec3 position, eng::Vec3 angles, bool flipped);
  void Play(const char* sound, float delay = 0);

  std::string _cardSprite;
  game::CardPosition _cardPosition = game::CardPosition::Deck;
  bool _comCartaEmCimaComMesmoZ = false;
  bool picturesShown_ = true;
};

}  // namespace game
