#pragma once
// Which backend makes the sound (the real one is installed by the SDL start-up), and the one-shot sounds that belong to no source.
#include <cstdint>
#include <memory>

namespace engine {

class AudioBackend;
class AudioClip;
class AudioSource;

class Audio {
 public:
  static void UseNull();
  // The mute key (M): all output off or back on; survives a change of backend.
  static void ToggleMuted();
  static bool muted();  // headless runs and tests; also the default
  // While the game is in the background (its window lost focus, the phone went to its home
  // screen) every sound is held where it is, the music too, and goes on when it comes back.
  static void SetInBackground(bool background);
  static bool inBackground();
  // Tests: a backend of their own (nullptr = the null backend).
  static void UseBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& Backend();
  // With a real backend, starts making every clip's samples in the background (the frame loop
  // calls this once the first frame is on screen); with the null one, nothing is made early.
  static void PrepareClips();
  // Whether `clip` would start at once if played now: its samples are made, or the backend needs
  // none. Long pieces (the music) wait for this rather than being made on the game thread.
  static bool Ready(const AudioClip& clip);

  // Plays a clip once at `volume` times the listener's volume. While the listener is paused
  // it stays silent (it is not held back for later).
  static void PlayOneShot(const AudioClip& clip, float volume = 1.0f);
  static int oneShotsPlayed();  // PlayOneShot calls so far, silent ones included

  // The per-frame step, called from every AudioSource::Update and doing its work once a
  // frame: applies listener changes to the one-shots still ringing and forgets ended ones.
  static void Tick();

 private:
  friend class AudioSource;
  // Bumped whenever the backend is replaced, so sources drop voices of the old one.
  static uint64_t backendGeneration();
};

}  // namespace engine
