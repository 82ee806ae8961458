#pragma once
// Turns a small description of a sound into samples, so the game ships no sound files.
// A sound is a few tones mixed together; each tone is an oscillator with a pitch sweep, an
// envelope, optional vibrato and tremolo and an optional second note, and may repeat.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Synth {
 public:
  enum class Wave { Sine, Square, Triangle, Saw, Noise };

  struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440;           // for noise: the cut-off of its low-pass filter
    float toHz = 0;           // pitch at the end of the tone (exponential sweep); 0 = no sweep
    float at = 0;             // start within the sound, seconds
    float duration = 0.2f;    // seconds, release included
    float attack = 0.005f;    // seconds to full level
    float decay = 0;          // seconds from full level down to the sustain level
    float sustain = 1;        // level held until the release
    float release = 0.05f;    // seconds from the sustain level to silence, ending at `duration`
    float vibratoHz = 0, vibratoSemitones = 0;
    float tremoloHz = 0, tremoloDepth = 0;  // depth 0..1 of the level dips
    float secondHz = 0;       // a second note (arpeggio): the pitch jumps here at `secondAt`
    float secondAt = 0;       // seconds into the tone
    float lowpassHz = 0;      // softens bright waves; 0 = off (noise always uses `hz`)
    float volume = 1;         // level relative to the other tones of the sound
    int repeat = 1;           // played this many times...
    float every = 0;          // ...this many seconds apart
  };

  struct Recipe {
    std::string name;
    float peak = 0.5f;        // loudest sample as a fraction of full scale
    float loopSeconds = 0;    // > 0: a seamless loop of exactly this length
    std::vector<Tone> tones;
  };

  // Mono 16-bit samples at 44100 Hz. A loop is rendered as if it had been playing for a while:
  // whatever rings on past its end is folded back onto its start, so the join is seamless.
  static std::vector<int16_t> Render(const Recipe& recipe);

  // The same, a few tones at a time, for a page that has one thread and must not hold a frame
  // up for a whole piece of music.
  class Rendering {
   public:
    explicit Rendering(Recipe recipe);
    // Renders tones until about `budget` samples of them are made (at least one tone); true
    // once every tone is in.
    bool Step(size_t budget);
    // Renders what is left and returns the samples (once).
    std::vector<int16_t> Finish();

   private:
    Recipe recipe_;
    std::vector<float> mix_;  // made at the first step: a clip waiting its turn takes no memory
    size_t length_ = 0, rung_ = 0, next_ = 0;
    uint32_t seed_ = 0x9E3779B9u;
  };

  // Appends a tune written as notes, e.g. "C5:2 E5 G5 r:2 F#4:4": a note name (or r for a
  // rest) and how many steps it lasts (1 when omitted). Each note is `voice` at that pitch
  // (sweep and second note keep their intervals), the tune starting at `at`; a note sounds for
  // `gate` times its steps (below 1 detaches the notes, above 1 lets them ring into the next).
  // Unknown notes are logged and left silent.
  static void AddNotes(Recipe& recipe, const Tone& voice, std::string_view notes, float stepSeconds,
                       float at = 0, float gate = 0.9f);

  // Frequency of a note name such as "A4" (440), "C#5" or "Bb3"; 0 when it is not one.
  static float NoteHz(std::string_view note);
};

}  // namespace engine
