#pragma once
// Pickups (coins, coin trees, crows, idle birds): when the character touches one it is counted
// into the level's record, shows its burst and sound, sends coins flying to the HUD counter and
// goes back to its pool.

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {
class AudioClip;
class Animator;
class GameObject;
}  // namespace engine

class DamageByPlayer : public engine::ComponentBase<DamageByPlayer> {
 public:
  const engine::AudioClip* soundCoin = nullptr;   // for each coin that flies off
  const engine::AudioClip* soundOther = nullptr;  // for anything caught that is not a coin
  engine::GameObject* specialEffect = nullptr;    // burst template spawned on touch
  engine::GameObject* pfImgCoin = nullptr;        // the HUD coin icon ("UICoin")
  int currentCoin = 0;
  engine::Animator* animMenuCoin = nullptr;
  int currentCrow = 0;

  // Coins that fly off a coin tree, one every second step of the diagonal below it.
  static constexpr int kCoinTreeValue = 10;
  static constexpr int kCoinTreeFlights = 5;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  // Collects this pickup; `damageCount` is not used. Works in any play state.
  void HitDamage(int damageCount);

 private:
  // Sends one coin flying from `from` to the HUD counter (if the pool has one to give), with
  // its sound and the counter's animation.
  void FlyCoin(engine::Vector3 from);
};
