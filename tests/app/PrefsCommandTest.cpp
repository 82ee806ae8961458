#include "app/PrefsCommand.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>

using ::testing::HasSubstr;

namespace {

class PrefsCommandTest : public ::testing::Test {
protected:
  void SetUp() override { platform::Log::SetQuiet(true); }
  void TearDown() override {
    platform::Device::SetDataFolder({});
    platform::Log::SetQuiet(false);
  }

  struct Result {
    int code;
    std::string out, err;
  };
  // Runs `prefs --data-dir <temp> ARGS...`.
  Result Run(std::initializer_list<std::string> args) {
    std::vector<std::string> all = {"--data-dir", folder.Path().string()};
    all.insert(all.end(), args);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RunPrefsCommand(all);
    std::string err = testing::internal::GetCapturedStderr();
    return {code, testing::internal::GetCapturedStdout(), std::move(err)};
  }

  TempFolder folder;
};

TEST_F(PrefsCommandTest, SetsNumbersAndTextsAndListsThemSorted) {
  EXPECT_EQ(Run({"--set", "Coins=250", "--set", "Name=Ada Lovelace", "--set", "Neg=-12", "--set",
                 "Plus=+7", "--set", "Big=2147483648", "--set", "Spaced= 5", "--set", "Eq=a=b",
                 "--set", "Blank="})
                .code,
            0);

  const Result list = Run({});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out,
            "Big=2147483648\nBlank=\nCoins=250\nEq=a=b\nName=Ada Lovelace\nNeg=-12\nPlus=7\n"
            "Spaced= 5\n");

  platform::PreferenceStore store;
  ASSERT_TRUE(store.Open(folder / "record.sqlite"));
  EXPECT_EQ(store.GetInt("Coins"), 250);
  EXPECT_EQ(store.GetInt("Neg"), -12);
  EXPECT_EQ(store.GetString("Big"), "2147483648") << "beyond 32 bits is text";
  EXPECT_EQ(store.GetString("Spaced"), " 5");
  EXPECT_TRUE(store.HasKey("Blank"));
  EXPECT_EQ(store.GetInt("Blank", -1), -1) << "an empty value is text";
}

TEST_F(PrefsCommandTest, ActionsRunInOrderAndResetEmptiesTheRecord) {
  ASSERT_EQ(Run({"--set", "A=1", "--set", "B=2"}).code, 0);
  ASSERT_EQ(Run({"--set", "C=3", "--reset", "--set", "D=4", "--set", "A=x"}).code, 0);
  EXPECT_EQ(Run({}).out, "A=x\nD=4\n");
  ASSERT_EQ(Run({"--reset"}).code, 0);
  EXPECT_EQ(Run({}).out, "");
}

TEST_F(PrefsCommandTest, BadUsageSaysWhyAndChangesNothing) {
  ASSERT_EQ(Run({"--set", "Kept=1"}).code, 0);
  const std::vector<std::vector<std::string>> cases = {
      {"--set"},
      {"--set", "NoEquals"},
      {"--set", "=5"},
      {"--set", "Lost=2", "--set", "bad"},  // nothing is applied when any word is wrong
      {"--reset", "--frobnicate"},
      {"--data-dir"},
  };
  for (const auto& args : cases) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::vector<std::string> all = {"--data-dir", folder.Path().string()};
    if (args.front() == "--data-dir") all.clear();
    all.insert(all.end(), args.begin(), args.end());
    const int code = RunPrefsCommand(all);
    const std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 2) << args.back();
    EXPECT_THAT(err, HasSubstr("usage:")) << args.back();
  }
  EXPECT_EQ(Run({}).out, "Kept=1\n");
}

}  // namespace
