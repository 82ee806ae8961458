/*
 * Gives a crow one shot and one caw per placement, each behind its own flag, so either can happen
 * without the other. The shot is decided in physics steps and the caw in frames, both by the same
 * range test, and neither looks at the play state.
 */
#include "actors/LaunchBullet.h"

#include "core/CameraPoints.h"
#include "core/ConfigLevel.h"
#include "core/ObjectPooler.h"
#include "core/Tags.h"
#include "core/ZoneSpeed.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"

void LaunchBullet::Start() {
  shotFired = false;
  bulletPoint = gameObject()->scene()->Find(CameraPoints::kBulletPoint);
}

void LaunchBullet::FixedUpdate() {
  // Attack comes last because it takes a bullet from the pool: it runs only when the other tests
  // have passed.
  if (allowBullet && !shotFired && InRange() && Attack()) shotFired = true;
}

void LaunchBullet::Update() { PlaySound(); }

bool LaunchBullet::InRange() const {
  // With no bullet point in the scene nothing is in range, so the crow neither fires nor caws.
  return bulletPoint &&
         ConfigLevel::ConfigInstance->InRange(transform().position().x, bulletPoint->transform.position().x);
}

void LaunchBullet::PlaySound() {
  if (soundPlayed || !InRange()) return;
  soundPlayed = true;
  if (soundCrow) engine::AudioSource::PlayClipAtPoint(soundCrow, transform().position());
}

bool LaunchBullet::Attack() {
  engine::GameObject* bullet = ObjectPooler::SharedInstance->GetPooledObject(tags::Bullet);
  if (!bullet) return false;
  // A crow at (10, 3) launches from (8, 4).
  bullet->transform.SetPosition(transform().position() + kMuzzleOffset);
  bullet->SetActive(true);
  // The only push the bullet ever gets; its template decides everything else about its flight.
  if (auto* body = bullet->GetComponent<engine::Rigidbody2D>())
    body->SetVelocity({ZoneSpeed(bulletSpeed, bulletDirection), 0});
  engine::Trace::Event("shot");
  return true;
}
