#pragma once
// Ready-made tweens for the things the game animates: transforms (moves,
// rotations, scales, shakes, punches, paths), sprite, UI and world-text
// colours and fades, canvas-group fades, image fill, rectangle anchored
// positions and sizes, and texts that type themselves in. Each tween is
// keyed to the transform or component it animates, so Kill/Complete/
// IsTweening on that object find it, and it ends silently with the object.

#include <span>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace eng {

class CanvasGroup;
class Component;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
class WorldText;

// The key tweens of an object's part use (what Kill and IsTweening take).
inline const void* TweenKey(const Transform& t) { return &t; }
const void* TweenKey(const Component& c);

Tween DOMove(Transform& t, Vec3 to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
Tween DOMoveZ(Transform& t, float to, float duration);
Tween DOLocalMove(Transform& t, Vec3 to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOLocalMoveZ(Transform& t, float to, float duration);
Tween DOScale(Transform& t, Vec3 to, float duration);
Tween DOScale(Transform& t, float to, float duration);
Tween DOScaleX(Transform& t, float to, float duration);
Tween DOScaleY(Transform& t, float to, float duration);
// How a rotation reaches its Euler angles: each axis the short way round
// (Fast), or from the current angles to the given ones as they stand, so
// 360 is a whole turn (FastBeyond360).
enum class RotateMode { Fast, FastBeyond360 };
// Euler angles in degrees.
Tween DORotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);

Tween DOShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Through world (DOPath) or local (DOLocalPath) waypoints.
Tween DOPath(Transform& t, std::span<const Vec3> waypoints, float duration);
Tween DOLocalPath(Transform& t, std::span<const Vec3> waypoints, float duration);

Tween DOFade(SpriteRenderer& s, float alpha, float duration);
Tween DOColor(SpriteRenderer& s, Color to, float duration);
// Images and texts.
Tween DOFade(Graphic& g, float alpha, float duration);
Tween DOColor(Graphic& g, Color to, float duration);
Tween DOFade(CanvasGroup& g, float alpha, float duration);
Tween DOFade(WorldText& w, float alpha, float duration);
Tween DOColor(WorldText& w, Color to, float duration);
Tween DOFillAmount(Image& image, float to, float duration);

Tween DOAnchorPos(RectTransform& r, Vec2 to, float duration);
Tween DOAnchorPosX(RectTransform& r, float to, float duration);
Tween DOAnchorPosY(RectTransform& r, float to, float duration);
Tween DOSizeDelta(RectTransform& r, Vec2 to, float duration);

// Visible characters from the current count (all when unlimited) to `count`;
// reaching the whole text leaves it unlimited.
Tween DOVisibleCharacters(Text& text, int count, float duration);
Tween DOVisibleCharacters(WorldText& text, int count, float duration);
// Hides the text at once and types all of it in over the duration.
Tween DOTypewriter(Text& text, float duration);
Tween DOTypewriter(WorldText& text, float duration);

}  // namespace eng
