#pragma once
// The frame loop. It runs until engine::Application::Quit is called. One frame:
//   input is polled (plus scripted taps) -> pending Starts -> zero or more fixed 0.02 s physics
//   steps (FixedUpdate, physics step, trigger callbacks) -> Update -> due timed sequences ->
//   LateUpdate (camera follow) -> render -> end-of-frame destruction, record flush, pending
//   scene load.
// In fixed-step mode each frame lasts exactly 1/60 s of game time and the wall clock advances
// by the same amount, so a run repeats to the frame; otherwise real time is measured.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "platform/Clock.h"

namespace engine {

// Monotonic time in nanoseconds, read once at the start of every frame (and for the frame
// statistics). Tests script it to play stalls and slow frames.
using FrameClock = std::function<int64_t()>;
// Waits the given nanoseconds between frames (tests record the waits instead).
using FrameSleep = std::function<void(int64_t)>;

// The name a screenshot taken at this local time is saved under: "screenshot-YYYYMMDD-HHMMSS.png".
std::string ScreenshotFileName(const platform::DateTime::Local& t);

struct RuntimeConfig {
  bool fixedStep = true;
  // In fixed-step mode, how long each frame lasts: 1/60 s, or 1/30 and 1/144 to play a display's
  // rate, or one physics step (0.02 s) for a replay that only simulates.
  double fixedFrameSeconds = 1.0 / 60.0;
  int maxPhysicsStepsPerFrame = 5;     // a slow frame does not snowball into more work
  std::set<int64_t> scriptedTaps;      // frame numbers (1 = first frame) with a tap
  bool collectStats = false;
  FrameClock clock;                    // empty: the system's steady clock
  FrameSleep sleep;                    // empty: the thread sleeps
  bool interpolate = true;             // real time: moving bodies drawn between physics steps
};

struct FrameStats {
  std::vector<float> updateMs;  // input, physics and update phases
  std::vector<float> renderMs;
  std::vector<float> frameMs;   // the whole frame, end-of-frame saving included
  // Where the measurement started: the process's CPU seconds and the steady clock, for the
  // CPU the game takes per second of play (waits between frames included, as a player's
  // battery sees it).
  double startCpuSeconds = 0;
  int64_t startNanos = 0;
  // "frames=N update_ms_p50=... update_ms_p99=... render_ms_p50=... render_ms_p99=...
  //  frame_ms_p50=... frame_ms_p99=... frame_ms_max=... peak_rss_mb=... cpu_percent=..."
  std::string Summary() const;
  double CpuPercent() const;
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();

  void SetInput(std::unique_ptr<InputBackend> input) { input_ = std::move(input); }
  void SetRenderer(std::unique_ptr<RenderBackend> renderer) { renderer_ = std::move(renderer); }
  RenderBackend& renderer() { return *renderer_; }

  // Runs one frame; false once the player asked to quit.
  bool RunFrame();
  // Before the first frame: makes, for about `budgetSeconds`, what the active scene's first
  // frame will draw (RenderBackend::Prepare); true once all is made.
  bool PrepareFirstFrame(double budgetSeconds);
  // Runs frames until quit, or until `maxFrames` frames (0 = no limit) have run.
  void Run(int64_t maxFrames = 0);
  // One step of the start (opening the record, building the first scene): at once on the
  // desktop; in the browser, queued, and run in a task of its own before the first frame, in
  // order, so that the page never freezes for the whole start (a phone's task past 50 ms is one
  // a touch waits for).
  void RunStartStep(std::function<void()> step);
  // Whether RunStartStep queues its steps (the browser) rather than running them at once.
  bool StartsInSteps() const;
  // Opens the sound device: at once on the desktop; in the browser once the player has touched
  // the page or pressed a key (a browser starts no sound before that, and opening the device
  // costs a phone a long pause the loading page need not wait for).
  void OpenSound(std::function<void()> open);
  // The browser's loop (web/MainLoop.cpp) runs the queued steps and opens the sound.
  bool StartStepsLeft() const;
  void RunNextStartStep();
  void OpenSoundNow();
  // Called after every frame (tests that look at each frame).
  std::function<void()> afterFrame;
  // Called every frame once input is in and the frame's Starts have run, before physics and
  // Update (scripted button presses).
  std::function<void()> beforeUpdate;

  const FrameStats& stats() const { return stats_; }
  // Starts the frame statistics afresh, to measure one phase (a level in play) on its own.
  // (The figures keep their room: measuring allocates nothing.)
  void ResetStats();

 private:
  void SaveScreenshot();  // the frame just drawn, into the data folder

  RuntimeConfig config_;
  std::unique_ptr<InputBackend> input_;
  std::unique_ptr<RenderBackend> renderer_;
  double accumulator_ = 0;
  std::vector<std::function<void()>> startSteps_;  // the browser's, still to run
  std::function<void()> openSound_;                // the browser's, until the first touch
  FrameStats stats_;
  int64_t lastFrameNanos_ = 0;
};

}  // namespace engine
