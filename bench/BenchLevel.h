#pragma once
// Level 1 started for a benchmark: an in-memory record with lives to spare, the computer
// playing, a scripted wall clock, and (with `draw`) the headless software target at 1280x720.
// `warmup` frames are run first, so what is measured is real play with the world built around
// the character.
#include <string>

#include "content/Content.h"
#include "core/PlayerRecord.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlRenderer.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

inline void StartLevel(engine::Runtime& runtime, bool draw, int warmup = 600) {
  platform::Log::SetQuiet(true);
  platform::PreferenceStore::Instance().OpenInMemory();
  platform::PreferenceStore::Instance().SetInt(keys::LifeNumber, 1000);
  content::ContentOptions options;
  options.autoplay = true;
  content::RegisterContent(options);
  engine::Time::Reset();
  engine::Random::Seed(1);
  platform::Clock::UseScripted(platform::Clock::Now());
  if (draw) {
    engine::WindowOptions window;
    window.headless = true;
    std::string error;
    runtime.SetRenderer(engine::SdlRenderer::Create(window, &error));
  }
  engine::SceneManager::LoadNow("Scene1");
  for (int i = 0; i < warmup; ++i) runtime.RunFrame();
}
