/*
 * Runs a timed fade on a material and replays particles with each cycle. Start caches the renderer
 * and particle system, Update turns the timer into a progress of 0 to 1, and Evaluate maps that to
 * the cut-off.
 */
#include "actors/SpawnEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // First key strictly after t; the one before it is at or before t.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  if (span <= 0) return next->value;
  // With keys (0, 0) and (2, 1), t = 0.5 gives 0 + 1 * (0.5 / 2) = 0.25.
  return prev->value + (next->value - prev->value) * ((t - prev->time) / span);
}

void SpawnEffect::Start() {
  shaderProperty = engine::Material::PropertyToID("_cutoff");
  _renderer = GetComponent<engine::SpriteRenderer>();
  ps = gameObject()->GetComponentInChildren<engine::ParticleSystem>(/*includeInactive=*/false);
  if (ps) {
    ps->duration = spawnEffectTime;
    ps->Play();
  }
}

void SpawnEffect::Update() {
  if (timer < spawnEffectTime + pause) {
    timer += engine::Time::deltaTime();
  } else {
    if (ps) ps->Play();
    timer = 0;
  }
  // The clamp keeps progress at 1 through the pause. A zero fade time would divide by zero, so
  // progress stays 0.
  const float progress = spawnEffectTime == 0 ? 0 : std::clamp(timer / spawnEffectTime, 0.0f, 1.0f);
  if (_renderer) _renderer->material().SetFloat(shaderProperty, fadeIn.Evaluate(progress));
}
