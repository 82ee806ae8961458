/*
 * Runs the character: Update notes taps and looks after the sounds and the crash effect, while
 * FixedUpdate turns a noted tap into a jump and sets the running speed. Falling too low and
 * touching an enemy both end in Crash, which takes a life and moves the shared play state out of
 * Play. From then on FixedUpdate holds the body frozen until the state returns to Play. Each step
 * of play must refresh position before IsGrounded is asked, since the ground ray starts there.
 */
#include "actors/PlayerMovement.h"

#include <string>

#include "core/AnimatorParameters.h"
#include "core/ConfigLevel.h"
#include "core/GameState.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "platform/PreferenceStore.h"

using engine::RigidbodyConstraints2D;

void PlayerMovement::Awake() {
  // Only the music switch governs the rolling sound, never the global sound switch.
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->ignoreListenerPause = true;
    source->ignoreListenerVolume = true;
  }
}

void PlayerMovement::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  anim = GetComponent<engine::Animator>();
  audioRoll = GetComponent<engine::AudioSource>();
  const int music = platform::PreferenceStore::Instance().GetInt(keys::Music);
  if (audioRoll) {
    // Muted as well as stopped: Update calls UnPause without looking at the music setting.
    audioRoll->mute = music == 0;
    if (music != 0) {
      audioRoll->Play();
    } else {
      audioRoll->Stop();
    }
  }
  pfImgLife = gameObject()->scene()->FindWithTag(tags::UILife);
  animMenuLife = pfImgLife ? pfImgLife->GetComponent<engine::Animator>() : nullptr;
}

void PlayerMovement::Update() {
  playerEffect = gameObject()->GetChild(0);
  const PlayState state = GameState::GameStateInstance->currentState;
  if (state == PlayState::Play) {
    DisabledPlayerEffect();
    if (audioRoll && !audioRoll->isPlaying()) audioRoll->UnPause();
    // Taken by the next physics step of play, which the run log names it by.
    if (engine::Input::TapDown()) tapWaiting_ = true;
    // The idle speed set at the end of this method must not reach the animator during play, where
    // FixedUpdate sets the running one.
    return;
  }
  if (state == PlayState::Wait) {
    if (audioRoll) audioRoll->UnPause();
    DisabledPlayerEffect();
  } else if (audioRoll) {
    audioRoll->Pause();
  }
  if (GameState::GameStateInstance->currentState == PlayState::Winner) DisabledPlayerEffect();
  if (anim) anim->SetFloat(animation::Speed, 0);
}

void PlayerMovement::FixedUpdate() {
  // Comes before the play-state test, so LevelRun is told of steps out of play too.
  LevelRun::BeginStep();
  if (GameState::GameStateInstance->currentState != PlayState::Play) {
    // Held still and upright from the first step out of play, however many steps a frame runs.
    transform().SetRotation(0);
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    rb->SetVelocity({0, 0});
    return;
  }
  const engine::Vector3 p = transform().position();
  position = {p.x, p.y};
  // Tested before the tap is taken, so a character already below the limit cannot jump out of the
  // fall. The crash ends play, so the next step does not take a second life for the same fall.
  if (p.y < fallLimitY) {
    Crash("fall");
    return;
  }
  rb->SetConstraints(RigidbodyConstraints2D::None);
  const bool tap = LevelRun::TakeTap(tapWaiting_);
  // Cleared whether or not a jump follows, so a tap counts for one step only. Several taps noted
  // between two steps count as one.
  tapWaiting_ = false;
  if (tap) {
    // Every tap stands the character upright until the next step.
    rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    transform().SetRotation(0);
    jumpTouched = true;
    // Allows one jump in the air, which the branch further down makes in this same step. A further
    // tap in the air leaves only jumpTouched set, so the character jumps as soon as it is on the
    // ground.
    if (!IsGrounded() && !doubleJumped && !doubleJump) doubleJump = true;
  }
  if (anim) anim->SetBool(animation::Ground, IsGrounded());
  const engine::Vector3 here = transform().position();
  if (IsGrounded() && jumpTouched) {
    // The vertical speed is reset first so a jump is as high however fast the fall was.
    rb->SetVelocity({rb->velocity().x, 0});
    rb->AddImpulse({0, jumpForce});
    jumpTouched = false;
    // Only a jump from the ground gives the air jump back; landing alone does not.
    doubleJumped = false;
    if (anim) anim->SetTrigger(animation::Jump);
    if (soundJump) engine::AudioSource::PlayClipAtPoint(soundJump, here);
    engine::Trace::Event("jump");
    return;  // the running speed is applied again from the next step
  }
  // Also reached without a jump before it: a character that has run off an edge can use its air
  // jump, if doubleJumped is clear.
  if (!IsGrounded() && doubleJump && jumpTouched) {
    rb->SetVelocity({rb->velocity().x, 0});
    rb->AddImpulse({0, jumpForce});
    if (soundDoubleJump) engine::AudioSource::PlayClipAtPoint(soundDoubleJump, here);
    if (anim) anim->SetTrigger(animation::DoubleJump);
    doubleJumped = true;
    jumpTouched = false;
    doubleJump = false;
    engine::Trace::Event("doublejump");
  }
  // The running speed is set, not added, so it cannot build up from step to step. The vertical
  // speed is kept, or it would cancel the fall or the double jump just made.
  rb->SetVelocity({moveSpeed.x * moveDirection.x, rb->velocity().y});
  if (anim) anim->SetFloat(animation::Speed, 0.01f);
}

bool PlayerMovement::IsGrounded() const {
  return static_cast<bool>(engine::Physics2D::Raycast(position, direction, distanceRay, groundLayer));
}

void PlayerMovement::OnTriggerEnter2D(engine::Collider2D& other) {
  const std::string& tag = other.gameObject()->tag();
  // After one hit the state is no longer Play, so a second enemy touched in the same step costs no
  // further life.
  if (GameState::GameStateInstance->currentState != PlayState::Play || !GameState::IsEnemyTag(tag)) return;
  Crash(tag);
}

void PlayerMovement::Crash(const std::string& cause) {
  HitDamage(1);
  if (engine::Trace::Enabled()) engine::Trace::Event("hit " + cause);
  const engine::Vector3 here = transform().position();
  ConfigLevel::ConfigInstance->Explosion(explodeEffect, here);
  if (explodeSound) engine::AudioSource::PlayClipAtPoint(explodeSound, here);
  // Update normally fetches this child, but a physics step can crash before the first Update has
  // run.
  if (!playerEffect) playerEffect = gameObject()->GetChild(0);
  if (playerEffect) {
    playerEffect->SetActive(true);
    audioGameOver = playerEffect->GetComponent<engine::AudioSource>();
    if (audioGameOver) DelayStartAudio(1);
  }
}

void PlayerMovement::HitDamage(int /*damageCount*/) {
  LevelRun::LifeLost();  // the score so far, before anything of the hit changes it
  lifeNumber = Wallet::LoseLife();  // never below none: a hit with no life left is game over
  // With two lives a hit leaves 1 and the run can continue; with one it leaves 0 and the game is
  // over.
  GameState::GameStateInstance->currentState = lifeNumber == 0 ? PlayState::GameOver : PlayState::Continue;
  if (engine::Trace::Enabled()) engine::Trace::Event("lives " + std::to_string(lifeNumber));
  if (animMenuLife) {
    animMenuLife->SetTrigger(animation::LifeChanged);
    animMenuLife->SetBool(animation::NoEffect, true);
  }
}

// Called on every frame of play, so it must do no harm when the effect is already hidden or the
// character has no such child.
void PlayerMovement::DisabledPlayerEffect() {
  if (!playerEffect) return;
  audioGameOver = playerEffect->GetComponent<engine::AudioSource>();
  if (audioGameOver) audioGameOver->Stop();
  playerEffect->SetActive(false);
}

void PlayerMovement::DelayStartAudio(float sec) {
  StartSequence(sec, [this] {
    // The source is looked up when the delay ends, not when it starts, so it is tested again here.
    if (audioGameOver) audioGameOver->Play();
  });
}
