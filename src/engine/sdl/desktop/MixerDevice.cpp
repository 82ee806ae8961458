#include "engine/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace engine {

namespace {

// On a machine without a sound card ALSA prints its own complaints, several lines of them, to
// stderr while SDL tries to open the device. The game reports a missing device once, in its own
// log line, so ALSA's error printer is switched off (through the library SDL already loaded,
// when it did) for as long as the device is being opened.
class QuietAlsa {
 public:
  QuietAlsa() {
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (library_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) setHandler_(&Ignore);
  }
  ~QuietAlsa() {
    if (setHandler_) setHandler_(nullptr);  // back to ALSA's own printer
    if (library_) dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  using SetHandler = int (*)(Handler);
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

}  // namespace

int OpenMixerDevice(int frequency, int channels, int chunkFrames) {
  QuietAlsa quiet;
  return Mix_OpenAudio(frequency, AUDIO_S16SYS, channels, chunkFrames);
}

}  // namespace engine
