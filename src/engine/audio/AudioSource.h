#pragma once
// Plays a clip from an object: the character's rolling loop, the winner jingle, the music.
// The play state and its clock live here, in game time, so isPlaying is exact with any backend
// (silent ones included): a clip of length L played at t is over at t + L, less any time spent
// paused. The backend voice just follows that state. Settings (mute, volume, the listener's
// pause and volume) are picked up every frame; clip and loop are read when Play is called.
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlayClock.h"

namespace engine {

class AudioClip;

class AudioSource : public ComponentBase<AudioSource> {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false, playOnAwake = false;
  bool mute = false;  // silent but still playing
  float volume = 1.0f;
  // Keeps playing through AudioListener::pause / ignores AudioListener::volume.
  bool ignoreListenerPause = false, ignoreListenerVolume = false;

  // Plays the clip from its start (restarting it if it was playing). A hidden object plays
  // nothing, and neither does a source without a clip.
  void Play();
  void Stop();
  void Pause();    // holds the sound and its clock
  void UnPause();  // resumes a paused source only; a stopped or finished one stays so
  // Playing and not paused; false once a non-looping clip has played to its end. Stays true
  // while the listener holds the sound (its clock is held too).
  bool isPlaying() const;

  // Plays a clip once, as a sound effect of its own (no source needed); nullptr plays nothing.
  // The game is 2D and flat: the position does not change how it sounds.
  static void PlayClipAtPoint(const AudioClip* clip, Vector3 position, float volume = 1.0f);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  // What is playing now. A copy (an instantiated template) starts stopped.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) = delete;

    State state = State::Stopped;
    const AudioClip* clip = nullptr;
    bool loop = false;
    PlayClock clock;
    AudioBackend::Voice voice = AudioBackend::kNoVoice;
    uint64_t voiceGeneration = 0;
    bool replaced = false;  // its voice went with a replaced backend: it starts over once ready
    bool voicePaused = false;
    float voiceGain = 0;
  };

  bool Finished() const;
  float Gain() const;
  // Brings the clock and the backend voice in line with the state and the settings.
  void Sync();
  void EndVoice();

  Playback playback_;
};

}  // namespace engine
