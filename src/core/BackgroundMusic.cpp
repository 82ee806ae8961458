#include "core/BackgroundMusic.h"

#include "core/GameState.h"
#include "core/PlayerRecord.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "platform/PreferenceStore.h"

BackgroundMusic* BackgroundMusic::AddTo(engine::Scene& scene, std::string_view clip) {
  engine::GameObject* music = scene.CreateObject("Music");
  music->AddComponent<engine::AudioSource>()->clip = engine::AudioClips::Get(clip);
  return music->AddComponent<BackgroundMusic>();
}

void BackgroundMusic::Awake() {
  audioMusic = GetComponent<engine::AudioSource>();
  if (!audioMusic) return;
  audioMusic->loop = true;
  audioMusic->ignoreListenerPause = true;
  audioMusic->ignoreListenerVolume = true;
}

void BackgroundMusic::Update() {
  if (!audioMusic) return;
  if (Store().GetInt(keys::Music) == 0) {
    audioMusic->Stop();
    return;
  }
  // No play state: the start screen, where the music just plays.
  const GameState* game = GameState::GameStateInstance;
  const PlayState state = game ? game->currentState : PlayState::Play;
  if (state == PlayState::Play || state == PlayState::Wait) {
    if (audioMusic->isPlaying()) return;
    audioMusic->UnPause();  // where it was held, if it was
    // Started once it is made (in the background, from the first frame on), never made here.
    if (!audioMusic->isPlaying() && audioMusic->clip && engine::Audio::Ready(*audioMusic->clip)) audioMusic->Play();
  } else if (state == PlayState::Winner || state == PlayState::GoHome || state == PlayState::Restart) {
    audioMusic->Stop();
  } else {
    audioMusic->Pause();
  }
}
