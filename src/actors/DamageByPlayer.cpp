#include "actors/DamageByPlayer.h"

#include <string>

#include "actors/CoinManager.h"
#include "actors/PlayerMovement.h"
#include "core/AnimatorParameters.h"
#include "core/ConfigLevel.h"
#include "core/ObjectPooler.h"
#include "core/PlayerRecord.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "platform/PreferenceStore.h"

namespace {

// Where the burst appears relative to the pickup's position (its bottom centre).
constexpr engine::Vector3 kEffectOffset{0.5f, 0.5f, 0};

bool IsBird(std::string_view tag) { return tag == tags::CrowIdle || tag == tags::CrowFly || tag == tags::BirdIdle; }

}  // namespace

void DamageByPlayer::Start() {
  pfImgCoin = gameObject()->scene()->FindWithTag(tags::UICoin);
  animMenuCoin = pfImgCoin ? pfImgCoin->GetComponent<engine::Animator>() : nullptr;
}

void DamageByPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
  // No play-state test: a pickup touched during the countdown or right after a hit still counts.
  if (other.gameObject()->GetComponent<PlayerMovement>()) HitDamage(1);
}

void DamageByPlayer::HitDamage(int /*damageCount*/) {
  const engine::Vector3 here = transform().position();
  if (specialEffect) ConfigLevel::ConfigInstance->Explosion(specialEffect, here + kEffectOffset);

  auto& store = platform::PreferenceStore::Instance();
  const std::string& tag = gameObject()->tag();
  // Each pickup reads the record and writes it back at once, so two pickups in one physics
  // step both count.
  if (tag == tags::Coin || tag == tags::CoinTree) {
    currentCoin = store.GetInt(keys::CurrentCoin);
    if (tag == tags::CoinTree) {
      currentCoin += kCoinTreeValue;
      // Five coins leave along a diagonal down and to the right of the tree.
      for (int i = 0; i < 2 * kCoinTreeFlights; i += 2)
        FlyCoin(here + engine::Vector3{0.6f * static_cast<float>(i), -0.4f * static_cast<float>(i), 0});
    } else {
      currentCoin += 1;
      FlyCoin(here);
    }
    store.SetInt(keys::CurrentCoin, currentCoin);
  } else {
    if (IsBird(tag)) {
      currentCrow = store.GetInt(keys::CurrentCrow) + 1;
      store.SetInt(keys::CurrentCrow, currentCrow);
    }
    if (soundOther) engine::AudioSource::PlayClipAtPoint(soundOther, here);
  }
  if (engine::Trace::Enabled()) engine::Trace::Event("pickup " + tag);
  gameObject()->SetActive(false);  // back to the pool
}

void DamageByPlayer::FlyCoin(engine::Vector3 from) {
  // With no coin to spare the flight is skipped; the count and the counter's animation are not.
  if (engine::GameObject* coin = ObjectPooler::SharedInstance->GetPooledObject(tags::CoinAnimation)) {
    coin->transform.SetPosition(from);
    coin->SetActive(true);
    if (auto* flight = coin->GetComponent<CoinManager>()) {
      flight->posCoinCollect = from;
      flight->startTime = engine::Time::time();
    }
  }
  if (soundCoin) engine::AudioSource::PlayClipAtPoint(soundCoin, from);
  if (animMenuCoin) {
    animMenuCoin->SetTrigger(animation::CoinCollected);
    animMenuCoin->SetBool(animation::NoEffect, true);
  }
}
