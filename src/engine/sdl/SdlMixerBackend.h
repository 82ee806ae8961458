#pragma once
// Sound through SDL_mixer: every clip converted once to the device's format (when first played),
// one mixer channel per playing voice, loops by the mixer itself, and the whole mix through a
// limiter on its way to the device.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Limiter;

class SdlMixerBackend final : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // nullptr, with the reason in *error, when there is no sound device or it cannot be opened.
  static std::unique_ptr<SdlMixerBackend> Open(std::string* error);
  // Opens the sound device and makes it the game's audio backend. Without one the game runs
  // silent on the null backend, after one log line saying so.
  static void Install();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  Voice Start(const AudioClip& clip, bool loop, float gain) override;
  void Stop(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void SetVolume(Voice voice, float gain) override;
  void SetMuted(bool muted) override;

 private:
  struct Converted {
    std::vector<unsigned char> pcm;  // in the device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };

  SdlMixerBackend() = default;
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  // The channel still playing `voice`, or -1 when that voice is over.
  int ChannelOf(Voice voice) const;

  int frequency_ = 0;
  unsigned short format_ = 0;
  int deviceChannels_ = 0;
  std::unordered_map<const AudioClip*, Converted> converted_;
  std::array<Voice, kChannels> voiceOnChannel_{};
  Voice serial_ = 0;
  std::unique_ptr<Limiter> limiter_;  // runs in the device's callback
};

}  // namespace engine
