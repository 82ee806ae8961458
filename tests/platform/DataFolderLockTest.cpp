/*
 * Checks that a data folder has one holder at a time, whatever name each asks under, and that the
 * folder is free again once the holder is destroyed or killed.
 */
#include "platform/DataFolderLock.h"

#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

using platform::DataFolderLock;
using ::testing::HasSubstr;

namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndTheSecondLearnsWho) {
  TempFolder folder;
  std::optional<DataFolderLock> game(std::in_place, folder.Path(), "game");
  EXPECT_FALSE(game->HeldByAnother());

  // Both locks live in this process, so the lock must belong to the object: one owned by the
  // process, as with fcntl, would be granted twice.
  const DataFolderLock second(folder.Path(), "game");
  EXPECT_TRUE(second.HeldByAnother());
  EXPECT_EQ(second.Holder(), "another copy of the game, process " + std::to_string(getpid()));
  const DataFolderLock prefs(folder.Path(), "prefs");
  EXPECT_TRUE(prefs.HeldByAnother());

  game.reset();
  const DataFolderLock next(folder.Path(), "prefs");
  EXPECT_FALSE(next.HeldByAnother()) << "released when its holder is done";
  const DataFolderLock after(folder.Path(), "game");
  EXPECT_THAT(after.Holder(), HasSubstr("runner prefs, process "));
}

TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const DataFolderLock game(folder.Path(), "game");
    const char held = game.HeldByAnother() ? 0 : 1;
    if (write(ready[1], &held, 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  // The byte arrives once the child has tried for the lock, so the checks below cannot run too
  // early.
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 1);
  EXPECT_TRUE(DataFolderLock(folder.Path(), "game").HeldByAnother());
  kill(child, SIGKILL);
  // SIGKILL runs no destructors, so the system must drop the lock; waiting makes sure the child
  // has really ended.
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(DataFolderLock(folder.Path(), "game").HeldByAnother());
  close(ready[0]);
  close(ready[1]);
}

TEST(DataFolderLockTest, AFolderWhereNoLockCanBeMadeIsNotHeld) {
  const DataFolderLock lock("/proc/self", "game");
  EXPECT_FALSE(lock.HeldByAnother());
}

}  // namespace
