#include "engine/physics/Physics2D.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  Scene* scene = SceneManager::ActiveScene();
  // A scene whose objects have no collider has no physics world: nothing to hit.
  PhysicsWorld* world = scene ? scene->FindService<PhysicsWorld>() : nullptr;
  return world ? world->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

}  // namespace engine
