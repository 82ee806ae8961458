#pragma once
// Settings that apply to every sound at once: the pause menu pauses them, the sound switch
// turns them down. Sources may opt out of either (see AudioSource). Changes take effect within
// a frame.
namespace engine {

class AudioListener {
 public:
  static inline bool pause = false;
  static inline float volume = 1.0f;
};

}  // namespace engine
