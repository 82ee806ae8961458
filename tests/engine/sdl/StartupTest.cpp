// The stop signals end a started game through its exit path rather than killing it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/Application.h"
#include "engine/sdl/Startup.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/TempFolder.h"

namespace {

// Starts and stops the engine headless on a record file in a temporary folder and checks which
// coin total survives. The first test forks a child per signal, since an unhandled one would kill
// the test program. The child reports by exit code alone: 0 when the quit request was seen, 2 for
// a failed start, 3 for no request. The second test stays in one process, so the shared store can
// carry an unsaved write into the next start.
TEST(StartupTest, EveryStopSignalAsksTheFrameLoopToEndAndTheLastWriteIsSaved) {
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(stop));
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      platform::Log::SetQuiet(true);
      engine::StartupOptions options;
      options.window.headless = true;
      options.realtime = false;
      options.recordFile = folder / "record.sqlite";
      std::string error;
      if (!engine::StartEngine(options, &error)) _exit(2);
      engine::Application::ClearQuit();
      platform::PreferenceStore::Instance().SetInt("TotalCoin", 77);
      raise(stop);
      const bool asked = engine::Application::quitRequested();
      engine::StopEngine();
      // _exit skips the atexit handlers and static destructors the child inherited from the test
      // program.
      _exit(asked ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by " << strsignal(WTERMSIG(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    platform::PreferenceStore record;
    ASSERT_TRUE(record.Open(folder / "record.sqlite"));
    EXPECT_EQ(record.GetInt("TotalCoin"), 77);
  }
}

// The record locked by another program through the exit: the game says it could not save all,
// and the next start saves what it kept.
TEST(StartupTest, StoppingWithWritesThatCannotBeSavedSaysSoAndKeepsThem) {
  platform::Log::SetQuiet(true);
  TempFolder folder;
  engine::StartupOptions options;
  options.window.headless = true;
  options.realtime = false;
  options.recordFile = folder / "record.sqlite";
  std::string error;
  ASSERT_TRUE(engine::StartEngine(options, &error)) << error;
  auto& store = platform::PreferenceStore::Instance();
  store.SetInt("TotalCoin", 10);
  ASSERT_TRUE(store.Flush());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(options.recordFile.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the 20 set next cannot reach the file,
  // which still holds the flushed 10.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("TotalCoin", 20);
  EXPECT_FALSE(engine::StopEngine());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  ASSERT_TRUE(engine::StartEngine(options, &error)) << error;
  EXPECT_EQ(store.GetInt("TotalCoin"), 20);
  EXPECT_TRUE(engine::StopEngine());
}

}  // namespace
