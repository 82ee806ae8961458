#include "engine/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/sdl/MixerDevice.h"
#include "platform/Log.h"

namespace engine {

namespace {

// Every voice goes into the mix 9 dB down, so that the mixer's own 16-bit sums keep clear of full
// scale when many sounds ring at once (6 dB still let a few samples of a coin run saturate); the
// limiter brings the level back up and holds the peaks under its ceiling.
constexpr float kHeadroom = 0.35f;

int MixVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME));
}

void LimitMix(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->Process(
      {reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t)});
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // 1024 frames: about 23 ms, short enough for a jump to sound with its tap.
  const int opened = OpenMixerDevice(AudioClip::kSampleRate, 2, 1024);
  if (opened != 0) {
    if (error) *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend);
  Mix_QuerySpec(&backend->frequency_, &backend->format_, &backend->deviceChannels_);
  Mix_AllocateChannels(kChannels);
  // The mixer keeps the 16-bit samples it was opened with (it converts for the device itself).
  backend->limiter_ = std::make_unique<Limiter>(backend->frequency_, backend->deviceChannels_, 1.0f / kHeadroom);
  Mix_SetPostMix(LimitMix, backend->limiter_.get());
  // Sounds are made in the background once the first frame is shown (Audio::PrepareClips), or
  // when first played: the start-up waits for none of them.
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_SetPostMix(nullptr, nullptr);
  if (limiter_ && (limiter_->clippedIn() > 0 || limiter_->guarded() > 0))
    platform::Log::Line("audio: " + std::to_string(limiter_->clippedIn()) + " samples reached the limiter at full scale, " +
                        std::to_string(limiter_->guarded()) + " cut at its ceiling");
  Mix_HaltChannel(-1);
  for (auto& [clip, converted] : converted_)
    if (converted.chunk) Mix_FreeChunk(converted.chunk);  // leaves our buffer alone
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
  // Keyed by address: clips live as long as the program (tests' own clips as long as the test).
  auto found = converted_.find(&clip);
  if (found != converted_.end()) return found->second.chunk;
  Converted& c = converted_[&clip];  // a failure is remembered too, and logged once

  const auto samples = clip.samples();
  const size_t bytes = samples.size_bytes();
  SDL_AudioCVT cvt;
  if (bytes == 0 || SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, format_,
                                      static_cast<Uint8>(deviceChannels_), frequency_) < 0) {
    platform::Log::Line("audio: cannot convert sound \"" + clip.name() + "\" (" + SDL_GetError() + ")");
    return nullptr;
  }
  c.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(c.pcm.data(), samples.data(), bytes);
  size_t converted = bytes;
  if (cvt.needed) {
    cvt.buf = c.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      platform::Log::Line("audio: cannot convert sound \"" + clip.name() + "\" (" + SDL_GetError() + ")");
      c.pcm.clear();
      return nullptr;
    }
    converted = static_cast<size_t>(cvt.len_cvt);
  }
  c.pcm.resize(converted);
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
  return c.chunk;
}

AudioBackend::Voice SdlMixerBackend::Start(const AudioClip& clip, bool loop, float gain) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return kNoVoice;
  // Pick the channel ourselves so its volume is set before the first sample plays. Only this
  // thread starts channels, so a free one stays free until we use it.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel)) continue;  // paused channels count as playing
    Mix_Volume(channel, MixVolume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return kNoVoice;
    const Voice voice = (++serial_ << 8) | static_cast<Voice>(channel);
    voiceOnChannel_[static_cast<size_t>(channel)] = voice;
    return voice;
  }
  return kNoVoice;  // every channel busy: this sound is dropped
}

int SdlMixerBackend::ChannelOf(Voice voice) const {
  if (voice == kNoVoice) return -1;
  const size_t channel = voice & 0xff;
  return channel < voiceOnChannel_.size() && voiceOnChannel_[channel] == voice ? static_cast<int>(channel) : -1;
}

void SdlMixerBackend::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  // A short fade rather than a cut, which would click. A paused channel is silent already, and
  // would never get through a fade (fades only advance while the channel plays).
  if (Mix_Paused(channel)) {
    Mix_HaltChannel(channel);
  } else {
    Mix_FadeOutChannel(channel, 15);
  }
  voiceOnChannel_[static_cast<size_t>(channel)] = kNoVoice;
}

void SdlMixerBackend::Pause(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(Voice voice, float gain) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(gain));
}

void SdlMixerBackend::SetMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

void SdlMixerBackend::Install() {
  std::string error;
  auto backend = Open(&error);
  if (!backend) {
    platform::Log::Line("audio: no sound device (" + error + "); running silent");
    Audio::UseNull();
    return;
  }
  Audio::UseBackend(std::move(backend));
  // Close the device before the program's statics go, rather than under a running mixer.
  static const bool closeAtExit = std::atexit([] { Audio::UseNull(); }) == 0;
  (void)closeAtExit;
}

}  // namespace engine
