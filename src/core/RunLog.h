#pragma once
// The run log: everything from outside the level's simulation that one play of a level read, so
// that the run plays again step for step, here or on the score service that checks a claim.
//
// The simulation reads no screen, frame time or wall clock: it advances in physics steps of
// 0.02 s, its hazard and generation points stand in world units ahead of the character, and its
// countdowns count steps. What is left from outside is the level's seed, the lives it began with,
// the taps (by the step that took them) and the presses that changed the play state (by the
// steps completed before them). Steps count from the level's start, in play or not.
//
// The JSON form (the service's contract):
//   {"ticket": "...", "level": 1, "level_hash": "<16 hex digits>", "version": "0.1.0",
//    "inputs": {"seed": 123, "lives": 5, "steps": 2400, "taps": [51, 140, ...],
//               "presses": [{"step": 700, "action": "pause"}, ...]},
//    "score": 4200, "world_score": 1800}
// "world_score" is the score the run had made when it lost its first life (its whole score when
// it lost none): what online boards rank, since the lives a run began with are the player's own
// and no service can know them, while the run up to its first hit plays the same whatever lives
// the log says. A log may leave it out (logs written before it was added).
// Every number is a whole number in its range; anything else is refused with a reason.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A change of the play state the player made from a board, at the play step it followed.
enum class RunAction { Pause, Resume, Continue, GiveUp };
std::string_view RunActionName(RunAction action);  // "pause", "resume", "continue", "give_up"

struct RunPress {
  int64_t step = 0;  // steps completed when it happened
  RunAction action = RunAction::Pause;
  bool operator==(const RunPress&) const = default;
};

struct RunInputs {
  uint64_t seed = 0;                // the level's random numbers come from Random::Seed(seed)
  int lives = 0;                    // lives held as the level began (how many continues it has)
  int64_t steps = 0;                // physics steps (0.02 s each) from the level's start until it was left
  std::vector<int64_t> taps;        // the steps (1 = the first) at which a tap was taken
  std::vector<RunPress> presses;    // in the order they happened
  bool operator==(const RunInputs&) const = default;
};

struct RunLog {
  std::string ticket;     // from the score service; empty for a run that stays local
  int level = 1;
  std::string levelHash;  // LevelHash of the level text played
  std::string version;    // the game's version that played it
  RunInputs inputs;
  int64_t score = 0;      // the score the game gave the run
  std::optional<int64_t> worldScore;  // the score up to its first lost life (see above)
  bool operator==(const RunLog&) const = default;
};

// Bounds a log must keep: a level lasts at most two hours; taps at most one a step.
inline constexpr int64_t kRunMaxSteps = 2 * 60 * 60 * 50;
inline constexpr size_t kRunMaxPresses = 10000;
inline constexpr int64_t kRunMaxScore = 2147483647;

// The hash that names a level text: FNV-1a over its bytes, 64 bits as 16 lower-case hex digits.
// The game and the service both compute it here, so the same bytes give the same name.
std::string LevelHash(std::string_view levelText);

std::string RunLogToJson(const RunLog& log);
std::string RunInputsToJson(const RunInputs& inputs);
// Reads a log; false with `error` saying what is wrong (nothing is half-read into `out`).
bool RunLogFromJson(std::string_view text, RunLog& out, std::string& error);
bool RunInputsFromJson(std::string_view text, RunInputs& out, std::string& error);
