/*
 * Plays an object's sound the first time it is in range, and matches its animator to the play
 * state on every frame. The sound does not depend on the play state; only the animation does.
 */
#include "actors/PlaySoundEffect.h"

#include "core/CameraPoints.h"
#include "core/ConfigLevel.h"
#include "core/GameState.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"

void PlaySoundEffect::Start() {
  soundPlayed = false;
  bulletPoint = gameObject()->scene()->Find(CameraPoints::kBulletPoint);
  anim = GetComponent<engine::Animator>();
}

void PlaySoundEffect::Update() {
  PlaySound();
  ToggleAnim();
}

void PlaySoundEffect::PlaySound() {
  if (soundPlayed || !bulletPoint ||
      !ConfigLevel::ConfigInstance->InRange(transform().position().x, bulletPoint->transform.position().x))
    return;
  // Set even when there is no clip, so the range is not tested again on later frames.
  soundPlayed = true;
  if (objectSound) engine::AudioSource::PlayClipAtPoint(objectSound, transform().position());
}

// Run each frame rather than on a change of state, so the animation resumes by itself when play
// does.
void PlaySoundEffect::ToggleAnim() {
  // A swinging hammer or a blinking laser holds still whenever the game is not in play.
  if (anim) anim->SetEnabled(GameState::GameStateInstance->currentState == PlayState::Play);
}
