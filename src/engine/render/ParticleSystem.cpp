#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Motion.h"

namespace engine {

namespace {
// Each Play takes the next seed, so effects differ from one another yet a run repeats exactly.
uint64_t gPlaySeed = 0x9e3779b97f4a7c15ULL;

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

float ParticleSystem::NextUnit() {
  // splitmix64: tiny, good enough for scattering sparks, and the same on every platform.
  uint64_t z = (rng_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
}

void ParticleSystem::Play() {
  // Room for a burst plus what the steady emission can have alive at once.
  // A looping system's bursts overlap when particles outlive a cycle.
  const float life = std::max(lifetime(), 0.0f);
  const size_t bursts = loop ? static_cast<size_t>(std::ceil(life / std::max(duration, 1e-3f))) + 1 : 1;
  const size_t capacity = static_cast<size_t>(std::max(burstCount, 0)) * bursts +
                          static_cast<size_t>(std::ceil(std::max(emissionRate, 0.0f) * life)) + 1;
  if (particles_.size() < capacity) particles_.resize(capacity);
  for (auto& p : particles_) p.alive = false;
  alive_ = 0;
  rng_ = gPlaySeed;
  gPlaySeed += 0x632be59bd9b4e019ULL;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  emissionDebt_ = 0;
  Emit(burstCount, gameObject()->transform.position().xy());
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // A hidden effect is over: a pooled one starts clean when shown again.
  for (auto& p : particles_) p.alive = false;
  alive_ = 0;
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Emit(int count, Vector2 origin) {
  if (motion::reduced && count > 0)
    count = std::max(1, static_cast<int>(std::lround(static_cast<float>(count) * motion::kReducedParticleShare)));
  for (auto& p : particles_) {
    if (count <= 0) break;
    if (p.alive) continue;
    const float angle = NextUnit() * 2 * std::numbers::pi_v<float>;
    const float speed = startSpeed * (0.5f + 0.5f * NextUnit());
    p = Particle{origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, true};
    ++alive_;
    --count;
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const float life = lifetime();
  return Lerp(startColor, endColor, life > 0 ? std::clamp(p.age / life, 0.0f, 1.0f) : 1.0f);
}

void ParticleSystem::Update() {
  if (!playing_) return;
  const float dt = Time::deltaTime();
  const float life = lifetime();
  for (auto& p : particles_) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= life) {
      p.alive = false;
      --alive_;
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
  }

  if (emitting_) {
    cycleTime_ += dt;
    const Vector2 origin = gameObject()->transform.position().xy();
    if (emissionRate > 0) {
      emissionDebt_ += emissionRate * (motion::reduced ? motion::kReducedParticleShare : 1.0f) * dt;
      const int n = static_cast<int>(emissionDebt_);
      emissionDebt_ -= static_cast<float>(n);
      Emit(n, origin);
    }
    if (cycleTime_ >= duration) {
      if (loop) {
        cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
        Emit(burstCount, origin);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && alive_ == 0) playing_ = false;
}

}  // namespace engine
