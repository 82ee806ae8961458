#pragma once
// The engine's start-up: builds the frame loop with its backends chosen, and gets the services it
// runs on ready. A player's game gets the SDL window, renderer, input and sound; a headless run
// gets the null ones (with SDL's software renderer drawing into memory when a picture of a frame
// is wanted, and the real mixer when its sound is to be captured), fixed 1/60 s frames and a
// scripted wall clock unless real time is asked for.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlRenderer.h"
#include "platform/Clock.h"

namespace engine {

struct StartupOptions {
  WindowOptions window;                  // its `headless` flag picks the null backends
  bool drawHeadless = false;             // headless, but still draw (for a screenshot)
  bool soundHeadless = false;            // headless, but still make sound (to capture it)
  bool realtime = true;                  // false: every frame lasts exactly 1/60 s
  std::set<int64_t> scriptedTaps;        // frame numbers with a tap
  bool collectStats = false;
  std::optional<uint64_t> seed;          // none: seeded from the system's random device
  std::filesystem::path recordFile;      // the player's record, opened here
  // The wall clock's first reading (--clock-start); none: the device's clock. It then moves
  // with game time in fixed-step runs and with real time otherwise.
  std::optional<platform::DateTime> clockStart;
};

// The runtime, ready for a scene; nullptr, with the reason in *error, when the window or its
// renderer cannot start. Also: the random source seeded, the record opened, and SIGINT,
// SIGTERM or SIGHUP turned into a clean quit at the end of the frame. (In the browser the record
// is opened in a step of the start of its own, and the sound at the player's first touch: see
// Runtime::RunStartStep and Runtime::OpenSound.)
std::unique_ptr<Runtime> StartEngine(const StartupOptions& options, std::string* error);
// Unloads the scene and closes the record, so every write of the last frame is on disk. False
// when some could not be saved (the log says whether they wait beside the record or are lost).
bool StopEngine();

}  // namespace engine
