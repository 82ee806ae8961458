#include "core/LevelRun.h"

#include "engine/Random.h"

void LevelRun::Begin(int lives) {
  inputs_ = RunInputs{};
  steps_ = 0;
  nextTap_ = nextPress_ = 0;
  firstLifeScore_.reset();
  inputs_.seed = replay_ ? replay_->seed : nextSeed_ ? *nextSeed_ : engine::Random::Bits64();
  inputs_.lives = replay_ ? replay_->lives : lives;
  engine::Random::Seed(inputs_.seed);
  runId_.clear();
  ticket_.clear();
  if (nextTicket_ && !replay_) {
    runId_ = nextTicket_->first;
    ticket_ = nextTicket_->second;
    nextTicket_.reset();
    nextSeed_.reset();  // a ticket's seed is for its own run
  }
}

void LevelRun::MakeDuePresses() {
  // A press the state does not allow at its step stays unmade: the replay then ends as a log
  // that does not play as it says (see PressesDone).
  while (replay_ && applier_ && nextPress_ < replay_->presses.size()) {
    const RunPress& press = replay_->presses[nextPress_];
    if (press.step != steps_ || !applier_(press.action)) break;
    inputs_.presses.push_back(press);
    ++nextPress_;
  }
}

void LevelRun::BeginStep() {
  MakeDuePresses();
  inputs_.steps = ++steps_;
}

bool LevelRun::TakeTap(bool liveTap) {
  bool tap = liveTap;
  if (replay_) {
    const std::vector<int64_t>& taps = replay_->taps;
    tap = nextTap_ < taps.size() && taps[nextTap_] == steps_;
    if (tap) ++nextTap_;
  }
  if (tap) inputs_.taps.push_back(steps_);
  return tap;
}

void LevelRun::LifeLost() {
  if (!firstLifeScore_) firstLifeScore_ = scoreSource_ ? scoreSource_() : 0;
}

void LevelRun::Press(RunAction action) {
  if (!replay_) inputs_.presses.push_back({steps_, action});
}

void LevelRun::Finish(int64_t score) {
  if (!replay_ && onFinished_) onFinished_(Log(score));
}

RunLog LevelRun::Log(int64_t score) {
  RunLog log;
  log.level = level_;
  log.levelHash = levelHash_;
  log.version = version_;
  log.ticket = ticket_;
  log.inputs = inputs_;
  log.score = score;
  log.worldScore = WorldScore(score);
  return log;
}
