/*
 * Polls the card board's statistics every frame and turns them into bar widths, label texts and
 * star pops. ScoreAnim trails the credited score and drives the rolling number and the score bar,
 * while the stars test the credited score itself, so a star can pop before the bar reaches its
 * mark. CheckStar counts a star on the board at once and, when the star has a child to animate,
 * leaves the gold and the lit sprite to later steps of that animation. Callbacks that run later
 * hold eng::Ref handles and test them first, because their objects may be gone by then.
 */
#include "play/ScoreCombo.h"

#include <algorithm>
#include <string>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/MathFn.h"
#include "play/CoinBonus.h"
#include "table/CardBoard.h"

namespace game {

ScoreCombo* ScoreCombo::instance = nullptr;

namespace {

// The shares add up to 0.92, so the bar stands at 147.2 of its 160 units when the third threshold
// is reached; the rest fills only with points beyond it.
constexpr float kFirstShare = 0.28f;
constexpr float kSecondShare = 0.32f;
constexpr float kThirdShare = 0.32f;

// A segment's share of the way from `from` to `to`; a segment of no length counts as passed.
// In double, so thresholds at the ends of the int range cannot overflow.
float Segment(float score, int from, int to) {
  const double length = static_cast<double>(to) - from;
  return to > from ? static_cast<float>((score - static_cast<double>(from)) / length) : 1.0f;
}

}  // namespace

// With thresholds 1000, 2000 and 3000, a score of 1500 gives 0.28 + 0.5 * 0.32 = 0.44 of the bar,
// or 70.4 units. Past the third threshold the last segment grows beyond 1, and the clamp holds the
// bar at full width from 3250 on.
float ScoreCombo::ScoreBarWidth(float score, int s1, int s2, int s3) {
  float fraction = 0;
  if (score <= static_cast<float>(s1))
    fraction = Segment(score, 0, s1) * kFirstShare;
  else if (score <= static_cast<float>(s2))
    fraction = kFirstShare + Segment(score, s1, s2) * kSecondShare;
  else
    fraction = kFirstShare + kSecondShare + Segment(score, s2, s3) * kThirdShare;
  return std::clamp(fraction * kScoreBarWidth, 0.0f, kScoreBarWidth);
}

void ScoreCombo::Awake() { instance = this; }

void ScoreCombo::OnDestroy() {
  // Only the registered object clears the pointer, so destroying an old one leaves a newer one in
  // place.
  if (instance == this) instance = nullptr;
}

void ScoreCombo::Start() {
  ShowThresholds(false);
  // An active child means a star in mid-pop, and CheckStar refuses to award a star whose child is
  // on.
  for (eng::GameObject* child : {Star1Child.get(), Star2Child.get(), Star3Child.get()})
    if (child) child->SetActive(false);
  StartGlow();
}

void ScoreCombo::ShowThresholds(bool show) {
  for (eng::Text* label : {ScoreLabel1Star.get(), ScoreLabel2Star.get(), ScoreLabel3Star.get()})
    if (label) label->gameObject().SetActive(show);
}

void ScoreCombo::StartGlow() {
  eng::Ref<ScoreCombo> self(this);
  // Invoked under a name so that OnDisable can cancel the start while the delay is still running.
  Invoke(
      [self] {
        if (!self || !self->ComboFillAdd) return;
        auto* image = self->ComboFillAdd->GetComponent<eng::Image>();
        if (!image) return;
        image->SetColor({1, 1, 1, kGlowFrom});
        self->glow_ = eng::DOFade(*image, kGlowTo, kGlowSeconds).SetLoops(-1, eng::LoopType::Yoyo);
      },
      kGlowDelay, "StartGlow");
}

// Covers both stages of the glow: the start still waiting in Invoke, and the looping fade, which
// never finishes by itself.
void ScoreCombo::OnDisable() {
  CancelInvoke("StartGlow");
  glow_.Kill();
  if (ComboFillAdd)
    if (auto* image = ComboFillAdd->GetComponent<eng::Image>()) engine().tweens().Kill(eng::TweenKey(*image));
}

void ScoreCombo::Update() {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  const CoardBoardStatistics& stats = board->Stats;
  const CardBoardConfig& config = board->Config;
  const int combo = stats.CardsCombo();

  // Texts are rewritten only when the frame count divides by 30, so a new value waits for the next
  // such frame; the bar widths below follow every frame.
  if (engine().time().frameCount % kRefreshFrames == 0) {
    if (ScoreLabel1Star) ScoreLabel1Star->SetText(std::to_string(config.Score1Star));
    if (ScoreLabel2Star) ScoreLabel2Star->SetText(std::to_string(config.Score2Star));
    if (ScoreLabel3Star) ScoreLabel3Star->SetText(std::to_string(config.Score3Star));
    if (ComboLabel) ComboLabel->SetText(std::to_string(combo));
  }
  if (combo != ComboLabelValue) {
    ComboLabelValue = combo;
    if (ComboLabel) {
      eng::Transform& t = ComboLabel->transform();
      // A pulse cut short leaves the label at an in-between scale; without the kill and the reset,
      // the next yoyo would start from there and return to it.
      engine().tweens().Kill(eng::TweenKey(t));
      t.SetLocalScale({1, 1, 1});
      eng::DOScale(t, kPulseScale, kPulseSeconds).SetLoops(2, eng::LoopType::Yoyo).SetEase(eng::Ease::OutBack);
    }
  }
  if (ComboMax) ComboMax->gameObject().SetActive(stats.MaxCombo > 0);
  if (ComboFill) {
    // One play is worth 205 / 25 = 8.2 units, so a combo of 10 gives a width of 82.
    const float width = static_cast<float>(combo) * kComboBarWidth / kComboBarPlays;
    ComboFill->SetSizeDelta({width, ComboFill->sizeDelta().y});
    if (ComboFillAdd) ComboFillAdd->SetSizeDelta(ComboFill->sizeDelta());
    // Uses the fill's scale: a best combo of 10 puts the mark 82 - 5 = 77 units past the fill's
    // own x.
    if (ComboMax)
      ComboMax->SetAnchoredPositionX(ComboFill->anchoredPosition().x +
                                     static_cast<float>(stats.MaxCombo) * kComboBarWidth / kComboBarPlays -
                                     kComboMaxInset);
  }

  const float score = static_cast<float>(stats.Score);
  // Rolls only while the shown score is at or below the credited one; if the score drops, the
  // display holds its value until the score catches up. yVelocity carries the speed from frame to
  // frame.
  if (ScoreAnim <= score)
    ScoreAnim = eng::MathFn::SmoothDamp(ScoreAnim, score, yVelocity, kSmoothTime, eng::MathFn::kInfinity,
                                        engine().time().deltaTime);
  // ScoreAnimUI starts at -1, so the first pass writes the label even for a score of 0.
  if (ScoreAnim != ScoreAnimUI) {
    ScoreAnimUI = ScoreAnim;
    if (ScoreLabel) ScoreLabel->SetText(std::to_string(eng::MathFn::RoundToInt(ScoreAnim)));
  }
  if (ScoreFill)
    ScoreFill->SetSizeDelta(
        {ScoreBarWidth(ScoreAnim, config.Score1Star, config.Score2Star, config.Score3Star), kScoreBarHeight});

  // The test is strict: with a threshold of 1000 the star comes at 1001.
  if (!Star1On && stats.Score > config.Score1Star) CheckStar(config.Score1Star, Star1.get(), Star1On, Star1Child.get());
  if (!Star2On && stats.Score > config.Score2Star) CheckStar(config.Score2Star, Star2.get(), Star2On, Star2Child.get());
  if (!Star3On && stats.Score > config.Score3Star) CheckStar(config.Score3Star, Star3.get(), Star3On, Star3Child.get());
}

// The child's active flag is the whole state: CheckStar sets it, and the end of the shrink clears
// it after 0.5 + 0.3 = 0.8 s.
bool ScoreCombo::StarsPopping() const {
  for (const eng::Ref<eng::GameObject>& child : {Star1Child, Star2Child, Star3Child})
    if (child && child->activeSelf()) return true;
  return false;
}

void ScoreCombo::CheckStar(int _Score, eng::Image* _Star, bool& StarOn, eng::GameObject* starChild) {
  CardBoard* board = CardBoard::instance;
  if (!board || StarOn || _Score >= board->Stats.Score) return;
  if (starChild && starChild->activeSelf()) return;
  // Set before the rest, through the caller's own flag, so the star cannot be earned again on the
  // next frame.
  StarOn = true;

  if (starChild) {
    eng::Transform& t = starChild->transform();
    starChild->SetActive(true);
    // The child grows from nothing while dropping 25 units in 0.3 s, rests until 0.5 s, then
    // shrinks while rising 25. Both moves are relative and cancel out, so it ends at the height
    // where it began.
    t.SetLocalScale({0, 0, 0});
    eng::DOScale(t, 1.0f, kStarPopSeconds).SetEase(eng::Ease::OutBack);
    eng::DOLocalMoveY(t, -kStarDrop, kStarPopSeconds).SetRelative();
    eng::Ref<eng::Image> star(_Star);
    eng::Ref<eng::GameObject> child(starChild);
    eng::Ref<ScoreCombo> self(this);
    eng::DOScale(t, kStarShrinkTo, kStarPopSeconds)
        .SetDelay(kStarHold)
        .SetEase(eng::Ease::OutBack)
        .OnStart([self] {
          if (self) CoinBonus::Spawn(kStarGold, self->transform().position());
        })
        .OnComplete([star, child] {
          if (star) star->SetSprite(kStarOnSprite);
          if (child) child->SetActive(false);
        });
    eng::DOLocalMoveY(t, kStarDrop, kStarPopSeconds).SetDelay(kStarHold).SetRelative();
  } else {
    CoinBonus::Spawn(kStarGold, transform().position());
    if (_Star) _Star->SetSprite(kStarOnSprite);
  }

  const int total = ++board->Stats.TotalStars;
  eng::Log::Info(std::to_string(total) + " Stars");
  static constexpr const char* kSounds[] = {"1Star", "2Star", "3Star"};
  // The sound follows the running count, not which star was earned; the range test guards the
  // array index.
  if (total >= 1 && total <= 3) engine().audio().Play(kSounds[total - 1]);
}

void ScoreCombo::MouseEnter() {
  for (eng::Text* label : {ScoreLabel1Star.get(), ScoreLabel2Star.get(), ScoreLabel3Star.get()}) {
    if (!label) continue;
    label->gameObject().SetActive(true);
    // The fade needs the label active and starting from nothing, or it would show at its old
    // alpha.
    label->SetAlpha(0);
    eng::DOFade(*label, 1, kHoverFadeSeconds);
  }
  if (ScoreLabel) eng::DOFade(*ScoreLabel, 0, kHoverFadeSeconds);
}

// The thresholds stay active at zero alpha after the first hover; only their visibility swaps with
// the rolling score.
void ScoreCombo::MouseExit() {
  for (eng::Text* label : {ScoreLabel1Star.get(), ScoreLabel2Star.get(), ScoreLabel3Star.get()})
    if (label) eng::DOFade(*label, 0, kHoverFadeSeconds);
  if (ScoreLabel) eng::DOFade(*ScoreLabel, 1, kHoverFadeSeconds);
}

}  // namespace game
