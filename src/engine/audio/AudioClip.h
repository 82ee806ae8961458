#pragma once
// A sound: immutable mono 16-bit PCM at 44100 Hz, with the name game code asks for it by.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<int16_t> samples, bool loopable = false)
      : name_(std::move(name)), samples_(std::move(samples)), loopable_(loopable) {}

  const std::string& name() const { return name_; }
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }  // seconds
  std::span<const int16_t> samples() const { return samples_; }
  // Made to be played on a loop: its end runs straight on into its start.
  bool loopable() const { return loopable_; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  bool loopable_;
};

}  // namespace engine
