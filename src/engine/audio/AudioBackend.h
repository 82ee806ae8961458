#pragma once
// What plays the sound: a set of voices, each one clip playing once or on a loop. Sources keep
// their own play state and game-time clock, so the backend only has to make noise (or, for the
// null backend, nothing at all).
#include <cstdint>

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  using Voice = uint64_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioBackend();

  // Starts `clip` from its beginning at `gain` (0..1); kNoVoice when nothing can play it now.
  virtual Voice Start(const AudioClip& clip, bool loop, float gain) = 0;
  // These ignore a voice that already ended (its channel may be playing something else by now).
  virtual void Stop(Voice voice) = 0;
  virtual void Pause(Voice voice) = 0;
  virtual void Resume(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float gain) = 0;
  // Whether playing a clip needs its samples (a backend that makes no sound does not).
  virtual bool needsSamples() const { return true; }
  // The player's mute key: silences the whole output without touching any source's state.
  virtual void SetMuted(bool /*muted*/) {}
};

}  // namespace engine
