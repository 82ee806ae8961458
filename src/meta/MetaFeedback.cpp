/*
 * Looks up a clip or an animator by what the caller hands in and quietly does nothing when it is
 * missing, so reward code can call both functions without checking first.
 */
#include "meta/MetaFeedback.h"

#include "core/AnimatorParameters.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Animator.h"

namespace meta {

void PlayClip(std::string_view clip) {
  if (clip.empty()) return;
  if (const engine::AudioClip* sound = engine::AudioClips::Get(clip)) engine::Audio::PlayOneShot(*sound);
}

void Pulse(engine::GameObject* icon, std::string_view trigger) {
  if (!icon) return;
  if (auto* animator = icon->GetComponent<engine::Animator>()) {
    animator->SetTrigger(trigger);
    animator->SetBool(animation::NoEffect, true);
  }
}

}  // namespace meta
