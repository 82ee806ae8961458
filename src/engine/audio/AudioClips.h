#pragma once
// The game's sounds by name. All of them are synthesised together, on first use, from the table
// in AudioClips.cpp; they live until the program ends.
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
 public:
  // nullptr for a name there is no sound for (callers then skip the sound).
  static const AudioClip* Get(std::string_view name);
  static std::span<const AudioClip> All();
};

}  // namespace engine
