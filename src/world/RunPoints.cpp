/*
 * Moves the object with the character's x only; a jump leaves it at height 0.
 */
#include "world/RunPoints.h"

#include "engine/GameObject.h"

void RunPoints::Follow() {
  if (!character) return;
  transform().SetPosition({character->transform.position().x + lead, 0, 0});
}
