#pragma once
#include <string>
// The player's character: rolls right on its own, jumps on a tap and jumps again on a second tap
// in the air, freezes outside play, and loses a life when it touches a hazard.
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {
class AudioClip;
class AudioSource;
class Animator;
class Rigidbody2D;
class GameObject;
}  // namespace engine

class PlayerMovement : public engine::ComponentBase<PlayerMovement> {
 public:
  engine::Vector2 moveSpeed{10, 0};
  engine::Vector2 moveDirection{1, 0};
  float jumpForce = 20;
  bool jumpTouched = false;   // a tap waits for the next physics step
  bool doubleJump = false;    // that tap was made in the air and may be the double jump
  bool doubleJumped = false;  // the double jump is spent since the last jump from the ground
  int groundLayer = 0;        // layer mask of the ground
  engine::Vector2 position;   // origin of the ground ray: where the character stood at this step of play
  engine::Vector2 direction{0, -1};
  float distanceRay = 2;
  // Below this height the character has fallen out of the world (off the end of the ground):
  // that costs a life like a hit, so no run can be stuck falling for ever.
  float fallLimitY = -20;
  engine::Rigidbody2D* rb = nullptr;
  engine::Animator* anim = nullptr;
  const engine::AudioClip* soundJump = nullptr;
  const engine::AudioClip* soundDoubleJump = nullptr;
  engine::AudioSource* audioRoll = nullptr;
  engine::GameObject* explodeEffect = nullptr;  // particle effect template
  const engine::AudioClip* explodeSound = nullptr;
  engine::GameObject* playerEffect = nullptr;   // the crash effect: the character's first child
  engine::AudioSource* audioGameOver = nullptr;
  int lifeNumber = 0;
  engine::GameObject* pfImgLife = nullptr;
  engine::Animator* animMenuLife = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  bool IsGrounded() const;
  void HitDamage(int damageCount);
  // A life lost, with its explosion and crash effect: a hazard's contact, or a fall out of the
  // world. `cause` names it in the trace ("hit Hammer", "hit fall").
  void Crash(const std::string& cause);
  void DisabledPlayerEffect();
  void DelayStartAudio(float sec);
  // A tap seen in a frame of play that the next physics step has still to take.
  bool TapWaiting() const { return tapWaiting_; }

 private:
  bool tapWaiting_ = false;  // a tap seen in a frame of play, for the next step to take
};
