/*
 * Does the heavier maths behind rotations and transforms: wrapping angles, turning Euler angles
 * into quaternions and back, and building, multiplying and inverting 4x4 matrices. Euler,
 * EulerAngles and the quaternion product share one convention, Ry * Rx * Rz, while TRS, the matrix
 * product and the point functions share the m[col][row] layout. A change to either convention has
 * to reach each function that relies on it.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace eng {

float NormalizeAngle(float degrees) {
  // fmod keeps the sign of its input: -30 stays -30 and the next line lifts it to 330, while 750
  // gives 30.
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which lies outside the
  // range.
  if (a >= 360.0f) a -= 360.0f;
  // Values a hair below 360 from float error read back as 0.
  if (360.0f - a < 1e-4f) a = 0;
  return a;
}

float DeltaAngle(float a, float b) {
  // The remainder lies between -360 and 360, so one turn either way is enough: from 350 to 10
  // gives -340, then 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  // With <= here and > above, both half turns end up as +180.
  if (d <= -180.0f) d += 360.0f;
  return d;
}

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  Vec3 n = axis.Normalized();
  // Half the angle, because the quaternion acts on a vector from both sides: 90 degrees about y
  // gives about (0, 0.707, 0, 0.707).
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(Vec3 d) {
  // q = qy * qx * qz: z applied first, then x, then y.
  return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

// The right operand rotates first: (a * b) * v equals a * (b * v), so swapping the operands
// changes the result.
Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// The product q * v * conjugate(q) written out with two cross products; it holds for unit
// quaternions, and nothing here normalises.
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  // A quaternion this short has no usable direction, so the identity is returned instead of
  // dividing by almost zero.
  if (l < 1e-12f) return {};
  return {x / l, y / l, z / l, w / l};
}

Vec3 Quat::EulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz, r[row][col].
  Quat q = Normalized();
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  float r00 = 1 - 2 * (yy + zz), r02 = 2 * (xz + wy);
  float r10 = 2 * (xy + wz), r11 = 1 - 2 * (xx + zz), r12 = 2 * (yz - wx);
  float r20 = 2 * (xz - wy), r22 = 1 - 2 * (xx + yy);
  // r12 is -sin(x); rounding can push it just past 1, where asin would return NaN.
  float sx = std::clamp(-r12, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  if (std::fabs(sx) < 0.99999f) {
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {
    // At x near 90 or 270 degrees, y and z turn about the same axis and just their combination is
    // defined, so y carries it and z is 0.
    ay = std::atan2(-r20, r00);
    az = 0;
  }
  // asin limits x to a quarter turn either way, so the angles may differ from those given to
  // Euler: (120, 0, 0) reads back as (60, 180, 180), the same rotation.
  return {NormalizeAngle(ax * kRad2Deg), NormalizeAngle(ay * kRad2Deg), NormalizeAngle(az * kRad2Deg)};
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
  Mat4 out;
  // A column is the image of one scaled axis, so scale applies first, then rotation, then the
  // translation in column 3.
  Vec3 cx = r * Vec3{s.x, 0, 0};
  Vec3 cy = r * Vec3{0, s.y, 0};
  Vec3 cz = r * Vec3{0, 0, s.z};
  out.m[0][0] = cx.x;
  out.m[0][1] = cx.y;
  out.m[0][2] = cx.z;
  out.m[0][3] = 0;
  out.m[1][0] = cy.x;
  out.m[1][1] = cy.y;
  out.m[1][2] = cy.z;
  out.m[1][3] = 0;
  out.m[2][0] = cz.x;
  out.m[2][1] = cz.y;
  out.m[2][2] = cz.z;
  out.m[2][3] = 0;
  out.m[3][0] = t.x;
  out.m[3][1] = t.y;
  out.m[3][2] = t.z;
  out.m[3][3] = 1;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k][row] * o.m[c][k];
      r.m[c][row] = v;
    }
  return r;
}

// Takes w as 1 and ignores the bottom row, so it suits affine matrices, not projections.
Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Takes w as 0, which leaves the translation out: right for directions and offsets.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
  // General 4x4 inverse by cofactors; flat copy a[row*4+col].
  float a[16], inv[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) a[r * 4 + c] = m[c][r];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Expands along the first row of a, reusing the cofactors already in the first column of inv.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 out;
  // A matrix that can't be inverted, such as one with a zero scale on an axis, yields the
  // identity. A uniform scale of 0.001 has a determinant of 1e-9 and still inverts.
  if (std::fabs(det) < 1e-20f) return out;
  float id = 1.0f / det;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) out.m[c][r] = inv[r * 4 + c] * id;
  return out;
}

}  // namespace eng
