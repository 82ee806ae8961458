#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"

namespace engine {

bool AudioSource::Finished() const {
  const Playback& p = playback_;
  return p.state != State::Stopped && !p.loop && p.clock.Elapsed(Time::timeAsDouble()) >= p.clip->length();
}

bool AudioSource::isPlaying() const { return playback_.state == State::Playing && !Finished(); }

float AudioSource::Gain() const {
  if (mute) return 0;
  return std::clamp(ignoreListenerVolume ? volume : volume * AudioListener::volume, 0.0f, 1.0f);
}

void AudioSource::EndVoice() {
  Playback& p = playback_;
  if (p.voice != AudioBackend::kNoVoice && p.voiceGeneration == Audio::backendGeneration())
    Audio::Backend().Stop(p.voice);
  p.voice = AudioBackend::kNoVoice;
}

void AudioSource::Sync() {
  Playback& p = playback_;
  if (p.state == State::Stopped) return;
  if (Finished()) {
    Stop();
    return;
  }
  const bool held = (AudioListener::pause && !ignoreListenerPause) || Audio::inBackground();
  const bool audible = p.state == State::Playing && !held;
  p.clock.SetRunning(audible, Time::timeAsDouble());

  AudioBackend& backend = Audio::Backend();
  if (p.voice != AudioBackend::kNoVoice && p.voiceGeneration != Audio::backendGeneration()) {
    p.voice = AudioBackend::kNoVoice;  // the backend was replaced: start over on the new one
    p.replaced = true;
  }
  if (!audible) {
    if (p.voice != AudioBackend::kNoVoice && !p.voicePaused) {
      backend.Pause(p.voice);
      p.voicePaused = true;
    }
    return;
  }
  const float gain = Gain();
  if (p.voice == AudioBackend::kNoVoice) {
    // Not started yet: just played, held back by the listener since Play, or no channel was
    // free last time (a loop then comes back as soon as one is). One that played on a replaced
    // backend (the browser's sound opens at the first touch, the music already going) waits
    // for its samples rather than having them made in this frame.
    if (p.replaced && !Audio::Ready(*p.clip)) return;
    p.replaced = false;
    p.voice = backend.Start(*p.clip, p.loop, gain);
    p.voiceGeneration = Audio::backendGeneration();
    p.voicePaused = false;
    p.voiceGain = gain;
    return;
  }
  if (p.voicePaused) {
    backend.Resume(p.voice);
    p.voicePaused = false;
  }
  if (gain != p.voiceGain) {
    backend.SetVolume(p.voice, gain);
    p.voiceGain = gain;
  }
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  EndVoice();
  Playback& p = playback_;
  p.state = State::Playing;
  p.clip = clip;
  p.loop = loop;
  p.replaced = false;
  p.clock.Restart(Time::timeAsDouble());
  Sync();
}

void AudioSource::Stop() {
  EndVoice();
  playback_.state = State::Stopped;
  playback_.clock.SetRunning(false, Time::timeAsDouble());
}

void AudioSource::Pause() {
  if (Finished()) Stop();
  if (playback_.state != State::Playing) return;
  playback_.state = State::Paused;
  Sync();
}

void AudioSource::UnPause() {
  if (playback_.state != State::Paused) return;
  playback_.state = State::Playing;
  Sync();
}

void AudioSource::PlayClipAtPoint(const AudioClip* clip, Vector3 /*position*/, float volume) {
  if (clip) Audio::PlayOneShot(*clip, volume);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
  Audio::Tick();
  Sync();
}

}  // namespace engine
