#include "engine/runtime/Runtime.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/StartupTimes.h"
#include "platform/AdvertisingService.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace engine {

namespace {
constexpr double kFixedFrame = 1.0 / 60.0;
// Without fixed steps, a frame counts as at most this long: a stall (a window drag, a
// breakpoint) is not a leap forward of the game.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kPhysicsStep = Time::kFixedDeltaTime;

int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

float Percentile(std::vector<float> v, double p) {
  if (v.empty()) return 0;
  const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}
}  // namespace

std::string FrameStats::Summary() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  char line[320];
  std::snprintf(line, sizeof line,
                "frames=%zu update_ms_p50=%.3f update_ms_p99=%.3f render_ms_p50=%.3f render_ms_p99=%.3f "
                "frame_ms_p50=%.3f frame_ms_p99=%.3f frame_ms_max=%.3f peak_rss_mb=%.1f cpu_percent=%.1f",
                updateMs.size(), Percentile(updateMs, 0.5), Percentile(updateMs, 0.99), Percentile(renderMs, 0.5),
                Percentile(renderMs, 0.99), Percentile(frameMs, 0.5), Percentile(frameMs, 0.99),
                frameMs.empty() ? 0.0f : *std::max_element(frameMs.begin(), frameMs.end()),
                static_cast<double>(usage.ru_maxrss) / 1024.0, CpuPercent());
  return line;
}

double FrameStats::CpuPercent() const {
  const double wall = static_cast<double>(SteadyNanos() - startNanos) * 1e-9;
  return wall > 0 ? 100.0 * (ProcessCpuSeconds() - startCpuSeconds) / wall : 0.0;
}

void Runtime::ResetStats() {
  stats_.updateMs.clear();
  stats_.renderMs.clear();
  stats_.frameMs.clear();
  stats_.startCpuSeconds = ProcessCpuSeconds();
  stats_.startNanos = SteadyNanos();
}

Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)), input_(std::make_unique<NullInput>()), renderer_(std::make_unique<NullRenderer>()) {
  Application::ClearQuit();
  if (!config_.clock) config_.clock = SteadyNanos;
  if (!config_.sleep) config_.sleep = [](int64_t nanos) { std::this_thread::sleep_for(std::chrono::nanoseconds(nanos)); };
  if (config_.collectStats) {
    stats_.updateMs.reserve(1 << 16);
    stats_.renderMs.reserve(1 << 16);
    stats_.frameMs.reserve(1 << 16);
  }
  ResetStats();
}

Runtime::~Runtime() = default;

bool Runtime::RunFrame() {
  const int64_t start = config_.clock();
  double dt = config_.fixedFrameSeconds;
  if (!config_.fixedStep) {
    dt = lastFrameNanos_ == 0 ? kFixedFrame : static_cast<double>(start - lastFrameNanos_) * 1e-9;
    dt = std::clamp(dt, 0.0, kMaxFrameSeconds);
  }
  lastFrameNanos_ = start;

  Time::BeginFrame(dt);
  Input::BeginFrame();
  if (config_.scriptedTaps.count(Time::frameCount())) Input::AddTap();
  FrameEvents events;
  input_->Poll(events);
  if (events.quit) Application::Quit();
  if (events.toggleFullscreen) renderer_->ToggleFullscreen();
  if (events.toggleMute) Audio::ToggleMuted();
  if (events.background) Audio::SetInBackground(*events.background);
  Scene* scene = SceneManager::ActiveScene();
  if (events.focusLost && scene) scene->DeliverFocusLost();

  if (scene) scene->RunPendingStarts();
  if (beforeUpdate) beforeUpdate();
  // The scripted wall clock moves on after the Starts of the frame, as a real clock would have
  // by the time the frame's Updates run: a timer set in Start is not yet "now" in Update.
  if (config_.fixedStep && platform::Clock::IsScripted()) platform::Clock::Advance(platform::TimeSpan::FromSeconds(dt));
  if (scene) {
    if (!Time::stepsHeld()) accumulator_ += dt;
    int steps = 0;
    while (accumulator_ + 1e-9 >= kPhysicsStep && steps < config_.maxPhysicsStepsPerFrame) {
      scene->RunFixedUpdate(static_cast<float>(kPhysicsStep));
      accumulator_ -= kPhysicsStep;
      ++steps;
    }
    if (steps == config_.maxPhysicsStepsPerFrame) accumulator_ = std::min(accumulator_, kPhysicsStep);
    // In real time a frame rarely ends on a physics step: what moves is drawn as far between
    // its last two steps as the frame is into the next one (fixed frames stay as stepped).
    if (!config_.fixedStep && config_.interpolate) scene->InterpolateDrawing(static_cast<float>(accumulator_ / kPhysicsStep));
    scene->RunUpdate();
    // Traced once the UI has taken the presses that landed on its buttons: a "tap" is one the
    // game saw.
    if (Input::TapDown()) Trace::Event("tap");
    scene->RunSequences();
  }
  // Advertising answers arrive here, on the game thread, a frame after they were asked for.
  platform::AdvertisingService::Instance().Tick(dt);
  if (scene) scene->RunLateUpdate();
  const int64_t updated = config_.clock();
  StartupTimes::Mark("first_update");
  if (scene) renderer_->Render(*scene);
  if (events.takeScreenshot) SaveScreenshot();
  const int64_t rendered = config_.clock();
  if (Time::frameCount() == 1) {
    StartupTimes::FirstFrameShown();
    Audio::PrepareClips();  // now that the player sees something, the sounds can be made
  }

  if (scene) scene->ProcessDestroyQueue();
  platform::PreferenceStore::Instance().Flush();
  platform::GameServices::Instance().Poll();  // after the frame's work: reports cost it nothing
  SceneManager::ApplyPendingLoad();

  if (config_.collectStats) {
    stats_.updateMs.push_back(static_cast<float>(updated - start) * 1e-6f);
    stats_.renderMs.push_back(static_cast<float>(rendered - updated) * 1e-6f);
    // The whole frame, saving the record and loading a scene included: what the player waits.
    stats_.frameMs.push_back(static_cast<float>(config_.clock() - start) * 1e-6f);
  }
  if (afterFrame) afterFrame();
  return !Application::quitRequested();
}

bool Runtime::PrepareFirstFrame(double budgetSeconds) {
  Scene* scene = SceneManager::ActiveScene();
  return !scene || renderer_->Prepare(*scene, budgetSeconds);
}

std::string ScreenshotFileName(const platform::DateTime::Local& t) {
  char name[40];
  std::snprintf(name, sizeof name, "screenshot-%04d%02d%02d-%02d%02d%02d.png", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return name;
}

void Runtime::SaveScreenshot() {
  const std::filesystem::path path = platform::Device::DataFolder() / ScreenshotFileName(platform::Clock::Now().ToLocal());
  platform::Log::Line((renderer_->SaveScreenshot(path.string()) ? "screenshot saved to " : "screenshot not saved: ") +
                      path.string());
}

// Run() has a side for each platform: desktop/MainLoop.cpp and web/MainLoop.cpp.

}  // namespace engine
