/*
 * Moves a hazard sideways in physics steps and sounds its warning from the frame update. Both
 * halves test the shared play state first, so out of play it neither moves nor sounds. Start must
 * have found the body before the first physics step, which uses it unchecked.
 */
#include "actors/EnemyMovement.h"

#include "core/CameraPoints.h"
#include "core/ConfigLevel.h"
#include "core/GameState.h"
#include "core/Tags.h"
#include "core/ZoneSpeed.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"

using engine::RigidbodyConstraints2D;

void EnemyMovement::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  bulletPoint = gameObject()->scene()->Find(CameraPoints::kBulletPoint);
  soundPlayed = false;
}

void EnemyMovement::FixedUpdate() {
  if (GameState::GameStateInstance->currentState != PlayState::Play) {
    // Paused, counting down or over: the hazard waits where it is, upright.
    transform().SetRotation(0);
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    rb->SetVelocity({0, 0});
    return;
  }
  // Undoes the freeze of a step out of play, which would otherwise still hold the hazard when play
  // resumes.
  rb->SetConstraints(RigidbodyConstraints2D::None);
  // Only the horizontal speed is replaced; the vertical speed stays as physics left it.
  rb->SetVelocity({ZoneSpeed(moveSpeed, moveDirection), rb->velocity().y});
}

void EnemyMovement::Update() {
  if (GameState::GameStateInstance->currentState != PlayState::Play) return;
  // The generator clears soundPlayed on each placement, so a reused hazard warns again.
  if (!soundPlayed && soundFireBall && bulletPoint &&
      ConfigLevel::ConfigInstance->InRange(transform().position().x, bulletPoint->transform.position().x)) {
    soundPlayed = true;
    engine::AudioSource::PlayClipAtPoint(soundFireBall, transform().position());
  }
}
