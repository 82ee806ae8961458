/*
 * Spawns short-lived effects from templates: Explosion has LaunchEffect instantiate the template
 * in this object's scene and schedule the copy's removal, then changes the template itself.
 */
#include "core/ConfigLevel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void ConfigLevel::Explosion(engine::GameObject* prefabExplosion, engine::Vector3 position) {
  if (!prefabExplosion) return;
  LaunchEffect(prefabExplosion, position);
  if (auto* r = prefabExplosion->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = 10;
  if (auto* p = prefabExplosion->GetComponent<engine::ParticleSystem>()) p->sortingOrder = 10;
}

engine::ParticleSystem* ConfigLevel::LaunchEffect(engine::GameObject* prefab, engine::Vector3 position) {
  engine::Scene* scene = gameObject()->scene();
  engine::GameObject* copy = scene->Instantiate(*prefab, position, 0);
  // Null for a template without a particle system: its copy is then destroyed with a delay of 0.
  auto* effect = copy->GetComponent<engine::ParticleSystem>();
  // The copy removes itself once its particles have lived their lifetime.
  scene->Destroy(copy, effect ? effect->startLifetimeMultiplier : 0.0f);
  return effect;
}
