/*
 * Turns a target object, an end value and a duration into a tween on the engine's shared manager.
 * Each shortcut finds that manager through its target and passes a key, a getter for the start
 * value and a setter for each step. The lambdas hold a raw pointer to the target, so they rely on
 * the tween ending when the object does. Setters write straight to the object, so two tweens on
 * the same property overwrite each other, while the one-axis versions are built to run side by
 * side.
 */
#include "engine/animate/TweenShortcuts.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

TweenManager& Tweens(const Transform& t) { return t.gameObject().engine().tweens(); }
TweenManager& Tweens(const Component& c) { return c.engine().tweens(); }

// The start angles moved by whole turns so that each axis's change to `to`
// is at most half a turn.
Vec3 Toward(Vec3 from, Vec3 to) {
  // The start is shifted and the end left alone, so the tween finishes on exactly the angles asked
  // for. From 350 to 10 the difference is 20, so the start becomes -10 and the angle climbs 20
  // degrees instead of falling 340.
  return {to.x - DeltaAngle(from.x, to.x), to.y - DeltaAngle(from.y, to.y), to.z - DeltaAngle(from.z, to.z)};
}

// Shared by both text classes, with `characters` supplying the length. The setter asks for the
// length at each step, so a text changed during the tween is measured as it is then. With 12
// characters, a value of 11 sets the limit to 11, while 12 sets -1 and lifts it, so text added
// afterwards is not cut off.
template <class Owner, class Count>
Tween VisibleCharacters(Owner& text, int count, float duration, Count characters) {
  Owner* p = &text;
  return Tweens(text).To(
      TweenKey(text),
      [p, characters] {
        // A negative limit means unlimited. It has to become a real count here, or a tween from
        // unlimited down to 5 would start at -1 instead of the full length.
        int m = p->maxVisibleCharacters();
        return m < 0 ? characters(*p) : m;
      },
      [p, characters](int v) { p->SetMaxVisibleCharacters(v >= characters(*p) ? -1 : v); }, count, duration);
}

}  // namespace

// The address is taken after conversion to Component, which can differ from the derived object's
// own address when a class has several bases. Pass this key rather than a plain `&object` when
// looking a tween up.
const void* TweenKey(const Component& c) { return &c; }

// Writes all three world axes at each step, so it overrides a DOMoveX, DOMoveY or DOMoveZ running
// on the same transform.
Tween DOMove(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to, duration);
}

Tween DOMoveX(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->position().x; },
      [p](float v) {
        // The other two axes are read at each step, not captured at the start, so DOMoveX and
        // DOMoveY can run together and give a diagonal move.
        Vec3 w = p->position();
        p->SetPosition({v, w.y, w.z});
      },
      to, duration);
}

Tween DOMoveY(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->position().y; },
      [p](float v) {
        Vec3 w = p->position();
        p->SetPosition({w.x, v, w.z});
      },
      to, duration);
}

Tween DOMoveZ(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->position().z; },
      [p](float v) {
        // Keeping the current x and y lets depth change while another tween moves the object
        // across the screen.
        Vec3 w = p->position();
        p->SetPosition({w.x, w.y, v});
      },
      to, duration);
}

// Works in the parent's space, so the object still follows a parent that moves during the tween.
Tween DOLocalMove(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, to, duration);
}

Tween DOLocalMoveX(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->localPosition().x; },
      [p](float v) {
        // As in DOMoveX, y and z are fetched afresh so that tweens on the other local axes are not
        // undone.
        Vec3 l = p->localPosition();
        p->SetLocalPosition({v, l.y, l.z});
      },
      to, duration);
}

Tween DOLocalMoveY(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->localPosition().y; },
      [p](float v) {
        Vec3 l = p->localPosition();
        p->SetLocalPosition({l.x, v, l.z});
      },
      to, duration);
}

Tween DOLocalMoveZ(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->localPosition().z; },
      [p](float v) {
        Vec3 l = p->localPosition();
        p->SetLocalPosition({l.x, l.y, v});
      },
      to, duration);
}

Tween DOScale(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, to, duration);
}

// Every axis heads for the same value from wherever it stands: a scale of (1, 2, 1) sent to 3 ends
// as (3, 3, 3), with y changing less than the others.
Tween DOScale(Transform& t, float to, float duration) { return DOScale(t, Vec3{to, to, to}, duration); }

Tween DOScaleX(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->localScale().x; },
      [p](float v) {
        // The current y and z go back unchanged, so a squash on one axis can overlap a stretch on
        // another.
        Vec3 s = p->localScale();
        p->SetLocalScale({v, s.y, s.z});
      },
      to, duration);
}

Tween DOScaleY(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Tweens(t).To(
      &t, [p] { return p->localScale().y; },
      [p](float v) {
        Vec3 s = p->localScale();
        p->SetLocalScale({s.x, v, s.z});
      },
      to, duration);
}

// The mode only changes the start value; the end is `euler` either way. From 0 to 360, Fast shifts
// the start to 360 and nothing visibly turns, while FastBeyond360 runs from 0 to 360 as a full
// spin.
Tween DORotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  Transform* p = &t;
  const bool shortWay = mode == RotateMode::Fast;
  return Tweens(t).To(
      &t, [p, euler, shortWay] { return shortWay ? Toward(p->eulerAngles(), euler) : p->eulerAngles(); },
      [p](Vec3 v) { p->SetEulerAngles(v); }, euler, duration);
}

// Same choice of start as DORotate, but on the angles relative to the parent, so a turning parent
// adds its own rotation.
Tween DOLocalRotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  Transform* p = &t;
  const bool shortWay = mode == RotateMode::Fast;
  return Tweens(t).To(
      &t, [p, euler, shortWay] { return shortWay ? Toward(p->localEulerAngles(), euler) : p->localEulerAngles(); },
      [p](Vec3 v) { p->SetLocalEulerAngles(v); }, euler, duration);
}

// Shakes the local position although the name does not say so; a moving parent carries the shaking
// object along.
Tween DOShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Tweens(t).Shake(
      &t, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, duration, strength, vibrato,
      randomness, fadeOut);
}

// The strength goes on as a single number, not spread into a Vec3 here, so Shake decides how it
// applies to the axes.
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Tweens(t).Shake(
      &t, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, duration, strength, vibrato,
      randomness, fadeOut);
}

// Acts on local Euler angles, so the strength is in degrees. There is no target angle, hence no
// short-way adjustment.
Tween DOShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Tweens(t).Shake(
      &t, [p] { return p->localEulerAngles(); }, [p](Vec3 v) { p->SetLocalEulerAngles(v); }, duration, strength,
      vibrato, randomness, fadeOut);
}

Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Tweens(t).Shake(
      &t, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, duration, strength, vibrato,
      randomness, fadeOut);
}

Tween DOShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Tweens(t).Shake(
      &t, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, duration, strength, vibrato,
      randomness, fadeOut);
}

// The punch vector comes before the duration here, while the shakes take the duration first. Like
// them, it acts on the local position.
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Tweens(t).Punch(
      &t, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, punch, duration, vibrato,
      elasticity);
}

Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Tweens(t).Punch(
      &t, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, punch, duration, vibrato, elasticity);
}

// Reads and writes local Euler angles, so the punch vector is in degrees for each axis.
Tween DOPunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Tweens(t).Punch(
      &t, [p] { return p->localEulerAngles(); }, [p](Vec3 v) { p->SetLocalEulerAngles(v); }, punch, duration, vibrato,
      elasticity);
}

Tween DOPath(Transform& t, std::span<const Vec3> waypoints, float duration) {
  Transform* p = &t;
  return Tweens(t).Path(
      &t, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, waypoints, duration);
}

// With waypoints in the parent's space, the whole path moves, turns and scales with the parent.
Tween DOLocalPath(Transform& t, std::span<const Vec3> waypoints, float duration) {
  Transform* p = &t;
  return Tweens(t).Path(
      &t, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, waypoints, duration);
}

// ToAlpha works through the whole colour, although only an alpha is given as the end value.
Tween DOFade(SpriteRenderer& s, float alpha, float duration) {
  SpriteRenderer* p = &s;
  return Tweens(s).ToAlpha(
      TweenKey(s), [p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, alpha, duration);
}

// The end colour includes its alpha, so a DOFade running on the same sprite competes with this
// tween for that channel.
Tween DOColor(SpriteRenderer& s, Color to, float duration) {
  SpriteRenderer* p = &s;
  return Tweens(s).To(
      TweenKey(s), [p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, to, duration);
}

// Bound to the shared base class, so one version serves the UI elements that derive from it.
Tween DOFade(Graphic& g, float alpha, float duration) {
  Graphic* p = &g;
  return Tweens(g).ToAlpha(
      TweenKey(g), [p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, alpha, duration);
}

Tween DOColor(Graphic& g, Color to, float duration) {
  Graphic* p = &g;
  return Tweens(g).To(
      TweenKey(g), [p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, to, duration);
}

// A canvas group has an alpha but no colour, so the getter wraps it in white and the setter keeps
// only the alpha. An alpha of 0.4 is handed over as (1, 1, 1, 0.4).
Tween DOFade(CanvasGroup& g, float alpha, float duration) {
  CanvasGroup* p = &g;
  return Tweens(g).ToAlpha(
      TweenKey(g), [p] { return Color(1, 1, 1, p->alpha()); }, [p](Color c) { p->SetAlpha(c.a); }, alpha, duration);
}

Tween DOFade(WorldText& w, float alpha, float duration) {
  WorldText* p = &w;
  return Tweens(w).ToAlpha(
      TweenKey(w), [p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, alpha, duration);
}

Tween DOColor(WorldText& w, Color to, float duration) {
  WorldText* p = &w;
  return Tweens(w).To(
      TweenKey(w), [p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, to, duration);
}

Tween DOFillAmount(Image& image, float to, float duration) {
  Image* p = &image;
  return Tweens(image).To(
      TweenKey(image), [p] { return p->fillAmount(); }, [p](float v) { p->SetFillAmount(v); }, to, duration);
}

Tween DOAnchorPos(RectTransform& r, Vec2 to, float duration) {
  RectTransform* p = &r;
  return Tweens(r).To(
      TweenKey(r), [p] { return p->anchoredPosition(); }, [p](Vec2 v) { p->SetAnchoredPosition(v); }, to, duration);
}

// The axis setter takes the single value, so unlike DOMoveX there is no need to read the other
// axis back.
Tween DOAnchorPosX(RectTransform& r, float to, float duration) {
  RectTransform* p = &r;
  return Tweens(r).To(
      TweenKey(r), [p] { return p->anchoredPosition().x; }, [p](float v) { p->SetAnchoredPositionX(v); }, to, duration);
}

Tween DOAnchorPosY(RectTransform& r, float to, float duration) {
  RectTransform* p = &r;
  return Tweens(r).To(
      TweenKey(r), [p] { return p->anchoredPosition().y; }, [p](float v) { p->SetAnchoredPositionY(v); }, to, duration);
}

Tween DOSizeDelta(RectTransform& r, Vec2 to, float duration) {
  RectTransform* p = &r;
  return Tweens(r).To(
      TweenKey(r), [p] { return p->sizeDelta(); }, [p](Vec2 v) { p->SetSizeDelta(v); }, to, duration);
}

// A count at or above the text's length ends unlimited; a smaller one leaves the text cut at that
// count.
Tween DOVisibleCharacters(Text& text, int count, float duration) {
  return VisibleCharacters(text, count, duration, [](const Text& t) { return t.characterCount(); });
}

Tween DOVisibleCharacters(WorldText& text, int count, float duration) {
  return VisibleCharacters(text, count, duration, [](const WorldText& t) { return t.characterCount(); });
}

Tween DOTypewriter(Text& text, float duration) {
  // Must come before the tween: an unlimited text would report its full length as the start, and
  // the tween would run from that length to the same length, typing nothing.
  text.SetMaxVisibleCharacters(0);
  return DOVisibleCharacters(text, text.characterCount(), duration);
}

Tween DOTypewriter(WorldText& text, float duration) {
  text.SetMaxVisibleCharacters(0);
  // The target is the length at this moment, so set the string before calling. Text made longer
  // during the tween stays cut at the old length.
  return DOVisibleCharacters(text, text.characterCount(), duration);
}

}  // namespace eng
