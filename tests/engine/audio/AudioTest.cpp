// The game's sounds and the rules of playing them: every named sound exists and is clean, and
// sources play, pause, stop and end on game time the way game code relies on, with or without
// a sound device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/Synth.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "platform/Log.h"

using namespace engine;

namespace {

// ------------------------------------------------------------------------------------ clips

struct ClipCase {
  const char* name;
  float minSeconds, maxSeconds;
  bool loops;
};

const ClipCase kClips[] = {
    {"jump", 0.08f, 0.5f, false},      {"doublejump", 0.08f, 0.5f, false}, {"explosion", 0.4f, 2.0f, false},
    {"crash", 0.2f, 1.0f, false},      {"roll", 1.0f, 4.0f, true},         {"coin", 0.15f, 0.8f, false},
    {"cointree", 0.2f, 1.2f, false},   {"caw", 0.35f, 1.0f, false},        {"birdchirp", 0.1f, 0.6f, false},
    {"hammer", 0.4f, 1.5f, false},     {"laser", 0.1f, 0.8f, false},       {"fireball", 0.2f, 1.2f, false},
    {"airbullet", 0.3f, 1.5f, false},  {"tree", 0.2f, 1.2f, false},        {"ring", 0.2f, 1.2f, false},
    {"shot", 0.05f, 0.4f, false},      {"win", 1.8f, 2.5f, true},          {"gameover", 1.0f, 3.5f, false},
    {"click", 0.02f, 0.15f, false},    {"countdown", 0.08f, 0.5f, false},  {"go", 0.15f, 0.8f, false},
    {"reward", 0.3f, 1.5f, false},     {"homemusic", 38.0f, 42.0f, true},  {"levelmusic", 70.0f, 80.0f, true},
};

TEST(AudioClipsTest, EveryNamedClipIsAudibleUnclippedAndClickFree) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const AudioClip* clip = AudioClips::Get(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    EXPECT_EQ(clip->loopable(), c.loops);

    const auto s = clip->samples();
    ASSERT_GT(s.size(), 1u);
    double power = 0, stepPower = 0;
    int peak = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      power += double(s[i]) * s[i];
      peak = std::max(peak, std::abs(int(s[i])));
      if (i > 0) stepPower += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    const double rms = std::sqrt(power / double(s.size()));
    EXPECT_GT(rms, 300) << "all but silent";
    EXPECT_LT(peak, 32767) << "clips";
    EXPECT_GT(peak, 3000) << "too quiet to hear over the music";

    if (!c.loops) {
      // Anything louder than 1% of full scale at either end is heard as a click.
      EXPECT_LT(std::abs(int(s.front())), 328);
      EXPECT_LT(std::abs(int(s.back())), 328);
    } else {
      // Played on a loop the last sample is followed by the first: that step must be no
      // bigger than the clip's ordinary sample-to-sample steps.
      const double stepRms = std::sqrt(stepPower / double(s.size() - 1));
      EXPECT_LE(std::abs(int(s.back()) - int(s.front())), std::max(100.0, 4 * stepRms));
    }
  }
}

// RMS in dBFS of the loudest 100 ms of a clip: about what the ear takes as a short sound's loudness.
double LoudestDb(const AudioClip& clip) {
  const auto s = clip.samples();
  const size_t window = AudioClip::kSampleRate / 10;
  double best = 0, power = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    power += double(s[i]) * s[i];
    if (i >= window) power -= double(s[i - window]) * s[i - window];
    best = std::max(best, power);
  }
  return 10 * std::log10(best / double(std::min(window, s.size())) / (32768.0 * 32768.0));
}

// The sounds the player must tell apart in a busy moment: the jump holds its own against a coin
// (a run of coins used to bury it), and a hit is far weightier than a tree's warning.
TEST(AudioClipsTest, TheJumpIsAsLoudAsACoinAndAHitOutweighsATreesWarning) {
  const double jump = LoudestDb(*AudioClips::Get("jump")), coin = LoudestDb(*AudioClips::Get("coin"));
  EXPECT_GE(jump, coin) << "jump " << jump << " dB, coin " << coin << " dB";
  const double hit = LoudestDb(*AudioClips::Get("explosion")), tree = LoudestDb(*AudioClips::Get("tree"));
  EXPECT_GE(hit, tree + 3) << "hit " << hit << " dB, tree " << tree << " dB";
}

// A clip named in a scene costs nothing until it is heard; asked for from two threads at once (the
// game's and the background synthesis) it is made once, and both see the same samples.
TEST(AudioClipsTest, ARecipeClipIsMadeOnceOnFirstUse) {
  std::atomic<int> made = 0;
  AudioClip clip("beep", AudioClip::Maker([&] {
                   ++made;
                   return std::vector<int16_t>(4410, 100);
                 }),
                 false);
  EXPECT_EQ(made, 0);
  std::span<const int16_t> other;
  std::thread background([&] { other = clip.samples(); });
  const auto mine = clip.samples();
  background.join();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(mine.data(), other.data());
  EXPECT_FLOAT_EQ(clip.length(), 0.1f);
}

// The browser makes a clip a few tones at a time between frames: the same samples, in many steps.
TEST(AudioClipsTest, AClipMadeInStepsSoundsTheSameAsOneMadeAtOnce) {
  Synth::Recipe tune{"tune", 0.5f, 2.0f, {}};
  Synth::AddNotes(tune, {.wave = Synth::Wave::Square, .lowpassHz = 2000}, "C5 E5 G5 C6:2 G5 E5 C5", 0.25f, 0, 1.2f);
  Synth::AddNotes(tune, {.wave = Synth::Wave::Noise, .hz = 6000, .duration = 0.05f}, "r C5 r C5 r C5 r C5", 0.25f);
  const std::vector<int16_t> once = Synth::Render(tune);
  auto rendering = std::make_shared<Synth::Rendering>(tune);
  AudioClip clip("tune", [rendering] { return rendering->Finish(); }, true, [rendering] { return rendering->Step(2000); });
  int steps = 1;
  while (!clip.MakeSome()) ++steps;
  EXPECT_GT(steps, 4);
  EXPECT_TRUE(clip.ready());
  const auto made = clip.samples();
  EXPECT_TRUE(std::equal(made.begin(), made.end(), once.begin(), once.end()));
}

TEST(AudioClipsTest, AnUnknownNameHasNoClip) {
  EXPECT_EQ(AudioClips::Get("no such sound"), nullptr);
  EXPECT_EQ(AudioClips::Get(""), nullptr);
  EXPECT_EQ(AudioClips::Get("Jump"), nullptr);
}

TEST(AudioClipsTest, NoteNamesGiveEqualTemperedPitches) {
  const std::pair<const char*, float> notes[] = {{"A4", 440.0f},  {"A3", 220.0f}, {"C4", 261.63f}, {"C#5", 554.37f},
                                                 {"Bb3", 233.08f}, {"H4", 0.0f},   {"C", 0.0f},     {"C4x", 0.0f}};
  for (const auto& [name, hz] : notes) EXPECT_NEAR(Synth::NoteHz(name), hz, 0.01f) << name;
}

// ----------------------------------------------------------------------------------- sources

// Remembers what every voice was told, so tests can see what a player would hear.
class FakeBackend final : public AudioBackend {
 public:
  struct VoiceState {
    std::string clip;
    bool loop = false;
    float gain = 0;
    bool paused = false, stopped = false;
    bool audible() const { return !paused && !stopped && gain > 0; }
  };
  std::map<Voice, VoiceState> voices;

  Voice Start(const AudioClip& clip, bool loop, float gain) override {
    voices[++last_] = {clip.name(), loop, gain};
    return last_;
  }
  void Stop(Voice v) override { voices.at(v).stopped = true; }
  void Pause(Voice v) override { voices.at(v).paused = true; }
  void Resume(Voice v) override { voices.at(v).paused = false; }
  void SetVolume(Voice v, float gain) override { voices.at(v).gain = gain; }

  Voice last() const { return last_; }

 private:
  Voice last_ = kNoVoice;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    AudioListener::pause = false;
    AudioListener::volume = 1.0f;
    auto fake = std::make_unique<FakeBackend>();
    backend = fake.get();
    Audio::UseBackend(std::move(fake));
  }
  void TearDown() override {
    SceneManager::Unload();
    Audio::UseNull();
    AudioListener::pause = false;
    AudioListener::volume = 1.0f;
  }

  struct Setup {
    bool loop = false, playOnAwake = false, ignorePause = false, ignoreVolume = false;
    float volume = 1.0f;
  };
  // Loads a scene with one object per source, named "0", "1", ...
  std::vector<AudioSource*> Load(std::vector<Setup> setups) {
    SceneManager::Register("AudioTest", [this, setups](Scene& scene) {
      for (size_t i = 0; i < setups.size(); ++i) {
        auto* source = scene.CreateObject(std::to_string(i))->AddComponent<AudioSource>();
        source->clip = &half;
        source->loop = setups[i].loop;
        source->playOnAwake = setups[i].playOnAwake;
        source->ignoreListenerPause = setups[i].ignorePause;
        source->ignoreListenerVolume = setups[i].ignoreVolume;
        source->volume = setups[i].volume;
      }
    });
    EXPECT_TRUE(SceneManager::LoadNow("AudioTest"));
    std::vector<AudioSource*> sources;
    for (size_t i = 0; i < setups.size(); ++i)
      sources.push_back(SceneManager::ActiveScene()->Find(std::to_string(i))->GetComponent<AudioSource>());
    return sources;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  // The newest voice started for `half`, if any.
  const FakeBackend::VoiceState* LatestVoice() const {
    for (auto it = backend->voices.rbegin(); it != backend->voices.rend(); ++it)
      if (it->second.clip == half.name()) return &it->second;
    return nullptr;
  }

  // Exactly half a second: 30 frames of 1/60 s.
  const AudioClip half{"half", std::vector<int16_t>(AudioClip::kSampleRate / 2, 1000)};
  Runtime runtime;
  FakeBackend* backend = nullptr;
};

enum class Op { Wait, Play, Pause, UnPause, Stop, Mute, Unmute, Hide, Show };
struct Step {
  Op op;
  int framesAfter;  // frames run after the operation, before the checks
  bool playing;     // isPlaying()
  bool audible;     // what the backend was told: a voice running at a gain above zero
};
struct SemanticsCase {
  const char* name;
  bool loop, playOnAwake;
  std::vector<Step> steps;
};

// The clip lasts 30 frames; checks keep two frames clear of its end.
const SemanticsCase kSemantics[] = {
    {"a clip ends by itself after its length", false, false,
     {{Op::Play, 0, true, true}, {Op::Wait, 28, true, true}, {Op::Wait, 4, false, false}}},
    {"a loop plays on", true, false, {{Op::Play, 0, true, true}, {Op::Wait, 100, true, true}}},
    {"pause holds the clock", false, false,
     {{Op::Play, 10, true, true},
      {Op::Pause, 0, false, false},
      {Op::Wait, 60, false, false},
      {Op::UnPause, 0, true, true},
      {Op::Wait, 18, true, true},
      {Op::Wait, 4, false, false}}},
    {"a stopped source does not restart on UnPause", false, false,
     {{Op::Play, 5, true, true}, {Op::Stop, 0, false, false}, {Op::UnPause, 5, false, false}}},
    {"a clip that ended stays ended", false, false,
     {{Op::Play, 32, false, false}, {Op::Pause, 0, false, false}, {Op::UnPause, 0, false, false}}},
    {"pausing a source that never played does nothing", false, false,
     {{Op::Pause, 0, false, false}, {Op::UnPause, 3, false, false}}},
    {"play again restarts from the top", false, false,
     {{Op::Play, 20, true, true}, {Op::Play, 20, true, true}, {Op::Wait, 12, false, false}}},
    {"mute silences but keeps playing", false, false,
     {{Op::Play, 0, true, true}, {Op::Mute, 5, true, false}, {Op::Unmute, 5, true, true}}},
    {"hiding the object stops it and showing does not replay it", true, false,
     {{Op::Play, 5, true, true}, {Op::Hide, 0, false, false}, {Op::Show, 5, false, false}}},
    {"play on awake plays whenever the object is shown", true, true,
     {{Op::Wait, 1, true, true}, {Op::Hide, 0, false, false}, {Op::Show, 0, true, true}}},
};

TEST_F(AudioSourceTest, PlayPauseStopAndTheClipsEndFollowGameTime) {
  for (const SemanticsCase& c : kSemantics) {
    SCOPED_TRACE(c.name);
    SetUp();  // every case on a fresh scene, clock and backend
    AudioSource* source = Load({{.loop = c.loop, .playOnAwake = c.playOnAwake}})[0];
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      SCOPED_TRACE("step " + std::to_string(i));
      switch (step.op) {
        case Op::Wait: break;
        case Op::Play: source->Play(); break;
        case Op::Pause: source->Pause(); break;
        case Op::UnPause: source->UnPause(); break;
        case Op::Stop: source->Stop(); break;
        case Op::Mute: source->mute = true; break;
        case Op::Unmute: source->mute = false; break;
        case Op::Hide: source->gameObject()->SetActive(false); break;
        case Op::Show: source->gameObject()->SetActive(true); break;
      }
      Frames(step.framesAfter);
      EXPECT_EQ(source->isPlaying(), step.playing);
      const FakeBackend::VoiceState* voice = LatestVoice();
      EXPECT_EQ(voice && voice->audible(), step.audible);
    }
    TearDown();
  }
}

// The browser opens its sound device at the player's first touch, the home music already going
// on the silent backend: on the new one the music waits for its samples (made between frames)
// instead of having them made in a frame, then starts; a sound played afresh starts at once.
TEST_F(AudioSourceTest, APieceGoingWhenTheBackendIsReplacedWaitsForItsSamplesThere) {
  const AudioClip music{"music", [] { return std::vector<int16_t>(AudioClip::kSampleRate, 1000); }, true};
  Audio::UseNull();
  AudioSource* source = Load({{.loop = true, .playOnAwake = true}})[0];
  source->clip = &music;
  source->Play();
  Frames(2);
  ASSERT_TRUE(source->isPlaying());

  auto fake = std::make_unique<FakeBackend>();
  backend = fake.get();
  Audio::UseBackend(std::move(fake));
  Frames(3);
  EXPECT_TRUE(backend->voices.empty());
  EXPECT_FALSE(music.ready());  // not made by a frame
  EXPECT_TRUE(source->isPlaying());

  music.samples();  // as the preparation between frames makes it
  Frames(1);
  ASSERT_EQ(backend->voices.size(), 1u);
  EXPECT_EQ(backend->voices.begin()->second.clip, "music");
  EXPECT_TRUE(backend->voices.begin()->second.loop);
  EXPECT_TRUE(backend->voices.begin()->second.audible());

  const AudioClip jump{"jump", [] { return std::vector<int16_t>(100, 1000); }, false};
  source->clip = &jump;
  source->Play();
  EXPECT_EQ(backend->voices.rbegin()->second.clip, "jump");
}

TEST_F(AudioSourceTest, ACopyOfAPlayingSourceStartsStoppedWithItsOwnVoice) {
  AudioSource* original = Load({{.loop = true}})[0];
  original->Play();
  GameObject* copy = SceneManager::ActiveScene()->Instantiate(*original->gameObject());
  AudioSource* twin = copy->GetComponent<AudioSource>();
  EXPECT_FALSE(twin->isPlaying());
  twin->Play();
  twin->Stop();
  Frames(1);
  EXPECT_TRUE(original->isPlaying());
  EXPECT_TRUE(backend->voices.at(1).audible()) << "stopping the copy stopped the original";
}

TEST_F(AudioSourceTest, ListenerPauseHoldsOrdinarySourcesAndOneShotsButNotIgnoringOnes) {
  auto sources = Load({{}, {.ignorePause = true}});
  AudioSource* ordinary = sources[0];
  AudioSource* immune = sources[1];
  ordinary->Play();
  const auto ordinaryVoice = backend->last();
  immune->Play();
  const auto immuneVoice = backend->last();
  AudioSource::PlayClipAtPoint(&half, {});
  const auto ringing = backend->last();
  Frames(10);

  AudioListener::pause = true;
  Frames(1);  // the clocks stop at frame 11
  EXPECT_TRUE(backend->voices.at(ordinaryVoice).paused);
  EXPECT_TRUE(backend->voices.at(ringing).paused);
  EXPECT_FALSE(backend->voices.at(immuneVoice).paused);
  const int before = Audio::oneShotsPlayed();
  AudioSource::PlayClipAtPoint(&half, {});
  EXPECT_EQ(Audio::oneShotsPlayed(), before + 1);
  EXPECT_EQ(backend->last(), ringing) << "a one-shot sounded while paused";

  Frames(30);
  EXPECT_TRUE(ordinary->isPlaying()) << "held, so not yet at its end";
  EXPECT_FALSE(immune->isPlaying());

  AudioListener::pause = false;
  Frames(1);
  EXPECT_FALSE(backend->voices.at(ordinaryVoice).paused);
  EXPECT_FALSE(backend->voices.at(ringing).paused);
  Frames(15);  // 11 + 15 of its 30 frames played
  EXPECT_TRUE(ordinary->isPlaying());
  Frames(6);
  EXPECT_FALSE(ordinary->isPlaying());
}

TEST_F(AudioSourceTest, PlayingWhileTheListenerIsPausedWaitsAndStartsFromTheTop) {
  AudioSource* source = Load({{}})[0];
  AudioListener::pause = true;
  source->Play();
  Frames(40);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(LatestVoice(), nullptr);
  AudioListener::pause = false;
  Frames(28);
  ASSERT_NE(LatestVoice(), nullptr);
  EXPECT_TRUE(LatestVoice()->audible());
  EXPECT_TRUE(source->isPlaying());
  Frames(4);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumesMultiplyWithTheListenersUnlessIgnored) {
  auto sources = Load({{.loop = true, .volume = 0.5f}, {.loop = true, .ignoreVolume = true, .volume = 0.5f}});
  sources[0]->Play();
  const auto ordinary = backend->last();
  sources[1]->Play();
  const auto immune = backend->last();
  AudioSource::PlayClipAtPoint(&half, {}, 0.8f);
  const auto oneShot = backend->last();

  AudioListener::volume = 0.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(backend->voices.at(ordinary).gain, 0.25f);
  EXPECT_FLOAT_EQ(backend->voices.at(immune).gain, 0.5f);
  EXPECT_FLOAT_EQ(backend->voices.at(oneShot).gain, 0.4f);
  AudioSource::PlayClipAtPoint(&half, {});
  EXPECT_FLOAT_EQ(backend->voices.at(backend->last()).gain, 0.5f);

  sources[0]->volume = 2.0f;  // more than full scale is full scale
  AudioListener::volume = 1.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(backend->voices.at(ordinary).gain, 1.0f);
}

TEST_F(AudioSourceTest, PlayClipAtPointWithoutAClipPlaysAndCountsNothing) {
  Load({});
  const int before = Audio::oneShotsPlayed();
  AudioSource::PlayClipAtPoint(nullptr, {1, 2, 0});
  EXPECT_EQ(Audio::oneShotsPlayed(), before);
  EXPECT_TRUE(backend->voices.empty());
  AudioSource::PlayClipAtPoint(AudioClips::Get("coin"), {1, 2, 0});
  EXPECT_EQ(Audio::oneShotsPlayed(), before + 1);
  EXPECT_EQ(backend->voices.at(backend->last()).clip, "coin");
}

// ------------------------------------------------------------------------------------ device

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AudioDeviceTest, WithoutASoundDeviceTheGameRunsSilentAfterOneLogLine) {
  std::vector<std::string> lines;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    platform::Log::SetCapture(&lines);
    SdlMixerBackend::Install();
    platform::Log::SetCapture(nullptr);
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("audio: no sound device (", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("); running silent"), std::string::npos) << lines[0];
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(&Audio::Backend()), nullptr);
  Audio::UseNull();
}

TEST(AudioDeviceTest, TheMixerPlaysEveryClipAndIgnoresVoicesThatAreOver) {
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlMixerBackend::Install();
  }
  auto* mixer = dynamic_cast<SdlMixerBackend*>(&Audio::Backend());
  ASSERT_NE(mixer, nullptr) << "SDL's dummy audio driver did not open";

  std::vector<AudioBackend::Voice> voices;
  for (const AudioClip* clip : AudioClips::All()) {
    voices.push_back(mixer->Start(*clip, true, 0.5f));  // looping, so no channel frees up by itself
    EXPECT_NE(voices.back(), AudioBackend::kNoVoice) << clip->name();
  }
  mixer->Pause(voices[1]);
  EXPECT_EQ(Mix_Paused(-1), 1);
  mixer->Resume(voices[1]);
  EXPECT_EQ(Mix_Paused(-1), 0);
  mixer->SetVolume(voices[0], 0.2f);
  mixer->Pause(voices[0]);
  mixer->Stop(voices[0]);  // paused, so it ends at once rather than fading out
  // The channel is free again and goes to a new voice; the old one no longer reaches it.
  const AudioBackend::Voice reuse = mixer->Start(*AudioClips::Get("roll"), true, 0.5f);
  ASSERT_NE(reuse, AudioBackend::kNoVoice);
  mixer->Pause(voices[0]);
  mixer->Stop(voices[0]);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_Playing(-1), int(voices.size()));
  // Fill every channel: one more sound is dropped, not forced onto a busy channel.
  for (size_t i = voices.size(); i < SdlMixerBackend::kChannels; ++i)
    EXPECT_NE(mixer->Start(*AudioClips::Get("roll"), true, 0.5f), AudioBackend::kNoVoice);
  EXPECT_EQ(mixer->Start(*AudioClips::Get("coin"), false, 0.5f), AudioBackend::kNoVoice);
  Audio::UseNull();
}

}  // namespace
