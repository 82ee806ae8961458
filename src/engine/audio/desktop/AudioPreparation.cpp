#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "engine/audio/AudioClips.h"

namespace engine {

void AudioClips::PrepareInBackground() {
  // Made after the library, so destroyed (joined) before it at exit.
  // Short effects first, the long tunes last; at exit it stops after the clip in hand.
  static std::jthread worker([clips = &All()](std::stop_token stop) {
    // Below the game thread: frames come first, the sounds in the time left over.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    for (const AudioClip* clip : *clips) {
      if (stop.stop_requested()) return;
      clip->samples();
    }
  });
}

}  // namespace engine
