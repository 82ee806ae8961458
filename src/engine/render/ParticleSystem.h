#pragma once
// Simple CPU particles for effects (explosions, sparkles). A burst at Play, then an optional
// steady emission for `duration`; each particle flies straight out (plus gravity), fades from
// startColor to endColor and dies after startLifetime × startLifetimeMultiplier. Particles live
// in world space: they stay where they were emitted when the emitter moves. The particle array is
// sized once at Play. Randomness comes from the system's own generator so effects never change
// the game's shared random sequence.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class ParticleSystem : public ComponentBase<ParticleSystem> {
 public:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    bool alive = false;
  };

  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;  // plays each time the object is shown (pooled effects replay)
  float startLifetime = 1;
  float startLifetimeMultiplier = 1;
  float startSpeed = 3;
  float startSize = 0.3f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  int burstCount = 20;      // at the start of each cycle
  float emissionRate = 0;   // particles per second during the cycle
  float gravity = 0;        // world units/s², pulling down
  std::string sprite = "explosion";
  int sortingOrder = 5;

  void Play();
  void Stop();  // no more emission; live particles die out
  bool isPlaying() const { return playing_; }

  float lifetime() const { return startLifetime * startLifetimeMultiplier; }
  // The particle array (alive and dead slots) and each particle's colour, for drawing.
  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorOf(const Particle& p) const;
  int aliveCount() const { return alive_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count, Vector2 origin);
  float NextUnit();  // uniform in [0, 1)

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emissionDebt_ = 0;  // fractional particles owed by the steady emission
  int alive_ = 0;
  uint64_t rng_ = 0;
};

}  // namespace engine
