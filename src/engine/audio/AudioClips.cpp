#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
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
      // The jump is the sound the player makes most: bright and upward, as loud as a coin, so
      // it is not lost in a run of coins.
      {"jump", 0.6f, 0,
       {{.wave = Wave::Square, .hz = 392, .toHz = 784, .duration = 0.18f, .attack = 0.003f, .decay = 0.08f,
         .sustain = 0.55f, .release = 0.05f, .lowpassHz = 4000, .volume = 0.8f},
        {.wave = Wave::Sine, .hz = 392, .toHz = 784, .duration = 0.18f, .attack = 0.003f, .decay = 0.08f,
         .sustain = 0.55f, .release = 0.05f, .volume = 0.6f},
        {.wave = Wave::Triangle, .hz = 1568, .toHz = 2349, .duration = 0.12f, .attack = 0.003f, .decay = 0.05f,
         .sustain = 0.3f, .release = 0.04f, .volume = 0.3f}}},
      {"doublejump", 0.5f, 0,
       {{.wave = Wave::Square, .hz = 500, .toHz = 1000, .duration = 0.1f, .attack = 0.004f, .decay = 0.05f,
         .sustain = 0.5f, .release = 0.04f, .lowpassHz = 3000, .volume = 0.7f, .repeat = 2, .every = 0.07f},
        {.wave = Wave::Sine, .hz = 500, .toHz = 1000, .duration = 0.1f, .attack = 0.004f, .decay = 0.05f,
         .sustain = 0.5f, .release = 0.04f, .volume = 0.6f, .repeat = 2, .every = 0.07f}}},
      // A hit: a heavy thump with a short crunch on top, over in half a second. Nothing else in
      // the game has that low punch (the tree's warning is a creak, not noise).
      {"explosion", 0.7f, 0,
       {{.wave = Wave::Sine, .hz = 160, .toHz = 40, .duration = 0.5f, .attack = 0.002f, .decay = 0.2f,
         .sustain = 0.3f, .release = 0.2f},
        {.wave = Wave::Noise, .hz = 4000, .toHz = 300, .duration = 0.35f, .attack = 0.002f, .decay = 0.1f,
         .sustain = 0.2f, .release = 0.15f, .volume = 0.7f},
        {.wave = Wave::Square, .hz = 90, .toHz = 45, .duration = 0.3f, .attack = 0.002f, .decay = 0.12f,
         .sustain = 0.3f, .release = 0.1f, .lowpassHz = 600, .volume = 0.5f}}},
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
      {"coin", 0.32f, 0,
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
      // A tree about to fall: the long creak of wood giving way, then two dull knocks. Pitched
      // and slow, so it cannot be taken for a hit.
      {"tree", 0.3f, 0,
       {{.wave = Wave::Saw, .hz = 190, .toHz = 120, .duration = 0.55f, .attack = 0.06f, .decay = 0.1f,
         .sustain = 0.8f, .release = 0.12f, .vibratoHz = 11, .vibratoSemitones = 0.7f, .tremoloHz = 23,
         .tremoloDepth = 0.5f, .lowpassHz = 1100, .volume = 0.9f},
        {.wave = Wave::Triangle, .hz = 330, .toHz = 280, .at = 0.6f, .duration = 0.12f, .attack = 0.002f,
         .decay = 0.06f, .sustain = 0.1f, .release = 0.04f, .volume = 0.8f, .repeat = 2, .every = 0.16f}}},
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
// Drooping slightly on every note is what makes the game-over tune sound sad.
constexpr Tone kSad{.wave = Wave::Square, .hz = 440, .toHz = 433, .attack = 0.01f, .decay = 0.1f, .sustain = 0.7f,
                    .release = 0.12f, .vibratoHz = 5, .vibratoSemitones = 0.15f, .lowpassHz = 1800,
                    .volume = 0.5f};

// ------------------------------------------------------------------------------------- music
// Both pieces are written a bar at a time: a line of chords, one to a bar, that the bass, the pad
// and the arpeggio follow, and tunes of eighth notes on top. Sections differ in what plays, so a
// loop of a few sections keeps changing for the length of a level.

struct Chord {
  std::string_view name;
  std::string_view low, high;  // the root for the bass, and an octave up
  std::string_view pad;        // three notes held through the bar
  std::string_view arp;        // four notes, played up and down in eighths
};

constexpr Chord kChords[] = {
    {"C", "C2", "C3", "C4 E4 G4", "C5 E5 G5 E5"},   {"G", "G2", "G3", "B3 D4 G4", "B4 D5 G5 D5"},
    {"Am", "A2", "A3", "A3 C4 E4", "A4 C5 E5 C5"},  {"F", "F2", "F3", "A3 C4 F4", "A4 C5 F5 C5"},
    {"Dm", "D2", "D3", "A3 D4 F4", "A4 D5 F5 D5"},  {"Em", "E2", "E3", "B3 E4 G4", "B4 E5 G5 E5"},
};

const Chord& ChordNamed(std::string_view name) {
  for (const Chord& c : kChords)
    if (c.name == name) return c;
  return kChords[0];
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t i = 0; i < text.size();) {
    const size_t from = text.find_first_not_of(' ', i);
    if (from == std::string_view::npos) break;
    const size_t to = std::min(text.find(' ', from), text.size());
    words.push_back(text.substr(from, to - from));
    i = to;
  }
  return words;
}

// A bar pattern for every chord of `chords`: in `pattern`, L stands for the chord's low root and
// H for its high one ("L L H L" ...); other words are kept as written.
std::string BassLine(std::string_view chords, std::string_view pattern) {
  std::string line;
  for (std::string_view name : Words(chords)) {
    const Chord& chord = ChordNamed(name);
    for (std::string_view w : Words(pattern)) {
      std::string word(w);
      if (word[0] == 'L' || word[0] == 'H') word = std::string(word[0] == 'L' ? chord.low : chord.high) + word.substr(1);
      line += word + ' ';
    }
  }
  return line;
}

std::string Arpeggio(std::string_view chords) {
  std::string line;
  for (std::string_view name : Words(chords)) {
    const std::string_view arp = ChordNamed(name).arp;
    line += std::string(arp) + ' ' + std::string(arp) + ' ';
  }
  return line;
}

// The same notes an octave higher: the digit after each note name goes up by one.
std::string OctaveUp(std::string_view notes) {
  std::string up(notes);
  for (size_t i = 0; i + 1 < up.size(); ++i) {
    if (up[i] < 'A' || up[i] > 'G') continue;
    const size_t digit = i + 1 + (up[i + 1] == '#' || up[i + 1] == 'b');
    if (digit < up.size() && up[digit] >= '0' && up[digit] < '9') ++up[digit];
  }
  return up;
}

std::string Repeat(std::string_view bar, int times) {
  std::string line;
  for (int i = 0; i < times; ++i) line += std::string(bar) + ' ';
  return line;
}

// The pad: each chord's three notes held for its bar.
void AddPad(Recipe& recipe, const Tone& voice, std::string_view chords, float bar, float at) {
  for (std::string_view name : Words(chords)) {
    for (std::string_view note : Words(ChordNamed(name).pad)) Synth::AddNotes(recipe, voice, note, bar, at, 0.98f);
    at += bar;
  }
}

constexpr Tone kPad{.wave = Wave::Triangle, .attack = 0.25f, .decay = 0.5f, .sustain = 0.7f, .release = 0.35f,
                    .vibratoHz = 4.5f, .vibratoSemitones = 0.06f, .lowpassHz = 1400, .volume = 0.22f};
constexpr Tone kArp{.wave = Wave::Square, .attack = 0.003f, .decay = 0.12f, .sustain = 0.15f, .release = 0.05f,
                    .lowpassHz = 2200, .volume = 0.16f};
constexpr Tone kPluck{.wave = Wave::Triangle, .attack = 0.003f, .decay = 0.2f, .sustain = 0.25f, .release = 0.08f,
                      .volume = 0.5f};
constexpr Tone kPunchBass{.wave = Wave::Saw, .attack = 0.004f, .decay = 0.1f, .sustain = 0.45f, .release = 0.04f,
                          .lowpassHz = 700, .volume = 0.55f};
// Drums are notes too: the note names the kick's start pitch and the noise's brightness.
constexpr Tone kKick{.wave = Wave::Sine, .hz = 150, .toHz = 45, .attack = 0.002f, .decay = 0.09f, .sustain = 0.25f,
                     .release = 0.05f, .volume = 0.9f};
constexpr Tone kSnare{.wave = Wave::Noise, .attack = 0.002f, .decay = 0.07f, .sustain = 0.15f, .release = 0.06f,
                      .volume = 0.35f};
constexpr Tone kSnareBody{.wave = Wave::Triangle, .hz = 196, .toHz = 150, .attack = 0.002f, .decay = 0.05f,
                          .sustain = 0.1f, .release = 0.03f, .volume = 0.4f};
constexpr Tone kShaker{.wave = Wave::Noise, .attack = 0.004f, .decay = 0.02f, .sustain = 0.2f, .release = 0.015f,
                       .volume = 0.09f};

// The start screen: 96 beats a minute, sixteen bars of a calm bell tune over a pad, a soft bass
// and a shaker; the second half answers the first over other chords.
Recipe HomeMusic() {
  constexpr float kEighth = 60.0f / 96 / 2;
  constexpr float kBar = 8 * kEighth;
  constexpr const char* kChordsA = "C Am F G C Em F G";
  constexpr const char* kChordsB = "Am F C G F G C C";
  Recipe music{"homemusic", 0.5f, 16 * kBar, {}};
  constexpr const char* kTune =
      "G5:2 E5 G5 C6:3 r   B5 A5 E5:2 A5:4   C6:2 A5 C6 F6:3 E6   D6:4 r:4 "
      "E6:2 D6 C6 G5:3 r   B5 G5 E5:2 G5:4   A5 C6 F6:2 E6 D6 C6:2   D6:2 B5:2 G5:4 "
      "E6:3 D6 C6:2 A5:2   C6:2 A5 F5 A5:4   G5 C6 E6:2 G6:2 E6:2   D6:6 r:2 "
      "A5 C6 F6:2 A6:2 G6 F6   E6 D6 B5:2 D6:4   C6:3 E6 G6:2 E6:2   C6:6 r:2";
  Tone bell = kPluck;
  bell.volume = 0.6f;
  Synth::AddNotes(music, bell, kTune, kEighth, 0, 0.95f);
  Tone echo = kPluck;  // the tune again, softer and a dotted eighth later, an octave up
  echo.volume = 0.18f;
  Synth::AddNotes(music, echo, OctaveUp(kTune), kEighth, 3 * kEighth, 0.6f);
  AddPad(music, kPad, kChordsA, kBar, 0);
  AddPad(music, kPad, kChordsB, kBar, 8 * kBar);
  Tone bass = kPluck;
  bass.volume = 0.55f;
  bass.lowpassHz = 900;
  Synth::AddNotes(music, bass, BassLine(std::string(kChordsA) + " " + kChordsB, "L:3 L H:2 L:2"), kEighth, 0, 0.85f);
  Synth::AddNotes(music, kShaker, Repeat("r B8 r B8 r B8 r B8", 16), kEighth, 0, 0.25f);
  Tone kick = kKick;
  kick.volume = 0.5f;
  Synth::AddNotes(music, kick, Repeat("D3 r:3 D3 r:3", 8), kEighth, 8 * kBar, 0.7f);  // the second half
  return music;
}

// The level: 128 beats a minute, forty bars in five sections - a theme, an answer in the minor,
// the theme again with a new ending and a doubled arpeggio, a breakdown without the beat that
// builds back up, and a bridge - so a level of two and a half minutes hears the loop twice.
Recipe LevelMusic() {
  constexpr float kEighth = 60.0f / 128 / 2;
  constexpr float kBar = 8 * kEighth;
  struct Section {
    const char* chords;
    const char* tune;  // eighths; empty: the breakdown
  };
  const Section sections[] = {
      {"C G Am F C G F G",
       "E5 G5 C6:2 B5 C6 G5:2   D6:2 B5 G5 D5:2 r:2   C6 B5 A5 E5 A5:2 C6:2   A5:3 G5 F5:2 r:2 "
       "E5 G5 C6:2 D6 E6 D6:2   B5:2 D6 B5 G5:4   A5 C6 F6:2 E6 D6 C6:2   D6:3 B5 G5:2 r:2"},
      {"Am F C G Am F Dm G",
       "A4 C5 E5:2 A5:2 E5:2   F5:2 E5 F5 A5:3 r   G5:2 E5 C5 G5:2 E5:2   D5:3 G5 B5:2 r:2 "
       "A4 C5 E5:2 A5 B5 C6:2   A5:2 F5 A5 C6:3 r   D6:2 C6 A5 F5:2 A5:2   G5:2 B5 D6 G6:2 r:2"},
      {"C G Am F C G F G",
       "E5 G5 C6:2 B5 C6 G5:2   D6:2 B5 G5 D5:2 r:2   C6 B5 A5 E5 A5:2 C6:2   A5:3 G5 F5:2 r:2 "
       "G5 E5 G5 C6 E6:2 G6:2   F6 E6 D6 B5 D6:4   C6 A5 F5 A5 C6:2 F6:2   E6 D6 B5 G5 D6:2 r:2"},
      {"F G Em Am F G C C", ""},
      {"Dm G C Am F G F G",
       "F5 A5 D6:2 C6 A5 F5:2   G5:2 B5 D6 G6:2 F6:2   E6:3 D6 C6:2 G5:2   A5:2 C6 E6 A6:4 "
       "A6:2 G6 F6 C6:2 A5:2   B5:2 D6 G6 F6:2 D6:2   C6 A5 C6 F6 A6:2 G6:2   G6:2 F6 D6 B5:2 G5:2"},
  };
  Recipe music{"levelmusic", 0.42f, 40 * kBar, {}};
  constexpr const char* kBeatKick = "D3 r D3 r D3 r D3 r";
  constexpr const char* kBeatSnare = "r:2 A7 r:3 A7 r";
  constexpr const char* kBeatHat = "r B8 r B8 r B8 r B8";
  float at = 0;
  for (size_t i = 0; i < std::size(sections); ++i) {
    const Section& section = sections[i];
    const bool breakdown = section.tune[0] == '\0';
    AddPad(music, kPad, section.chords, kBar, at);
    if (!breakdown) {
      Synth::AddNotes(music, kLead, section.tune, kEighth, at, 0.85f);
      Synth::AddNotes(music, kLeadEdge, section.tune, kEighth, at, 0.85f);
      Synth::AddNotes(music, kPunchBass, BassLine(section.chords, "L L H L L L H L"), kEighth, at, 0.6f);
      Synth::AddNotes(music, kArp, Arpeggio(section.chords), kEighth, at, 0.8f);
      if (i == 2) {  // the theme's return: the arpeggio doubled an octave up, in between
        Tone high = kArp;
        high.volume = 0.08f;
        Synth::AddNotes(music, high, OctaveUp(Arpeggio(section.chords)), kEighth, at + kEighth / 2, 0.5f);
      }
      Synth::AddNotes(music, kKick, Repeat(kBeatKick, 8), kEighth, at, 0.75f);
      Synth::AddNotes(music, kSnare, Repeat(kBeatSnare, 8), kEighth, at, 0.8f);
      Synth::AddNotes(music, kSnareBody, Repeat("r:2 G3 r:3 G3 r", 8), kEighth, at, 0.6f);
      Synth::AddNotes(music, kShaker, Repeat(kBeatHat, 8), kEighth, at, 0.25f);
    } else {
      // Bells in quarter notes over the bass in half notes; the beat comes back in the second
      // half and a snare roll leads into the bridge.
      Tone bell = kPluck;
      bell.volume = 0.55f;
      Synth::AddNotes(music, bell,
                      "A5 C6 F6 E6  D6 B5 G5:2  G5 B5 E6 D6  C6:2 A5:2  A5 C6 F6 A6  G6 F6 D6 B5  C6 E6 G6 E6  C6:4",
                      2 * kEighth, at, 0.9f);
      Synth::AddNotes(music, kPunchBass, BassLine(section.chords, "L:4 H:4"), kEighth, at, 0.9f);
      Synth::AddNotes(music, kArp, Arpeggio(section.chords), kEighth, at, 0.8f);
      Synth::AddNotes(music, kShaker, Repeat(kBeatHat, 8), kEighth, at, 0.25f);
      Synth::AddNotes(music, kKick, Repeat(kBeatKick, 4), kEighth, at + 4 * kBar, 0.75f);
      Synth::AddNotes(music, kSnare, Repeat(kBeatSnare, 3) + " A7 A7 A7 A7 A7 A7 A7 A7", kEighth, at + 4 * kBar,
                      0.6f);
    }
    at += 8 * kBar;
  }
  return music;
}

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

  tunes.push_back(HomeMusic());
  tunes.push_back(LevelMusic());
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
      // A few milliseconds of work a step on a phone: the browser makes a clip in such steps
      // between frames.
      constexpr size_t kSamplesPerStep = 25'000;
      auto rendering = std::make_shared<Synth::Rendering>(std::move(r));
      clips.push_back(std::make_unique<AudioClip>(
          name, [rendering] { return rendering->Finish(); }, loop, [rendering] { return rendering->Step(kSamplesPerStep); }));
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
