/*
 * Turns key presses into the clicks that the cards, the stock and the booster bar already take,
 * with where_, card_ and booster_ holding the focus between frames. Update first repairs a focus
 * that has gone stale, then gives the keys to the bar or to the table; LateUpdate places the rings
 * from the outcome. The places to focus are listed afresh for every question, because a play can
 * change them. ReadKeys is the gate: past it Board is set, and the methods that act on the table
 * rely on that.
 */
#include "play/LevelKeyboard.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/script/ProbeRegistry.h"
#include "play/Level.h"
#include "play/LevelBooster.h"
#include "play/LevelBoosters.h"
#include "play/formHelp.h"
#include "table/BoosterType.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/PlayableCards.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"

namespace game {

LevelKeyboard* LevelKeyboard::instance = nullptr;

void LevelKeyboard::Awake() { instance = this; }

// A keyboard that woke later may have taken over instance, and it must stay registered when this
// one goes.
void LevelKeyboard::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::string LevelKeyboard::Focus() const {
  switch (where_) {
    case Where::Card:
      return card_ ? card_->FaceName() : std::string();
    case Where::Stock:
      return "stock";
    case Where::Booster:
      return booster_ ? "booster:" + std::string(BoosterTypeName(booster_->Booster)) : std::string();
    case Where::Nothing:
      break;
  }
  return {};
}

void LevelKeyboard::RegisterProbes(eng::ProbeRegistry& probes) {
  // Asks through instance instead of capturing an object, so the probe still answers, with "",
  // when there is no keyboard.
  probes.Register("focus", [] { return instance ? instance->Focus() : std::string(); });
}

// The stock comes last so that FocusFirst prefers a card. Refocus takes the first match, so the
// cards' order here decides which one gets the focus.
std::vector<LevelKeyboard::Stop> LevelKeyboard::Stops() const {
  std::vector<Stop> stops;
  if (!Board) return stops;
  for (Card* c : PlayableCards::OnTable(*Board)) stops.push_back({c, c->transform().position()});
  if (!Board->Deck.empty()) stops.push_back({nullptr, Board->Deck.back()->transform().position()});
  return stops;
}

bool LevelKeyboard::ReadKeys() const {
  return Level::instance && Level::instance->Playing && Board && Board->PlayingAMaisDeUmSegundo();
}

void LevelKeyboard::Update() {
  // A key that closed a dialog this frame is not played on the table as well.
  // The hint bubble leaves the table playable; only Return is its own.
  const bool hint = Dialogs::Modals.size() == 1 && formHelp::instance &&
                    &Dialogs::Modals.back()->gameObject() == &formHelp::instance->gameObject();
  const bool dialog = !Dialogs::Modals.empty() && !hint;
  const bool quiet = dialog || dialogLastFrame_;
  // Stored before the early return below so it stays current on every path. By LateUpdate it tells
  // whether a dialog is open in this frame, which is how ShowRings uses it.
  dialogLastFrame_ = dialog;
  if (!ReadKeys()) {
    where_ = Where::Nothing;
    return;
  }
  // Runs even while a dialog has the keys, so the focus is valid when it closes. With no card to
  // start from, the lowest float puts every card to the right.
  if (where_ != Where::Booster) Refocus(card_ ? card_->transform().position().x : -std::numeric_limits<float>::max());
  if (quiet) return;
  const eng::Input& in = engine().input();
  // B and U work from the table and from the bar alike. B changes where_ at once, so other keys of
  // the same frame already go to the new place.
  if (in.GetKeyDown("B")) ToggleBar();
  if (in.GetKeyDown("U")) Undo();
  const bool press = in.GetKeyDown("Space") || (in.GetKeyDown("Return") && !hint);
  if (where_ == Where::Booster) {
    if (in.GetKeyDown("Left")) MoveInBar(-1);
    if (in.GetKeyDown("Right")) MoveInBar(1);
    if (press) PressBooster();
    return;
  }
  if (in.GetKeyDown("Left")) Move({-1, 0});
  if (in.GetKeyDown("Right")) Move({1, 0});
  if (in.GetKeyDown("Up")) Move({0, 1});
  if (in.GetKeyDown("Down")) Move({0, -1});
  if (press) Play();
}

void LevelKeyboard::FocusFirst() {
  const std::vector<Stop> stops = Stops();
  if (stops.empty()) {
    where_ = Where::Nothing;
    card_ = nullptr;
    return;
  }
  card_ = stops.front().card;
  where_ = card_ ? Where::Card : Where::Stock;
  stockChosen_ = false;
}

void LevelKeyboard::Refocus(float from) {
  if (where_ == Where::Card && card_ && PlayableCards::CanPlayNow(*Board, *card_)) return;
  // A deck with cards adds the stock as a stop, so the list has a front whenever the test below
  // reads it.
  const std::vector<Stop> stops = Stops();
  // The stock keeps the focus the player gave it; one it got for want of a card gives way to a card.
  if (where_ == Where::Stock && !Board->Deck.empty() && (stockChosen_ || !stops.front().card)) return;
  if (where_ == Where::Card) {
    // With stops listed at x 40, 160 and 220, a card played at 100 passes the focus to 160; one
    // played at 220 finds nothing further right and falls through to the first, 40.
    for (const Stop& s : stops)
      if (s.card && s.at.x > from) {
        card_ = s.card;
        return;
      }
  }
  FocusFirst();
}

void LevelKeyboard::Move(eng::Vec2 direction) {
  const eng::Vec3 here = card_ ? card_->transform().position()
                               : (Board->Deck.empty() ? eng::Vec3{} : Board->Deck.back()->transform().position());
  // With no focus there is no place to measure from, so the first arrow key only brings the focus
  // back.
  if (where_ == Where::Nothing) return FocusFirst();
  // The nearest stop that way; off the line counts double.
  float best = std::numeric_limits<float>::max();
  const Stop* next = nullptr;
  const std::vector<Stop> stops = Stops();
  for (const Stop& s : stops) {
    // Skips the stop that has the focus. The stock's card is null, so a null match counts as the
    // same stop only while the stock is focused.
    if (s.card == card_.get() && (s.card || where_ == Where::Stock)) continue;
    const float dx = s.at.x - here.x, dy = s.at.y - here.y;
    const float along = dx * direction.x + dy * direction.y;
    if (along <= 0) continue;
    const float across = std::fabs(dx * direction.y - dy * direction.x);
    // Going right from (0, 0), a card at (100, 10) costs 100 + 20 = 120 and one at (60, 50) costs
    // 60 + 100 = 160, so the farther but straighter one wins.
    if (along + 2 * across < best) {
      best = along + 2 * across;
      next = &s;
    }
  }
  if (!next) return;
  card_ = next->card;
  where_ = card_ ? Where::Card : Where::Stock;
  stockChosen_ = where_ == Where::Stock;
}

void LevelKeyboard::Play() {
  if (where_ == Where::Stock) {
    if (Board->Deck.empty()) return;
    Board->Deck.back()->Click();
    // Turning the stock gives up the player's choice of it: the focus goes to a playable card, or
    // back to the stock if there is none.
    where_ = Where::Nothing;
    card_ = nullptr;
    FocusFirst();
    return;
  }
  if (where_ != Where::Card || !card_) return;
  // Read before the click, which may take the card from its place.
  const float from = card_->transform().position().x;
  card_->Click();
  Refocus(from);
}

void LevelKeyboard::Undo() {
  LevelBooster* undo = LevelBooster::BoosterUndo;
  LevelBoosters* bar = LevelBoosters::instance;
  if (!undo || !bar) return;
  // One press opens the undo booster and, if that makes it active at once, uses it below. While
  // another booster is active, U does nothing.
  if (!bar->ActiveBooster) undo->ClickBooster();
  if (bar->ActiveBooster.get() == undo && Board->CanUseUndowNow()) bar->UseBooster();
}

void LevelKeyboard::ToggleBar() {
  LevelBoosters* bar = LevelBoosters::instance;
  if (!bar) return;
  if (where_ == Where::Booster) {
    if (bar->ActiveBooster) bar->Close();
    where_ = Where::Nothing;
    booster_ = nullptr;
    FocusFirst();
    return;
  }
  const std::vector<LevelBooster*> shown = bar->Visible();
  if (shown.empty()) return;
  booster_ = shown.front();
  where_ = Where::Booster;
}

void LevelKeyboard::MoveInBar(int step) {
  LevelBoosters* bar = LevelBoosters::instance;
  if (!bar || bar->ActiveBooster) return;
  std::vector<LevelBooster*> shown = bar->Visible();
  size_t at = 0;
  while (at < shown.size() && shown[at] != booster_.get()) ++at;
  // A booster no longer shown leaves at equal to the size: a step right then counts as past the
  // end, and a step left lands on the last one shown.
  const bool past = step < 0 ? at == 0 : at + 1 >= shown.size();
  if (!past) {
    // A step of -1 wraps round as size_t and the sum wraps back, so 2 becomes 1.
    booster_ = shown[at + static_cast<size_t>(step)];
    return;
  }
  // At the bar's end the bar turns, bringing the next booster in.
  if (step < 0)
    bar->Left();
  else
    bar->Right();
  // Read again because turning changes what is shown. If the bar did not turn, the same end
  // booster keeps the focus.
  shown = bar->Visible();
  if (!shown.empty()) booster_ = step < 0 ? shown.front() : shown.back();
}

void LevelKeyboard::PressBooster() {
  LevelBoosters* bar = LevelBoosters::instance;
  if (!bar || !booster_) return;
  if (bar->ActiveBooster) {
    bar->UseBooster();
    return;
  }
  booster_->ClickBooster();
}

void LevelKeyboard::LateUpdate() { ShowRings(); }

void LevelKeyboard::ShowRings() {
  // A dialog over the table hides the rings with the table it dims.
  const Where shown = dialogLastFrame_ ? Where::Nothing : where_;
  Card* over = shown == Where::Card                                     ? card_.get()
               : shown == Where::Stock && Board && !Board->Deck.empty() ? Board->Deck.back()
                                                                        : nullptr;
  if (FocusRing) {
    if (FocusRing->activeSelf() != (over != nullptr)) FocusRing->SetActive(over != nullptr);
    if (over) {
      eng::Transform& ring = FocusRing->transform();
      const eng::Vec3 at = over->transform().position();
      ring.SetPosition({at.x, at.y, at.z - kRingNearer});
      // The card's world scale becomes the ring's local scale, so the sizes agree while the ring's
      // parent is unscaled.
      ring.SetLocalScale(over->transform().lossyScale());
    }
  }
  LevelBoosters* bar = LevelBoosters::instance;
  if (eng::GameObject* ring = bar ? bar->FocusRing.get() : nullptr) {
    LevelBooster* on = shown == Where::Booster ? booster_.get() : nullptr;
    if (ring->activeSelf() != (on != nullptr)) ring->SetActive(on != nullptr);
    // Behind the button, on its slot.
    if (on && ring->transform().parent() != on->transform().parent())
      ring->transform().SetParent(on->transform().parent(), false);
    if (on) {
      // Both now have the same parent, so the local position can be copied as it stands.
      ring->transform().SetLocalPosition(on->transform().localPosition());
      ring->transform().SetSiblingIndex(on->transform().GetSiblingIndex());
    }
  }
}

}  // namespace game
