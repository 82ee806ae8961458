#pragma once
// The game's sounds by name, synthesised from the table in AudioClips.cpp (each on first use,
// all of them when the sound device opens); they live until the program ends.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
 public:
  // nullptr for a name there is no sound for (callers then skip the sound).
  static const AudioClip* Get(std::string_view name);
  static const std::vector<const AudioClip*>& All();
};

}  // namespace engine
