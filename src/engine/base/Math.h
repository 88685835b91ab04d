/*
 * Supplies the geometry and colour values that the rest of the engine passes around by copy. A
 * default vector is zero, a default colour opaque white, and a default quaternion or matrix the
 * identity, so an unset rotation, matrix or tint changes nothing when multiplied in. Equality is
 * exact, without tolerance, so two results that agree on paper may still compare unequal after
 * rounding.
 */
#pragma once
// Small value types of the engine: vectors, colours, quaternions and 4x4
// matrices. Angles are in degrees; Euler rotations compose z, then x, then y.

#include <cmath>

namespace eng {

// The standard trigonometric functions take and return radians, so degrees are converted at those
// calls.
inline constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
inline constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // s must not be 0: there is no check, and float division would give infinity or NaN.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands on z = 0; the way
  // back has to be asked for with xy().
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float l = Length();
    // A vector too short to have a direction becomes zero, so normalising the difference of two
    // equal points gives no NaN.
    return l > 1e-12f ? *this / l : Vec3{};
  }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order sets the sign: x cross y is (0, 0, 1), y cross x is (0, 0, -1).
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  // t is not clamped: between 10 and 20, a t of 1.5 gives 25.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// RGBA colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Multiplies channel by channel, alpha included, so white leaves a colour as it is and channels
  // within 0..1 stay there.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // As with vectors, t is not clamped, so a t outside 0..1 can push channels out of their range.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // From 0xRRGGBB and an alpha.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // Hex(0xFF8000) gives red 255/255 = 1, green 128/255, about 0.502, and blue 0.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
};

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static Quat AxisAngle(Vec3 axis, float degrees);
  // Rotation by z, then x, then y (degrees).
  static Quat Euler(Vec3 degrees);
  // Euler angles (degrees, each in [0, 360)) that give this rotation.
  Vec3 EulerAngles() const;
  Quat operator*(const Quat& o) const;
  Vec3 operator*(Vec3 v) const;
  // The conjugate, which is the inverse only for a unit quaternion; normalise first if the length
  // may have drifted.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  // q and -q describe the same rotation but compare unequal.
  constexpr bool operator==(const Quat&) const = default;
};

// Column-major 4x4 matrix acting on column vectors: m[col][row].
struct Mat4 {
  // Each inner brace is a column, so the translation sits in m[3][0..2], where Translation reads
  // it.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Mat4 Identity() { return {}; }
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;
  Vec3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
  Mat4 Inverse() const;
};

// Normalises an angle in degrees to [0, 360).
float NormalizeAngle(float degrees);
// Shortest signed difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

}  // namespace eng
