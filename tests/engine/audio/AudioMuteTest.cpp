// The mute key silences the output as a whole, and a backend opened later starts muted too.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace {

// Writes the mute state to a bool the test owns, because the recorder itself is handed over to
// Audio.
struct MuteRecorder : engine::AudioBackend {
  bool* muted;
  explicit MuteRecorder(bool* m) : muted(m) {}
  Voice Start(const engine::AudioClip&, bool, float) override { return 1; }
  void Stop(Voice) override {}
  void Pause(Voice) override {}
  void Resume(Voice) override {}
  void SetVolume(Voice, float) override {}
  void SetMuted(bool m) override { *muted = m; }
};

TEST(AudioMuteTest, ToggleReachesTheBackendAndCarriesOverToANewOne) {
  bool first = false, second = false;
  engine::Audio::UseBackend(std::make_unique<MuteRecorder>(&first));
  engine::Audio::ToggleMuted();
  EXPECT_TRUE(first);
  // No toggle follows, so second can turn true only if the current state is passed on during the
  // switch.
  engine::Audio::UseBackend(std::make_unique<MuteRecorder>(&second));
  EXPECT_TRUE(second);
  engine::Audio::ToggleMuted();
  EXPECT_FALSE(second);
  EXPECT_FALSE(engine::Audio::muted());
  // Replaces the recorder while the locals it points to still exist.
  engine::Audio::UseNull();
}

}  // namespace
