/*
 * Owns the current backend and tracks the one-shots started on it until their length has passed in
 * game time. PlayOneShot() adds to that list, and Tick() drops ended entries and passes pause and
 * volume changes on to the rest. Mute and background flags live outside the backend, so they
 * outlast a change of it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlayClock.h"
#include "platform/Log.h"

namespace engine {

namespace {

// A sound still ringing. Its volume is kept without the listener's share, so that a later listener
// change can be applied afresh rather than on top of the last one.
struct OneShot {
  AudioBackend::Voice voice;
  float volume;
  double length;
  PlayClock clock;
};

struct State {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  uint64_t generation = 0;
  std::vector<OneShot> oneShots;
  int played = 0;
  // The listener settings as last applied to the one-shots.
  bool paused = false;
  float listenerVolume = 1.0f;
  // No frame has been handled yet; -1 differs even from a frame count of 0.
  int64_t tickedFrame = -1;
};

// Never destroyed: sources of a scene torn down during exit may still stop their voices.
State& S() {
  static State* state = [] {
    auto* s = new State;
    s->oneShots.reserve(32);
    return s;
  }();
  return *state;
}

// The product is limited to the backend's 0..1 range: 0.8 at a listener volume of 1.5 gives 1, not
// 1.2.
float ListenerGain(float volume) { return std::clamp(volume * AudioListener::volume, 0.0f, 1.0f); }

}  // namespace

namespace {
bool gMuted = false;
bool gBackground = false;
// One-shots are held by the listener's pause and by the game going to the background.
bool OneShotsHeld() { return AudioListener::pause || gBackground; }
}

void Audio::PrepareClips() {
  if (!dynamic_cast<NullAudioBackend*>(S().backend.get())) AudioClips::PrepareInBackground();
}

bool Audio::Ready(const AudioClip& clip) {
  return clip.ready() || !S().backend->needsSamples();
}

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
  State& s = S();
  // The old backend's voices end with it.
  s.oneShots.clear();
  s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // A new backend knows nothing of the mute key, so the current setting is handed over.
  s.backend->SetMuted(gMuted);
  // Voices belong to the backend that gave them out; the new number tells sources that theirs are
  // stale.
  ++s.generation;
}

void Audio::UseNull() { UseBackend(nullptr); }

void Audio::ToggleMuted() {
  gMuted = !gMuted;
  Backend().SetMuted(gMuted);
  platform::Log::Line(gMuted ? "sound muted (M to turn it back on)" : "sound on");
}

bool Audio::muted() { return gMuted; }

void Audio::SetInBackground(bool background) {
  if (background == gBackground) return;
  gBackground = background;
  Tick();  // the one-shots now; sources at their next Update
}

bool Audio::inBackground() { return gBackground; }

AudioBackend& Audio::Backend() { return *S().backend; }

uint64_t Audio::backendGeneration() { return S().generation; }

int Audio::oneShotsPlayed() { return S().played; }

void Audio::Tick() {
  State& s = S();
  const double now = Time::timeAsDouble();
  // Only the clearing out is limited to once a frame. Pause and volume are compared on every call,
  // so a change in mid-frame still gets through.
  if (s.tickedFrame != Time::frameCount()) {
    s.tickedFrame = Time::frameCount();
    std::erase_if(s.oneShots, [now](const OneShot& o) { return o.clock.Elapsed(now) >= o.length; });
  }
  if (OneShotsHeld() != s.paused) {
    s.paused = OneShotsHeld();
    for (OneShot& o : s.oneShots) {
      // The clock stops with the voice; otherwise a held sound would count as ended while it still
      // had some left to play.
      o.clock.SetRunning(!s.paused, now);
      if (s.paused) {
        s.backend->Pause(o.voice);
      } else {
        s.backend->Resume(o.voice);
      }
    }
  }
  if (AudioListener::volume != s.listenerVolume) {
    s.listenerVolume = AudioListener::volume;
    for (OneShot& o : s.oneShots) s.backend->SetVolume(o.voice, ListenerGain(o.volume));
  }
}

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
  State& s = S();
  // Counted before the early returns, so silent calls are included.
  ++s.played;
  // Brings the list and the held state up to date before a new sound joins it.
  Tick();
  if (OneShotsHeld()) return;
  const AudioBackend::Voice voice = s.backend->Start(clip, false, ListenerGain(volume));
  // Nothing was started, so there is nothing to track.
  if (voice == AudioBackend::kNoVoice) return;
  OneShot& o = s.oneShots.emplace_back(OneShot{voice, volume, clip.length(), {}});
  const double now = Time::timeAsDouble();
  o.clock.Restart(now);
  o.clock.SetRunning(true, now);
}

}  // namespace engine
