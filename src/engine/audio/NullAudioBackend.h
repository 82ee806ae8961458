#pragma once
// Silence, for tests, headless runs and machines without a sound device. Hands out voices all
// the same, so everything above it behaves as it would with sound.
#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  Voice Start(const AudioClip&, bool, float) override { return ++last_; }
  void Stop(Voice) override {}
  void Pause(Voice) override {}
  void Resume(Voice) override {}
  void SetVolume(Voice, float) override {}
  bool needsSamples() const override { return false; }

 private:
  Voice last_ = kNoVoice;
};

}  // namespace engine
