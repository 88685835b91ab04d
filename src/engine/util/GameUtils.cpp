/*
 * Adds the offsets to a by-value copy; the caller's vector stays unchanged.
 */
#include "engine/util/GameUtils.h"

namespace eng {

Vec3 GameUtils::Translate(Vec3 v, float x, float y, float z) { return {v.x + x, v.y + y, v.z + z}; }

}  // namespace eng
