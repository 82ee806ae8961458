// Test entry point: every test runs headless, with the record in memory unless a test opens a
// file of its own, with log lines kept off the console, and on a device set to English.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <memory>

#include "engine/audio/Audio.h"
#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  // The device's language is English unless a test says otherwise.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "C.UTF-8", 1);
  ::testing::InitGoogleTest(&argc, argv);
  platform::Log::SetQuiet(true);
  platform::PreferenceStore::Instance().OpenInMemory();
  // Scores reported by the scenes go to a leaderboard in memory, never the player's own.
  platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  engine::Audio::UseNull();
  return RUN_ALL_TESTS();
}
