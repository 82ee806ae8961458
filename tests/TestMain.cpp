// Test entry point: every test runs headless, with the record in memory unless a test opens a
// file of its own, and with log lines kept off the console.
#include <gtest/gtest.h>

#include <clocale>

#include "engine/audio/Audio.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  ::testing::InitGoogleTest(&argc, argv);
  platform::Log::SetQuiet(true);
  platform::PreferenceStore::Instance().OpenInMemory();
  engine::Audio::UseNull();
  return RUN_ALL_TESTS();
}
