#pragma once
// The game's sounds by name, synthesised from the table in AudioClips.cpp when first played, or
// before that on a background thread once a sound device is open; they live until the program ends.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
 public:
  // nullptr for a name there is no sound for (callers then skip the sound).
  static const AudioClip* Get(std::string_view name);
  static const std::vector<const AudioClip*>& All();
  // Starts synthesising every clip on a thread of its own (once; in the browser, which gives the
  // page one thread, one clip at a time between frames), so that neither the start-up nor the
  // first play of a sound waits for it. A clip asked for before its turn is made at once.
  static void PrepareInBackground();
};

}  // namespace engine
