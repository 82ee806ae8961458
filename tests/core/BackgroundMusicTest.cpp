// The music follows the "Music" flag every frame and, in a level, the play state: held through
// a pause or a hit and picked up where it was, stopped at the win and when the flag goes off.
#include <gtest/gtest.h>

#include <memory>

#include "core/BackgroundMusic.h"
#include "core/GameState.h"
#include "core/PlayerRecord.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"
#include "platform/PreferenceStore.h"

namespace {

// Counts what the music's voices were told.
struct Voices : engine::AudioBackend {
  // Start hands out the running count as the voice, so the first voice is 1 and the second 2. One
  // number thus serves as both the handle and the tally the tests compare.
  int started = 0, paused = 0;
  Voice Start(const engine::AudioClip&, bool, float) override { return ++started; }
  void Stop(Voice) override {}
  void Pause(Voice) override { ++paused; }
  void Resume(Voice) override {}
  void SetVolume(Voice, float) override {}
  bool needsSamples() const override { return false; }
};

// The tests drive the real music component through whole frames and judge it from two sides:
// isPlaying on the source and the counts in the backend. A count that stays put tells a held tune
// from one that was started afresh.
class BackgroundMusicTest : public ::testing::Test {
 protected:
  // The flag is written after the store is wiped, otherwise the wipe would remove it. The raw
  // pointer is taken before the move, because the audio system owns the backend afterwards and
  // this fixture merely looks at it.
  void SetUp() override {
    engine::Time::Reset();
    platform::PreferenceStore::Instance().DeleteAll();
    Store().SetInt(keys::Music, 1);
    auto backend = std::make_unique<Voices>();
    voices = backend.get();
    engine::Audio::UseBackend(std::move(backend));
  }
  // The scene goes first, while the counting backend is still installed. After UseNull the voices
  // pointer must not be used. The background switch and the store are shared by the whole process,
  // so both are put back for the next test.
  void TearDown() override {
    engine::SceneManager::Unload();
    engine::Audio::SetInBackground(false);
    engine::Audio::UseNull();
    platform::PreferenceStore::Instance().DeleteAll();
  }
  // With level false the scene has no GameState, which is the start screen's situation. The ASSERT
  // leaves this function alone, not the calling test.
  void Load(bool level) {
    engine::SceneManager::Register("MusicTest", [level](engine::Scene& scene) {
      if (level) scene.CreateObject("GameState")->AddComponent<GameState>();
      BackgroundMusic::AddTo(scene, "levelmusic");
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("MusicTest"));
    music = engine::SceneManager::ActiveScene()->Find("Music")->GetComponent<engine::AudioSource>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }

  engine::Runtime runtime;
  Voices* voices = nullptr;
  engine::AudioSource* music = nullptr;
};

TEST_F(BackgroundMusicTest, TheStartScreenPlaysWhileMusicIsOnAndTheSoundSwitchDoesNotSilenceIt) {
  Load(false);
  Frames(1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  // This flag is static and would leak into later tests, so it is cleared again before the
  // expectations that follow.
  engine::AudioListener::pause = true;  // the sound switch off
  Frames(5);
  engine::AudioListener::pause = false;
  EXPECT_TRUE(music->isPlaying());
  Store().SetInt(keys::Music, 0);
  Frames(1);
  EXPECT_FALSE(music->isPlaying());
  Store().SetInt(keys::Music, 1);
  Frames(1);
  EXPECT_TRUE(music->isPlaying());
  // The first voice came with the first frame and was given up when the flag went to 0; setting it
  // to 1 needs a second one.
  EXPECT_EQ(voices->started, 2) << "turned on again, it starts again";
}

TEST_F(BackgroundMusicTest, InALevelItIsHeldOutsidePlayAndStopsAtTheWin) {
  struct Step {
    PlayState state;
    bool playing;
    int started;  // voices started so far: a held tune goes on with the voice it had
  };
  // The rows form one continuous run, so their order matters: each starts from what the row before
  // left behind. The count stays 1 throughout, since Pause, Continue and GameOver hold the voice
  // that the next playing row goes on with.
  const Step steps[] = {
      {PlayState::Wait, true, 1},     {PlayState::Play, true, 1},     {PlayState::Pause, false, 1},
      {PlayState::Play, true, 1},     {PlayState::Continue, false, 1}, {PlayState::Wait, true, 1},
      {PlayState::GameOver, false, 1}, {PlayState::Play, true, 1},    {PlayState::Winner, false, 1},
  };
  Load(true);
  for (const Step& step : steps) {
    SCOPED_TRACE(GameState::Name(step.state));
    GameState::GameStateInstance->currentState = step.state;
    Frames(2);
    EXPECT_EQ(music->isPlaying(), step.playing);
    EXPECT_EQ(voices->started, step.started);
  }
}

TEST_F(BackgroundMusicTest, GoingToTheBackgroundHoldsTheMusicUntilTheGameComesBack) {
  Load(false);
  Frames(1);
  engine::Audio::SetInBackground(true);
  Frames(1);
  // One pause reached the backend; with the start count still 1 below, the return is a resume of
  // the same voice.
  EXPECT_EQ(voices->paused, 1);
  engine::Audio::SetInBackground(false);
  Frames(1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(voices->started, 1);
}

}  // namespace
