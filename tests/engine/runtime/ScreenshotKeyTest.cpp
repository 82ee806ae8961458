// The screenshot key saves the frame just drawn into the data folder, named by the local time,
// so screenshots sort by when they were taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/runtime/Runtime.h"
#include "platform/Clock.h"
#include "platform/Device.h"

using namespace engine;

namespace {

// A scripted input asks for a screenshot on one chosen frame, and a recording renderer notes each
// save together with how many frames it had drawn by then. The runtime runs between the two, so
// the records show how often a save happened, after which draw, and to which path.
struct KeyAtFrame : InputBackend {
  int frame = 0, pressAt = 0;
  void Poll(FrameEvents& events) override { events.takeScreenshot = ++frame == pressAt; }
};

struct Recorder : RenderBackend {
  int frames = 0;
  std::vector<std::pair<int, std::string>> saved;  // frame drawn last, path
  void Render(Scene&) override { ++frames; }
  bool SaveScreenshot(const std::string& path) override {
    saved.emplace_back(frames, path);
    return true;
  }
};

TEST(ScreenshotKeyTest, NamesTheFileByTheLocalTimeWithZeroPaddedFields) {
  EXPECT_EQ(ScreenshotFileName({2026, 3, 4, 5, 6, 7}), "screenshot-20260304-050607.png");
  EXPECT_EQ(ScreenshotFileName({2026, 12, 25, 23, 59, 58}), "screenshot-20261225-235958.png");
}

TEST(ScreenshotKeyTest, SavesTheFrameOfThePressIntoTheDataFolderOnce) {
  Time::Reset();
  SceneManager::Register("Empty", [](Scene&) {});
  SceneManager::LoadNow("Empty");
  const std::filesystem::path before = platform::Device::DataFolder();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "screenshot-key-test";
  platform::Device::SetDataFolder(folder);
  platform::Clock::UseScripted(*platform::DateTime::FromBinaryText("-8584556379000000000"));
  // Going through ToLocal() here as well keeps the expected name independent of the machine's time
  // zone.
  const std::string name = ScreenshotFileName(platform::Clock::Now().ToLocal());

  Runtime runtime;
  auto input = std::make_unique<KeyAtFrame>();
  input->pressAt = 3;
  auto renderer = std::make_unique<Recorder>();
  // The runtime takes ownership below; this pointer stays usable because the runtime lives until
  // the end of the test.
  Recorder* recorder = renderer.get();
  runtime.SetInput(std::move(input));
  runtime.SetRenderer(std::move(renderer));
  for (int i = 0; i < 5; ++i) runtime.RunFrame();

  ASSERT_EQ(recorder->saved.size(), 1u);
  // Render raises the count before a save reads it, so saving ahead of the third draw would record
  // 2.
  EXPECT_EQ(recorder->saved[0].first, 3) << "not the frame drawn when the key was pressed";
  EXPECT_EQ(recorder->saved[0].second, (folder / name).string());
  SceneManager::Unload();
  platform::Clock::UseSystem();
  platform::Device::SetDataFolder(before);
}

}  // namespace
