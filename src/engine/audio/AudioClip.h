#pragma once
// A sound: immutable mono 16-bit PCM at 44100 Hz, with the name game code asks for it by. A clip
// may be made from a recipe on first use of its samples (from any thread, once).
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  using Maker = std::function<std::vector<int16_t>()>;
  // Makes a part of the samples ahead of `Maker`, which then finishes; true when little is left.
  using Stepper = std::function<bool()>;

  AudioClip(std::string name, std::vector<int16_t> samples, bool loopable = false)
      : name_(std::move(name)), samples_(std::move(samples)), loopable_(loopable), ready_(true) {}
  // Samples made by `make` when first asked for.
  AudioClip(std::string name, Maker make, bool loopable, Stepper step = nullptr)
      : name_(std::move(name)), make_(std::move(make)), step_(std::move(step)), loopable_(loopable) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const { return static_cast<float>(samples().size()) / kSampleRate; }  // seconds
  std::span<const int16_t> samples() const {
    std::call_once(made_, [this] {
      if (make_) samples_ = make_();
      make_ = nullptr;
      ready_.store(true, std::memory_order_release);
    });
    return samples_;
  }
  // One part of the making, for a program with a single thread that spreads it over several
  // turns between frames (never while another thread may be making the clip); true once the
  // samples are made.
  bool MakeSome() const {
    if (ready()) return true;
    if (step_ && !step_()) return false;
    samples();
    return true;
  }
  // The samples are made: asking for them now costs nothing.
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Made to be played on a loop: its end runs straight on into its start.
  bool loopable() const { return loopable_; }

 private:
  std::string name_;
  mutable Maker make_;
  Stepper step_;
  mutable std::vector<int16_t> samples_;
  mutable std::once_flag made_;
  bool loopable_;
  mutable std::atomic<bool> ready_ = false;
};

}  // namespace engine
