#include "engine/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

// The page's audio context starts suspended, as browsers want; SDL resumes it at the player's
// first touch, click or key (autoResumeAudioContext), so sound starts with the first tap.
int OpenMixerDevice(int frequency, int channels, int chunkFrames) {
  return Mix_OpenAudio(frequency, AUDIO_S16SYS, channels, chunkFrames);
}

}  // namespace engine
