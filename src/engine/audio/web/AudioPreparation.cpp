#include <emscripten.h>

#include <cstddef>

#include "engine/audio/AudioClips.h"

namespace engine {

namespace {

// The page has one thread: one clip at a time, each in a task of its own between the browser's
// frames, so that no frame waits for more than one sound.
void PrepareFrom(void* next) {
  const auto& clips = AudioClips::All();
  const size_t i = reinterpret_cast<size_t>(next);
  if (i >= clips.size()) return;
  clips[i]->samples();
  emscripten_async_call(PrepareFrom, reinterpret_cast<void*>(i + 1), 0);
}

}  // namespace

void AudioClips::PrepareInBackground() {
  static bool started = false;
  if (started) return;
  started = true;
  emscripten_async_call(PrepareFrom, nullptr, 0);
}

}  // namespace engine
