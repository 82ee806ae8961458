#pragma once
// A looping dissolve: drives the "_cutoff" value of its renderer's own material along a curve,
// holds the end value for a pause, then starts over together with its particle effect.
#include <vector>

#include "engine/Component.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// A value over time given by keys, straight lines between them, flat before the first key and
// after the last. Keys must be in increasing time order. No keys evaluates to 0.
struct AnimationCurve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  std::vector<Key> keys;

  float Evaluate(float t) const;
  // The straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return {{{t0, v0}, {t1, v1}}}; }
};

class SpawnEffect : public engine::ComponentBase<SpawnEffect> {
 public:
  float spawnEffectTime = 2;  // seconds of the fade; also the particle effect's duration
  float pause = 1;            // seconds the end value is held before the cycle restarts
  AnimationCurve fadeIn;      // fade progress 0..1 -> cut-off value
  engine::ParticleSystem* ps = nullptr;
  float timer = 0;            // seconds into the current cycle
  engine::SpriteRenderer* _renderer = nullptr;
  int shaderProperty = 0;

  void Start() override;
  void Update() override;
};
