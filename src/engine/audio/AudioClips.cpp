#include "engine/audio/AudioClips.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

namespace {

using Wave = Synth::Wave;
using Tone = Synth::Tone;
using Recipe = Synth::Recipe;

// Levels are kept well below full scale and every attack is a few milliseconds at least, so
// nothing clicks or blares over the music.
std::vector<Recipe> Effects() {
  return {
      {"jump", 0.4f, 0,
       {{.wave = Wave::Square, .hz = 330, .toHz = 660, .duration = 0.16f, .attack = 0.004f, .decay = 0.08f,
         .sustain = 0.5f, .release = 0.05f, .lowpassHz = 2500, .volume = 0.8f},
        {.wave = Wave::Sine, .hz = 330, .toHz = 660, .duration = 0.16f, .attack = 0.004f, .decay = 0.08f,
         .sustain = 0.5f, .release = 0.05f, .volume = 0.6f}}},
      {"doublejump", 0.4f, 0,
       {{.wave = Wave::Square, .hz = 500, .toHz = 1000, .duration = 0.1f, .attack = 0.004f, .decay = 0.05f,
         .sustain = 0.5f, .release = 0.04f, .lowpassHz = 3000, .volume = 0.7f, .repeat = 2, .every = 0.07f},
        {.wave = Wave::Sine, .hz = 500, .toHz = 1000, .duration = 0.1f, .attack = 0.004f, .decay = 0.05f,
         .sustain = 0.5f, .release = 0.04f, .volume = 0.6f, .repeat = 2, .every = 0.07f}}},
      {"explosion", 0.6f, 0,
       {{.wave = Wave::Noise, .hz = 2500, .toHz = 120, .duration = 1.0f, .attack = 0.004f, .decay = 0.5f,
         .sustain = 0.2f, .release = 0.45f},
        {.wave = Wave::Sine, .hz = 110, .toHz = 40, .duration = 0.6f, .attack = 0.004f, .decay = 0.3f,
         .sustain = 0.3f, .release = 0.25f, .volume = 0.9f}}},
      {"crash", 0.55f, 0,
       {{.wave = Wave::Noise, .hz = 3000, .toHz = 400, .duration = 0.4f, .attack = 0.003f, .decay = 0.15f,
         .sustain = 0.3f, .release = 0.2f},
        {.wave = Wave::Square, .hz = 180, .toHz = 70, .duration = 0.25f, .attack = 0.003f, .decay = 0.1f,
         .sustain = 0.4f, .release = 0.1f, .lowpassHz = 1200, .volume = 0.5f}}},
      // Overlapping grains fade in and out against each other, so the loop has no seam; the hum
      // and its 4 Hz wobble fit a whole number of cycles into the two seconds.
      {"roll", 0.3f, 2.0f,
       {{.wave = Wave::Noise, .hz = 160, .duration = 0.5f, .attack = 0.25f, .release = 0.25f, .repeat = 8,
         .every = 0.25f},
        {.wave = Wave::Sine, .hz = 55, .duration = 2.25f, .attack = 0.25f, .release = 0.25f, .tremoloHz = 4,
         .tremoloDepth = 0.3f, .volume = 0.5f}}},
      {"coin", 0.4f, 0,
       {{.wave = Wave::Square, .hz = 988, .duration = 0.45f, .attack = 0.002f, .decay = 0.3f, .sustain = 0.2f,
         .release = 0.1f, .secondHz = 1319, .secondAt = 0.07f, .lowpassHz = 4000, .volume = 0.6f},
        {.wave = Wave::Sine, .hz = 988, .duration = 0.45f, .attack = 0.002f, .decay = 0.3f, .sustain = 0.2f,
         .release = 0.1f, .secondHz = 1319, .secondAt = 0.07f, .volume = 0.5f}}},
      {"caw", 0.45f, 0,
       {{.wave = Wave::Square, .hz = 820, .toHz = 520, .duration = 0.22f, .attack = 0.01f, .decay = 0.05f,
         .sustain = 0.8f, .release = 0.08f, .vibratoHz = 28, .vibratoSemitones = 0.8f, .lowpassHz = 2600,
         .volume = 0.8f, .repeat = 2, .every = 0.3f},
        {.wave = Wave::Noise, .hz = 1800, .toHz = 1100, .duration = 0.22f, .attack = 0.01f, .decay = 0.05f,
         .sustain = 0.8f, .release = 0.08f, .volume = 0.5f, .repeat = 2, .every = 0.3f}}},
      {"birdchirp", 0.35f, 0,
       {{.wave = Wave::Sine, .hz = 2200, .toHz = 3300, .duration = 0.07f, .attack = 0.005f, .decay = 0.02f,
         .sustain = 0.7f, .release = 0.03f, .repeat = 3, .every = 0.09f}}},
      // A rising whoosh, then a clang of inharmonic partials, which is what makes it sound metal.
      {"hammer", 0.5f, 0,
       {{.wave = Wave::Noise, .hz = 500, .toHz = 2000, .duration = 0.32f, .attack = 0.22f, .release = 0.08f,
         .volume = 0.6f},
        {.wave = Wave::Sine, .hz = 523, .at = 0.3f, .duration = 0.7f, .attack = 0.002f, .decay = 0.6f,
         .sustain = 0.05f, .release = 0.1f},
        {.wave = Wave::Sine, .hz = 1411, .at = 0.3f, .duration = 0.5f, .attack = 0.002f, .decay = 0.35f,
         .sustain = 0.02f, .release = 0.1f, .volume = 0.5f},
        {.wave = Wave::Sine, .hz = 2770, .at = 0.3f, .duration = 0.3f, .attack = 0.002f, .decay = 0.2f,
         .sustain = 0.02f, .release = 0.08f, .volume = 0.3f},
        {.wave = Wave::Square, .hz = 262, .at = 0.3f, .duration = 0.15f, .attack = 0.002f, .decay = 0.1f,
         .sustain = 0.1f, .release = 0.04f, .lowpassHz = 1500, .volume = 0.3f}}},
      {"laser", 0.4f, 0,
       {{.wave = Wave::Saw, .hz = 1600, .toHz = 220, .duration = 0.28f, .attack = 0.003f, .decay = 0.1f,
         .sustain = 0.6f, .release = 0.1f, .vibratoHz = 30, .vibratoSemitones = 0.5f, .lowpassHz = 3500,
         .volume = 0.8f},
        {.wave = Wave::Sine, .hz = 3200, .toHz = 440, .duration = 0.28f, .attack = 0.003f, .decay = 0.1f,
         .sustain = 0.6f, .release = 0.1f, .volume = 0.3f}}},
      {"fireball", 0.45f, 0,
       {{.wave = Wave::Noise, .hz = 300, .toHz = 1400, .duration = 0.55f, .attack = 0.2f, .decay = 0.1f,
         .sustain = 0.8f, .release = 0.25f, .tremoloHz = 12, .tremoloDepth = 0.3f},
        {.wave = Wave::Sine, .hz = 90, .toHz = 60, .duration = 0.55f, .attack = 0.2f, .decay = 0.1f,
         .sustain = 0.8f, .release = 0.25f, .volume = 0.4f}}},
      {"airbullet", 0.4f, 0,
       {{.wave = Wave::Sine, .hz = 2000, .toHz = 1000, .duration = 0.8f, .attack = 0.08f, .release = 0.25f,
         .vibratoHz = 7, .vibratoSemitones = 0.3f, .volume = 0.7f},
        {.wave = Wave::Noise, .hz = 3500, .toHz = 2000, .duration = 0.8f, .attack = 0.1f, .release = 0.3f,
         .volume = 0.25f}}},
      {"tree", 0.35f, 0,
       {{.wave = Wave::Noise, .hz = 3000, .duration = 0.6f, .attack = 0.08f, .decay = 0.2f, .sustain = 0.6f,
         .release = 0.25f, .tremoloHz = 17, .tremoloDepth = 0.7f},
        {.wave = Wave::Noise, .hz = 1500, .at = 0.05f, .duration = 0.5f, .attack = 0.08f, .decay = 0.2f,
         .sustain = 0.6f, .release = 0.2f, .tremoloHz = 11, .tremoloDepth = 0.6f, .volume = 0.6f}}},
      {"ring", 0.4f, 0,
       {{.wave = Wave::Noise, .hz = 900, .duration = 0.7f, .attack = 0.05f, .decay = 0.2f, .sustain = 0.6f,
         .release = 0.3f, .tremoloHz = 9, .tremoloDepth = 0.5f, .volume = 0.7f},
        {.wave = Wave::Noise, .hz = 5000, .at = 0.03f, .duration = 0.025f, .attack = 0.002f, .release = 0.015f,
         .volume = 0.8f, .repeat = 7, .every = 0.085f}}},
      {"shot", 0.5f, 0,
       {{.wave = Wave::Noise, .hz = 2500, .toHz = 300, .duration = 0.14f, .attack = 0.002f, .decay = 0.06f,
         .sustain = 0.2f, .release = 0.06f},
        {.wave = Wave::Sine, .hz = 320, .toHz = 110, .duration = 0.12f, .attack = 0.002f, .decay = 0.06f,
         .sustain = 0.3f, .release = 0.05f, .volume = 0.8f}}},
      {"click", 0.35f, 0,
       {{.wave = Wave::Sine, .hz = 1400, .toHz = 900, .duration = 0.045f, .attack = 0.002f, .decay = 0.02f,
         .sustain = 0.3f, .release = 0.02f},
        {.wave = Wave::Triangle, .hz = 2800, .duration = 0.02f, .attack = 0.002f, .release = 0.015f,
         .volume = 0.3f}}},
      // The countdown beeps and the start an octave above them.
      {"countdown", 0.35f, 0,
       {{.wave = Wave::Square, .hz = 660, .duration = 0.18f, .attack = 0.004f, .decay = 0.05f, .sustain = 0.7f,
         .release = 0.06f, .lowpassHz = 3000, .volume = 0.6f},
        {.wave = Wave::Sine, .hz = 660, .duration = 0.18f, .attack = 0.004f, .decay = 0.05f, .sustain = 0.7f,
         .release = 0.06f, .volume = 0.6f}}},
      {"go", 0.4f, 0,
       {{.wave = Wave::Square, .hz = 1320, .duration = 0.4f, .attack = 0.004f, .decay = 0.1f, .sustain = 0.6f,
         .release = 0.15f, .lowpassHz = 4000, .volume = 0.5f},
        {.wave = Wave::Sine, .hz = 1320, .duration = 0.4f, .attack = 0.004f, .decay = 0.1f, .sustain = 0.6f,
         .release = 0.15f, .volume = 0.6f}}},
  };
}

// Tunes are written as notes; these are the instruments that play them.
constexpr Tone kBell{.wave = Wave::Triangle, .attack = 0.003f, .decay = 0.25f, .sustain = 0.1f, .release = 0.08f};
constexpr Tone kSparkle{.wave = Wave::Sine, .attack = 0.003f, .decay = 0.3f, .sustain = 0.1f, .release = 0.15f,
                        .vibratoHz = 6, .vibratoSemitones = 0.1f};
constexpr Tone kLead{.wave = Wave::Triangle, .attack = 0.008f, .decay = 0.12f, .sustain = 0.55f, .release = 0.05f,
                     .vibratoHz = 5.5f, .vibratoSemitones = 0.08f, .volume = 0.55f};
constexpr Tone kLeadEdge{.wave = Wave::Square, .attack = 0.008f, .decay = 0.12f, .sustain = 0.55f, .release = 0.05f,
                         .vibratoHz = 5.5f, .vibratoSemitones = 0.08f, .lowpassHz = 2500, .volume = 0.2f};
constexpr Tone kBass{.wave = Wave::Triangle, .attack = 0.01f, .decay = 0.15f, .sustain = 0.5f, .release = 0.06f,
                     .volume = 0.8f};
constexpr Tone kHat{.wave = Wave::Noise, .hz = 7000, .at = 0.25f, .duration = 0.04f, .attack = 0.002f,
                    .decay = 0.025f, .sustain = 0.1f, .release = 0.012f, .volume = 0.08f, .repeat = 32,
                    .every = 0.5f};
// Drooping slightly on every note is what makes the game-over tune sound sad.
constexpr Tone kSad{.wave = Wave::Square, .hz = 440, .toHz = 433, .attack = 0.01f, .decay = 0.1f, .sustain = 0.7f,
                    .release = 0.12f, .vibratoHz = 5, .vibratoSemitones = 0.15f, .lowpassHz = 1800,
                    .volume = 0.5f};

std::vector<Recipe> Tunes() {
  std::vector<Recipe> tunes;

  Recipe cointree{"cointree", 0.4f, 0, {}};
  Synth::AddNotes(cointree, kBell, "C6 E6 G6 C7", 0.07f, 0, 5);
  tunes.push_back(std::move(cointree));

  Recipe giftunlock{"giftunlock", 0.4f, 0, {}};
  Synth::AddNotes(giftunlock, kBell, "G5 C6 E6 G6:2", 0.08f, 0, 5);
  tunes.push_back(std::move(giftunlock));

  Recipe reward{"reward", 0.4f, 0,
                {{.wave = Wave::Noise, .hz = 9000, .duration = 0.6f, .attack = 0.05f, .release = 0.3f,
                  .tremoloHz = 23, .tremoloDepth = 0.9f, .volume = 0.15f}}};
  Synth::AddNotes(reward, kSparkle, "C6 E6 G6 C7 E7", 0.06f, 0, 8);
  tunes.push_back(std::move(reward));

  // 120 beats a minute; two bars that end where they began.
  Recipe win{"win", 0.45f, 2.0f, {}};
  constexpr const char* kWinTune = "C5 E5 G5 C6:2 G5 C6 E6:4 D6 E6 G6:3";
  Synth::AddNotes(win, kLead, kWinTune, 0.125f, 0, 0.85f);
  Synth::AddNotes(win, kLeadEdge, kWinTune, 0.125f, 0, 0.85f);
  Synth::AddNotes(win, kBass, "C3:4 G3:4 C3:4 G3:4", 0.125f, 0, 0.8f);
  tunes.push_back(std::move(win));

  Recipe gameover{"gameover", 0.4f, 0, {}};
  Synth::AddNotes(gameover, kSad, "G4:2 F#4:2 F4:2 E4:7", 0.22f);
  Tone sadLow = kSad;
  sadLow.wave = Wave::Triangle;
  sadLow.lowpassHz = 0;
  sadLow.volume = 0.6f;
  Synth::AddNotes(gameover, sadLow, "G3:2 F#3:2 F3:2 E3:7", 0.22f);
  tunes.push_back(std::move(gameover));

  // Eight bars of C - Am - F - G at 120 beats a minute, in eighth notes.
  Recipe music{"music", 0.35f, 16.0f, {}};
  constexpr const char* kMelody =
      "E5 G5 C6:2 B5 G5 E5:2   A5:2 C6 A5 E5:2 r:2   F5 A5 C6:2 D6 C6 A5:2   G5:2 B5 D6 G5:2 r:2 "
      "E5 G5 C6:2 E6 D6 C6:2   A5 B5 C6:2 E6:2 C6:2  F5 A5 C6 F6 E6:2 D6:2   D6 C6 B5 A5 G5:2 r:2";
  constexpr const char* kBassLine = "C3 G3 C3 G3  A2 E3 A2 E3  F2 C3 F2 C3  G2 D3 G2 D3";
  Synth::AddNotes(music, kLead, kMelody, 0.25f, 0, 0.85f);
  Synth::AddNotes(music, kLeadEdge, kMelody, 0.25f, 0, 0.85f);
  Synth::AddNotes(music, kBass, kBassLine, 0.5f, 0, 0.8f);
  Synth::AddNotes(music, kBass, kBassLine, 0.5f, 8, 0.8f);
  music.tones.push_back(kHat);
  tunes.push_back(std::move(music));
  return tunes;
}

// Every clip exists from the start, but its samples are synthesised only when first used, so a
// scene that names its sounds, or a test that plays one, does not wait for the music.
std::vector<std::unique_ptr<AudioClip>>& Library() {
  static std::vector<std::unique_ptr<AudioClip>> library = [] {
    std::vector<Recipe> recipes = Effects();
    for (Recipe& r : Tunes()) recipes.push_back(std::move(r));
    std::vector<std::unique_ptr<AudioClip>> clips;
    for (Recipe& r : recipes) {
      const std::string name = r.name;
      const bool loop = r.loopSeconds > 0;
      clips.push_back(std::make_unique<AudioClip>(name, [recipe = std::move(r)] { return Synth::Render(recipe); }, loop));
    }
    return clips;
  }();
  return library;
}

}  // namespace

const AudioClip* AudioClips::Get(std::string_view name) {
  for (const auto& clip : Library())
    if (clip->name() == name) return clip.get();
  return nullptr;
}

const std::vector<const AudioClip*>& AudioClips::All() {
  static const std::vector<const AudioClip*> all = [] {
    std::vector<const AudioClip*> clips;
    for (const auto& clip : Library()) clips.push_back(clip.get());
    return clips;
  }();
  return all;
}

// PrepareInBackground() has a side for each platform: desktop/ (a thread) and web/ (no threads).

}  // namespace engine
