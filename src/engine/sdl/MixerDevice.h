#pragma once

namespace engine {

// Mix_OpenAudio with 16-bit samples in the machine's byte order, as each platform needs it
// opened (desktop/ and web/ have one side each); 0 on success, as Mix_OpenAudio answers.
int OpenMixerDevice(int frequency, int channels, int chunkFrames);

}  // namespace engine
