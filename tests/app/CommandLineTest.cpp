// The runner program as players and testers start it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string out;
};

// Runs the game binary through the shell with `args`, standard error folded into the output.
Outcome Runner(const std::string& args, const std::string& env = "") {
  const std::string command = env + " \"" RUNNER_BINARY "\" " + args + " 2>&1";
  Outcome r{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) r.out += buffer.data();
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("runner-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string DataDir() const { return "--data-dir \"" + dir.string() + "\""; }
  std::filesystem::path dir;
};

TEST_F(CommandLineTest, HelpListsTheOptionsAndBadOptionsAreRefused) {
  Outcome help = Runner("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--headless", "--frames", "--screenshot", "--trace", "--taps", "--autoplay", "--level"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  Outcome bad = Runner("--frames zero");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("--frames"), std::string::npos);
}

TEST_F(CommandLineTest, WithoutADisplayAndWithoutHeadlessItSaysSoAndExitsWithTwo) {
  Outcome r = Runner(DataDir() + " --frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, HeadlessLevelTracesItsEventsAndWritesAScreenshot) {
  Runner("prefs " + DataDir() + " --set LifeNumber=5");
  const std::string shot = (dir / "frame.png").string();
  Outcome r = Runner("--headless --scene Scene1 --seed 2 --frames 240 --taps 200 --trace --stats " + DataDir() +
                 " --screenshot \"" + shot + "\"");
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* event : {"frame=0 scene Scene1", "state Wait->Play", "frame=200 tap", "jump", "frames=240 "})
    EXPECT_NE(r.out.find(event), std::string::npos) << event << "\n" << r.out;
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
