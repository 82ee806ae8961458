// Files written whole or not at all.
#include "platform/ReplaceFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/TempFolder.h"

namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// While alive, no file of this process may grow past `bytes`: writes beyond fail with EFBIG as
// they would with ENOSPC on a full disk (the signal that would end the process is ignored).
class FileSizeLimit {
 public:
  // Reads the old limit before changing anything, so the destructor can put it back. Only the soft
  // limit is lowered; the hard limit stays as it was, which lets an ordinary process raise the
  // soft one again.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse order. The limit goes back up before the old signal handler
  // returns, so SIGXFSZ is still ignored for as long as the low limit holds.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST(ReplaceFileTest, WritesTheBytesAndReplacesAnOldFileWhole) {
  TempFolder folder;
  const auto file = folder / "shot.png";
  std::string why;
  ASSERT_TRUE(platform::ReplaceFile(file, std::string(100000, 'a'), why)) << why;
  // Five bytes over 100000: had the old file been written in place without being cut, a tail of
  // 'a' would follow "short".
  ASSERT_TRUE(platform::ReplaceFile(file, "short", why)) << why;
  EXPECT_EQ(Contents(file), "short");
  EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.writing"));
}

TEST(ReplaceFileTest, AFullDiskLeavesTheOldFileAndNoHalfFileAndSaysWhy) {
  TempFolder folder;
  const auto file = folder / "shot.png";
  std::ofstream(file) << "the old picture";
  std::string why;
  {
    // The inner scope lifts the limit before the checks below. 64 KiB against 4096 bytes makes the
    // write itself fail, not the opening.
    const FileSizeLimit full(4096);
    EXPECT_FALSE(platform::ReplaceFile(file, std::string(64 * 1024, 'x'), why));
  }
  EXPECT_EQ(why, "File too large");
  EXPECT_EQ(Contents(file), "the old picture");
  EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.writing"));
}

TEST(ReplaceFileTest, ALinkAtTheTemporaryNameIsRefusedNotFollowed) {
  TempFolder folder;
  std::ofstream(folder / "elsewhere") << "keep";
  // Writing through this link would replace "keep" in the file it points to.
  std::filesystem::create_symlink(folder / "elsewhere", folder / "out.txt.writing");
  std::string why;
  EXPECT_FALSE(platform::ReplaceFile(folder / "out.txt", "new", why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(Contents(folder / "elsewhere"), "keep");
  EXPECT_FALSE(std::filesystem::exists(folder / "out.txt"));
}

}  // namespace
