#include <emscripten.h>

#include <cstddef>

#include "engine/audio/AudioClips.h"

namespace engine {

namespace {

// The page has one thread: one clip at a time, a few of its tones in each task between the
// browser's frames, so that no frame waits for a whole sound (the music takes many tasks).
void PrepareFrom(void* next) {
  const auto& clips = AudioClips::All();
  const size_t i = reinterpret_cast<size_t>(next);
  if (i >= clips.size()) return;
  const bool made = clips[i]->MakeSome();
  emscripten_async_call(PrepareFrom, reinterpret_cast<void*>(made ? i + 1 : i), 0);
}

}  // namespace

void AudioClips::PrepareInBackground() {
  static bool started = false;
  if (started) return;
  started = true;
  emscripten_async_call(PrepareFrom, nullptr, 0);
}

}  // namespace engine
