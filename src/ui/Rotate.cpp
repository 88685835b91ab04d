/*
 * Adds rate times frame time to the Euler angles: 90 over half a second adds 45 degrees.
 */
#include "ui/Rotate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void Rotate::Update() {
  eng::Transform& t = transform();
  t.SetEulerAngles(t.eulerAngles() + RotateDir * engine().time().deltaTime);
}

}  // namespace game
