#include "platform/Device.h"

#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::Device;

namespace {

// Saves the variables a test changes and puts them back, so tests do not leak into each other.
class DeviceTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kVariables); ++i)
      Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    Device::SetDataFolder({});
  }
  // nullptr unsets the variable.
  static void Set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }

  TempFolder folder;

private:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME",
                                               "HOME"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(DeviceTest, SystemLocaleIsTheFirstLocaleVariableSet) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, ""},
      {"de_DE.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"},
      {nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8"},
      {"", "", "ko_KR.UTF-8", "ko_KR.UTF-8"},  // empty counts as unset
      {"C", nullptr, "fr_FR.UTF-8", "C"},      // an explicit C still wins
  };
  for (const Case& c : cases) {
    Set("LC_ALL", c.lcAll);
    Set("LC_MESSAGES", c.lcMessages);
    Set("LANG", c.lang);
    EXPECT_EQ(Device::SystemLocale(), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcMessages ? c.lcMessages : "-") << " / "
        << (c.lang ? c.lang : "-");
  }
}

TEST_F(DeviceTest, DataFolderPrefersTheOverrideThenXdgThenHome) {
  Set("HOME", (folder / "home").c_str());
  Set("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(Device::DataFolder(), folder / "home" / ".local" / "share" / "runner");
  EXPECT_TRUE(fs::is_directory(folder / "home" / ".local" / "share" / "runner"));

  Set("XDG_DATA_HOME", "relative/data");  // ignored: it would move with the working folder
  EXPECT_EQ(Device::DataFolder(), folder / "home" / ".local" / "share" / "runner");

  Set("XDG_DATA_HOME", (folder / "xdg").c_str());
  EXPECT_EQ(Device::DataFolder(), folder / "xdg" / "runner");
  EXPECT_TRUE(fs::is_directory(folder / "xdg" / "runner"));

  Device::SetDataFolder(folder / "chosen" / "nested");
  EXPECT_EQ(Device::DataFolder(), folder / "chosen" / "nested");
  EXPECT_TRUE(fs::is_directory(folder / "chosen" / "nested"));
  EXPECT_EQ(Device::RecordFile(), folder / "chosen" / "nested" / "record.sqlite");

  Device::SetDataFolder({});
  EXPECT_EQ(Device::DataFolder(), folder / "xdg" / "runner");
}

TEST_F(DeviceTest, InternetReachableReleasesWhatItAsksTheSystemFor) {
  // Whether this machine has a network is not ours to assert; under the sanitizers this catches
  // an interface list that is never freed.
  const bool first = Device::InternetReachable();
  EXPECT_EQ(Device::InternetReachable(), first);
}

}  // namespace
