#pragma once
// How far into its clip a sound is, in game time, counting only the time it was running.
namespace engine {

class PlayClock {
 public:
  void Restart(double now) {
    elapsed_ = 0;
    since_ = now;
  }
  void SetRunning(bool running, double now) {
    if (running == running_) return;
    if (running_) elapsed_ += now - since_;
    since_ = now;
    running_ = running;
  }
  double Elapsed(double now) const { return elapsed_ + (running_ ? now - since_ : 0); }

 private:
  double elapsed_ = 0;  // up to `since_`
  double since_ = 0;
  bool running_ = false;
};

}  // namespace engine
