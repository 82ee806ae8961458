#pragma once
// The run of the level in play, as its simulation steps it: the count of physics steps since the
// level began, the taps and presses it took (kept as the run log's inputs), and in a replay the
// inputs it plays instead of the player's.
//
// A tap seen in a frame is taken by the next physics step of play, and that step's number goes
// into the log; a replay hands the same step the same tap. The presses that change the play state
// (pause, resume, continue, give up) are logged with the steps completed before them, and a
// replay makes them again at the start of the next step, which is where the live press took
// effect. Every step counts, in play or not: what moves while the character waits (a shot in
// flight during a pause) moves as far in the replay.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/RunLog.h"

class LevelRun {
 public:
  // Before the level scene is built: the seed of its random numbers (a ticket's, a tester's);
  // without one a seed is drawn from the numbers so far.
  static void SetNextSeed(std::optional<uint64_t> seed) { nextSeed_ = seed; }
  // Before the level scene is built: the online ticket the next level plays under (its seed
  // becomes the level's, its run id and ticket go with the log). Used by that one level only.
  static void SetNextTicket(std::string runId, uint64_t seed, std::string ticket) {
    nextTicket_ = {std::move(runId), std::move(ticket)};
    nextSeed_ = seed;
  }
  // The run id of the ticket the level in play was given; empty for a run that stays local.
  static const std::string& RunId() { return runId_; }
  // Before the level scene is built: play these inputs instead of the player's (nullopt: the
  // player plays). Kept for every level built until changed.
  static void SetReplay(std::optional<RunInputs> inputs) { replay_ = std::move(inputs); }
  static bool Replaying() { return replay_.has_value(); }

  // As the level scene is built: seeds the run's random numbers and starts a fresh log.
  static void Begin(int lives);
  // The level controller applies a replayed press; it answers whether the press could be made
  // now (the state it needs may be a step away).
  static void SetPressApplier(std::function<bool(RunAction)> apply) { applier_ = std::move(apply); }

  // The character, first thing in every physics step whatever the state: counts the step, after
  // a replay has made the presses due before it.
  static void BeginStep();
  // The character, in a step of play: whether a tap is taken on it (the player's `liveTap`, or
  // the replay's).
  static bool TakeTap(bool liveTap);
  // In a replay: makes the presses due after the steps so far (BeginStep does this first; a
  // replay that has played every step makes the last ones with it).
  static void MakeDuePresses();
  // A press the player made (a replay makes its own and ignores these).
  static void Press(RunAction action);

  // The level played, and the hash of its text (set as the text is read).
  static void SetLevel(int level) { level_ = level; }
  static void SetLevelHash(std::string hash) { levelHash_ = std::move(hash); }
  // The game's version, which every log carries (set once at start-up).
  static void SetVersion(std::string version) { version_ = std::move(version); }
  // The run's log as it stands: its inputs so far, the level, the version and `score`.
  static RunLog Log(int64_t score);
  // The level was left with `score`: hands the finished log to whoever listens (the command
  // line's --run-log, the online scores). Nothing is handed on in a replay.
  static void Finish(int64_t score);
  static void SetOnFinished(std::function<void(const RunLog&)> listener) { onFinished_ = std::move(listener); }

  // The run's score so far, as the level controller `owner` counts it (set as the level scene
  // starts, cleared by the same owner as it goes, so that no source outlives its level).
  static void SetScoreSource(const void* owner, std::function<int64_t()> score) {
    scoreOwner_ = owner;
    scoreSource_ = std::move(score);
  }
  static void ClearScoreSource(const void* owner) {
    if (scoreOwner_ == owner) SetScoreSource(nullptr, nullptr);
  }
  // The character was hit and lost a life: the first time in a run, the score so far is kept as
  // the run's world score.
  static void LifeLost();
  // What online boards rank of a run that has made `score` so far: its score when it lost its
  // first life, or `score` while it has lost none (see core/RunLog.h).
  static int64_t WorldScore(int64_t score) { return firstLifeScore_.value_or(score); }

  static int64_t Steps() { return steps_; }  // steps since the level began
  static const RunInputs& Inputs() { return inputs_; }  // the log so far
  // In a replay: whether every press of it has been made.
  static bool PressesDone() { return !replay_ || nextPress_ >= replay_->presses.size(); }

 private:
  static inline std::optional<uint64_t> nextSeed_;
  static inline std::optional<std::pair<std::string, std::string>> nextTicket_;  // run id, ticket
  static inline std::string runId_, ticket_;
  static inline std::optional<RunInputs> replay_;
  static inline std::function<bool(RunAction)> applier_;
  static inline RunInputs inputs_;
  static inline int level_ = 1;
  static inline std::string levelHash_;
  static inline std::string version_;
  static inline std::function<void(const RunLog&)> onFinished_;
  static inline std::function<int64_t()> scoreSource_;
  static inline const void* scoreOwner_ = nullptr;
  static inline std::optional<int64_t> firstLifeScore_;
  static inline int64_t steps_ = 0;
  static inline size_t nextTap_ = 0;
  static inline size_t nextPress_ = 0;
};
