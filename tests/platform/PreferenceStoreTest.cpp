#include "platform/PreferenceStore.h"

#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "platform/SqliteWarmUp.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using platform::Log;
using platform::PreferenceStore;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every sibling of `file` named file.corrupt-*.
std::vector<fs::path> AsideFiles(const fs::path& file) {
  std::vector<fs::path> found;
  const std::string prefix = file.filename().string() + ".corrupt-";
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

void MakeRecordOfManyPages(const fs::path& file) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(200, 'x'));
  store.Close();
}

class PreferenceStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Log::SetCapture(&log);
  }
  void TearDown() override {
    Log::SetCapture(nullptr);
    Log::SetQuiet(false);
  }

  // What another process would find in the file right now.
  std::vector<PreferenceStore::Entry> OnDisk() {
    PreferenceStore reader;
    EXPECT_TRUE(reader.Open(file));
    return reader.Entries();
  }

  TempFolder folder;
  fs::path file = folder / "record.sqlite";
  std::vector<std::string> log;
};

MATCHER_P2(IntEntry, key, value, "") {
  return arg.key == key && arg.isInt && arg.intValue == value;
}
MATCHER_P2(TextEntry, key, value, "") {
  return arg.key == key && !arg.isInt && arg.textValue == value;
}

TEST_F(PreferenceStoreTest, ValuesAndTheirTypesSurviveCloseAndReopen) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.File(), file);
  store.SetInt("Coins", 250);
  store.SetInt("Min", INT_MIN);
  store.SetInt("Max", INT_MAX);
  store.SetString("Empty", "");
  store.SetString("Name", "Zoë \"the\" runner's; DROP TABLE prefs; --");
  store.SetString("Nul", std::string_view("a\0b", 3));
  store.SetInt("Switched", 5);
  store.SetString("Switched", "now text");  // last write decides the type
  store.SetString("Back", "text");
  store.SetInt("Back", 7);
  store.Close();
  EXPECT_TRUE(store.File().empty());
  EXPECT_FALSE(store.HasKey("Coins")) << "a closed store keeps nothing";

  ASSERT_TRUE(store.Open(file));
  EXPECT_THAT(
      store.Entries(),
      ElementsAre(IntEntry("Back", 7), IntEntry("Coins", 250), TextEntry("Empty", ""),
                  IntEntry("Max", INT_MAX), IntEntry("Min", INT_MIN),
                  TextEntry("Name", "Zoë \"the\" runner's; DROP TABLE prefs; --"),
                  TextEntry("Nul", std::string("a\0b", 3)), TextEntry("Switched", "now text")));
  EXPECT_TRUE(log.empty());
}

TEST_F(PreferenceStoreTest, AbsentKeysAndKeysOfTheOtherTypeGiveTheFallback) {
  PreferenceStore store;
  store.OpenInMemory();
  store.SetInt("Number", 3);
  store.SetString("Text", "hello");

  EXPECT_EQ(store.GetInt("Missing"), 0);
  EXPECT_EQ(store.GetInt("Missing", -4), -4);
  EXPECT_EQ(store.GetString("Missing"), "");
  EXPECT_EQ(store.GetString("Missing", "dflt"), "dflt");
  EXPECT_EQ(store.GetInt("Text", 9), 9);
  EXPECT_EQ(store.GetString("Number", "dflt"), "dflt");
  EXPECT_EQ(store.GetInt("Number", 9), 3);
  EXPECT_EQ(store.GetString("Text", "dflt"), "hello");
  EXPECT_TRUE(store.HasKey("Text"));
  EXPECT_FALSE(store.HasKey("Missing"));
}

TEST_F(PreferenceStoreTest, DeletionsPersist) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("A", 1);
  store.SetInt("B", 2);
  store.SetString("C", "3");
  store.Flush();
  store.DeleteKey("B");
  store.DeleteKey("NeverThere");
  EXPECT_FALSE(store.HasKey("B"));
  store.Close();

  ASSERT_TRUE(store.Open(file));
  EXPECT_TRUE(store.HasKey("A"));
  EXPECT_FALSE(store.HasKey("B"));
  EXPECT_TRUE(store.HasKey("C"));

  // Everything written before a DeleteAll goes, everything after it stays, within one frame.
  store.SetInt("Unsaved", 1);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("A"));
  store.SetInt("AfterReset", 4);
  store.Close();

  ASSERT_TRUE(store.Open(file));
  EXPECT_THAT(store.Entries(), ElementsAre(IntEntry("AfterReset", 4)));
}

TEST_F(PreferenceStoreTest, WritesReachTheFileOnlyAtFlushAndAllTogether) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("Gems", 10);
  store.SetString("Reward", "chest");
  EXPECT_EQ(store.GetInt("Gems"), 10) << "memory is updated at once";
  EXPECT_THAT(OnDisk(), SizeIs(0));

  store.Flush();
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("Gems", 10), TextEntry("Reward", "chest")));
}

TEST_F(PreferenceStoreTest, AFlushThatCannotCommitKeepsItsWritesForTheNextOne) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));

  // Another program holds the write lock, so this frame's commit must fail.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("Coins", 1);
  store.SetInt("Gems", 1);
  store.Flush();
  store.SetInt("Coins", 2);
  store.Flush();
  EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save the record")))
      << "logged once, not per frame";

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.Flush();
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("Coins", 2), IntEntry("Gems", 1)));
}

TEST_F(PreferenceStoreTest, ScratchWritesAreSeenButNeverSavedAndEndPutsTheRecordBack) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("Coins", 10);
  store.SetInt("Lives", 3);
  store.SetString("Best", "900");
  store.Flush();
  store.SetInt("Gems", 4);  // not saved yet when the scratch begins: saved as written

  store.BeginScratch({"Online"});
  store.SetInt("Coins", 99);
  store.DeleteKey("Lives");
  store.SetInt("Gems", 77);
  store.SetString("OnlineQueue", "[1]");  // kept: the game's own bookkeeping goes on
  store.DeleteAll();
  store.SetInt("Lives", 5);
  EXPECT_EQ(store.GetInt("Lives"), 5) << "reads see the scratch";
  EXPECT_FALSE(store.HasKey("Coins"));
  EXPECT_EQ(store.GetString("OnlineQueue"), "[1]");
  store.Flush();
  EXPECT_THAT(OnDisk(), ElementsAre(TextEntry("Best", "900"), IntEntry("Coins", 10), IntEntry("Gems", 4),
                                    IntEntry("Lives", 3), TextEntry("OnlineQueue", "[1]")));

  store.EndScratch();
  EXPECT_EQ(store.GetInt("Coins"), 10);
  EXPECT_EQ(store.GetInt("Lives"), 3);
  EXPECT_EQ(store.GetString("OnlineQueue"), "[1]");
  store.SetInt("Coins", 11);  // and the game goes on saving as ever
  store.Flush();
  EXPECT_THAT(OnDisk(), ElementsAre(TextEntry("Best", "900"), IntEntry("Coins", 11), IntEntry("Gems", 4),
                                    IntEntry("Lives", 3), TextEntry("OnlineQueue", "[1]")));

  // Quitting while watching leaves the record as it was.
  store.BeginScratch({});
  store.SetInt("Coins", 500);
  store.Close();
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("Coins"), 11);
}

TEST_F(PreferenceStoreTest, AFrameNeverWaitsForAnotherProgramsLock) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  // Not a speed measurement: a store that waits for the lock at all spends its whole wait in
  // every one of these frames (seconds in all), one that does not spends microseconds.
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 50; ++frame) {
    store.SetInt("Coins", frame);
    EXPECT_FALSE(store.Flush());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_THAT(store.Problem(), HasSubstr("Cannot save the record"));
  EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save the record")));

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.Problem(), "");
  EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save"), HasSubstr("works again")));
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("Coins", 49)));
}

// --- A flush that fails half-way ---------------------------------------------------------------

struct FlushFaultCase {
  const char* name;
  int statement;  // 0 is the BEGIN; 1 to 3 the frame's three writes; 4 the COMMIT
  int code;
};
// Test names and failure messages show the case by its name.
void PrintTo(const FlushFaultCase& c, std::ostream* os) { *os << c.name; }


const FlushFaultCase kFlushFaultCases[] = {
    {"OutOfMemoryAtTheSecondWrite", 2, SQLITE_NOMEM},
    {"IoErrorAtTheLastWrite", 3, SQLITE_IOERR_WRITE},
    {"IoErrorAtTheCommit", 4, SQLITE_IOERR_FSYNC},
    {"LockedAtTheBegin", 0, SQLITE_BUSY},
};

class PreferenceStoreFlushFaultTest : public PreferenceStoreTest,
                                      public ::testing::WithParamInterface<FlushFaultCase> {};

TEST_P(PreferenceStoreFlushFaultTest, NoneOfTheFramesWritesReachTheFile) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("Coins", 100);
  ASSERT_TRUE(store.Flush());

  // One frame: a reward that must be saved whole or not at all.
  store.SetInt("Coins", 300);
  store.SetInt("Gift", 2);
  store.SetString("Slot", "Open");
  store.InjectFlushFault(GetParam().statement, GetParam().code);
  EXPECT_FALSE(store.Flush());
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("Coins", 100)));
  EXPECT_EQ(store.GetInt("Coins"), 300) << "the game goes on with the frame's values";
  EXPECT_THAT(store.Problem(), HasSubstr(sqlite3_errstr(GetParam().code)));

  EXPECT_TRUE(store.Flush()) << "the next frame saves what the failed one could not";
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("Coins", 300), IntEntry("Gift", 2),
                                    TextEntry("Slot", "Open")));
  EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save"), HasSubstr("works again")));
}

INSTANTIATE_TEST_SUITE_P(Fault, PreferenceStoreFlushFaultTest,
                         ::testing::ValuesIn(kFlushFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A nearly full disk ------------------------------------------------------------------------

// A disk with little room, as SQLite sees it: the default file system, except that files may grow
// by no more than `free` bytes in all (shrinking or deleting one gives its bytes back). Installed
// as SQLite's default for as long as it lives.
class SmallDisk {
public:
  explicit SmallDisk(sqlite3_int64 freeBytes) {
    free_ = freeBytes;
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "small-disk";
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SmallDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  static void SetFree(sqlite3_int64 bytes) { free_ = bytes; }

private:
  // SQLite gives the record and its journals different methods (locking or not): each real table
  // gets its twin, whose writes and truncations count against the free space.
  struct Methods {  // zero (unused) until a file of its kind opens: static storage
    const sqlite3_io_methods* real;
    sqlite3_io_methods ours;
  };
  static const sqlite3_io_methods& Real(sqlite3_file* file) {
    for (const Methods& m : methods_)
      if (&m.ours == file->pMethods) return *m.real;
    std::abort();
  }
  static sqlite3_int64 SizeOf(sqlite3_file* file) {
    sqlite3_int64 size = 0;
    Real(file).xFileSize(file, &size);
    return size;
  }
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
    const int rc = real_->xOpen(real_, name, file, flags, out);
    if (rc != SQLITE_OK || !file->pMethods) return rc;
    for (Methods& m : methods_) {
      if (m.real == nullptr) {
        m.real = file->pMethods;
        m.ours = *m.real;
        m.ours.xWrite = Write;
        m.ours.xTruncate = Truncate;
      }
      if (m.real == file->pMethods) {
        file->pMethods = &m.ours;
        return rc;
      }
    }
    std::abort();  // more kinds of file than SQLite has
  }
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    const sqlite3_int64 growth = std::max<sqlite3_int64>(0, offset + amount - SizeOf(file));
    if (growth > free_) return SQLITE_FULL;
    const int rc = Real(file).xWrite(file, data, amount, offset);
    if (rc == SQLITE_OK) free_ -= growth;
    return rc;
  }
  static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    const sqlite3_int64 before = SizeOf(file);
    const int rc = Real(file).xTruncate(file, size);
    if (rc == SQLITE_OK) free_ += std::max<sqlite3_int64>(0, before - SizeOf(file));
    return rc;
  }
  static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    std::error_code ec;
    const auto size = fs::file_size(name, ec);
    const int rc = real_->xDelete(real_, name, syncDir);
    if (rc == SQLITE_OK && !ec) free_ += static_cast<sqlite3_int64>(size);
    return rc;
  }

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline Methods methods_[4];
  static inline sqlite3_int64 free_ = 0;
};

// A game saving a changed coin count every frame for 2,000 frames, on a disk with 256 KB free:
// every frame is saved, because the journal never grows to more than the disk has.
TEST_F(PreferenceStoreTest, EveryFrameIsSavedOnADiskWithAQuarterMegabyteFree) {
  SmallDisk disk(256 * 1024);
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  int saved = 0;
  for (int frame = 1; frame <= 2000; ++frame) {
    store.SetInt("TotalCoin", frame);
    saved += store.Flush();
  }
  EXPECT_EQ(saved, 2000);
  EXPECT_THAT(log, ::testing::IsEmpty());
  store.Close();
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("TotalCoin", 2000)));
}

// The disk fills up (another program took the last byte) while the record's journal holds
// pages already copied into the record: the store gives those back and saves the frame.
TEST_F(PreferenceStoreTest, ACommitThatFindsTheDiskFullEmptiesTheRecordsJournalAndSaves) {
  SmallDisk disk(16 * 1024 * 1024);
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("TotalCoin", 1);
  store.Close();  // an earlier run: its pages are in the record file itself
  ASSERT_TRUE(store.Open(file));
  {
    // Another program's commits, which it does not copy back: the journal grows by 20 pages.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    sqlite3_exec(other, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    for (int i = 0; i < 20; ++i)
      ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = value + 1 WHERE key = 'TotalCoin'",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
    sqlite3_close(other);
  }
  SmallDisk::SetFree(0);
  store.SetInt("TotalCoin", 2);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.Problem(), "");
  SmallDisk::SetFree(16 * 1024 * 1024);
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("TotalCoin", 2)));
}

// --- A healthy record that cannot be used right now -------------------------------------------

struct OpenFaultCase {
  const char* name;
  int code;
};
// Test names and failure messages show the case by its name.
void PrintTo(const OpenFaultCase& c, std::ostream* os) { *os << c.name; }


const OpenFaultCase kOpenFaultCases[] = {
    {"DiskFull", SQLITE_FULL},          {"NoPermission", SQLITE_PERM},
    {"ReadOnly", SQLITE_READONLY},      {"IoError", SQLITE_IOERR_READ},
    {"CannotOpen", SQLITE_CANTOPEN},    {"Locked", SQLITE_BUSY},
};

class PreferenceStoreOpenFaultTest : public PreferenceStoreTest,
                                     public ::testing::WithParamInterface<OpenFaultCase> {
protected:
  void SetUp() override {
    PreferenceStoreTest::SetUp();
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("Coins", 500);
    store.Close();
    bytes = ReadAll(file);
  }
  std::string bytes;
};

TEST_P(PreferenceStoreOpenFaultTest, KeepsTheFileReadsItAndSavesOnceItCan) {
  PreferenceStore store;
  store.InjectOpenFault(GetParam().code);
  EXPECT_FALSE(store.Open(file));
  EXPECT_EQ(store.GetInt("Coins"), 500) << "the record is read even when it cannot be written";
  EXPECT_THAT(AsideFiles(file), SizeIs(0));
  EXPECT_EQ(ReadAll(file), bytes);
  ASSERT_THAT(log, ElementsAre(HasSubstr(file.string())));
  EXPECT_EQ(store.Problem(), log[0]);

  store.SetInt("Coins", 600);
  for (int frame = 1; frame < PreferenceStore::kRetryFlushes; ++frame) EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush()) << "still failing at the retry";
  EXPECT_EQ(ReadAll(file), bytes);

  store.InjectOpenFault(0);
  for (int frame = 1; frame < PreferenceStore::kRetryFlushes; ++frame) EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(store.Flush()) << "the retry opens the file and saves";
  EXPECT_EQ(store.Problem(), "");
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("Coins", 600)));
  EXPECT_THAT(log, SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(Fault, PreferenceStoreOpenFaultTest, ::testing::ValuesIn(kOpenFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, ARecordThatCouldNotBeReadWinsOverTheFreshOneOnceItCan) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("LifeNumber", 2);
    store.SetInt("TotalCoin", 900);
  }
  PreferenceStore store;
  store.InjectOpenFault(SQLITE_IOERR_READ, /*evenReading=*/true);
  EXPECT_FALSE(store.Open(file));
  EXPECT_FALSE(store.HasKey("TotalCoin"));
  store.SetInt("LifeNumber", 5);  // what a first run would write into the fresh record
  store.SetInt("TotalCoin", 10);
  store.InjectOpenFault(0);
  for (int frame = 0; frame < PreferenceStore::kRetryFlushes; ++frame) store.Flush();

  EXPECT_EQ(store.GetInt("TotalCoin"), 900);
  store.Close();
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("LifeNumber", 2), IntEntry("TotalCoin", 900)));
  EXPECT_THAT(AsideFiles(file), SizeIs(0));
}

// Another program holds the record locked while the game starts. The file itself still holds an
// old coin count; the truth (9,999) is in the journal a killed game left beside it. Whatever the
// game reads then, the truth must still be there after it played on and saved.
TEST_F(PreferenceStoreTest, AReadThatLeavesOutTheJournalIsNeverTheBaseOfAWrite) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("TotalCoin", 4358);
  }
  sqlite3* killed = nullptr;  // a game killed after saving 9,999: its commit only in the journal
  ASSERT_EQ(sqlite3_open(file.c_str(), &killed), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(killed, "UPDATE prefs SET value = 9999 WHERE key = 'TotalCoin'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_db_config(killed, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(killed);
  sqlite3* other = nullptr;  // then another program takes the record for itself
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);

  PreferenceStore store;
  EXPECT_FALSE(store.Open(file));
  EXPECT_NE(store.GetInt("TotalCoin"), 4358) << "an old value is not shown as the record's";
  ASSERT_THAT(log, ElementsAre(HasSubstr("its latest values may be missing")));
  store.SetInt("TotalCoin", store.GetInt("TotalCoin") + 25);  // coins won meanwhile

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  for (int frame = 0; frame < PreferenceStore::kRetryFlushes; ++frame) store.Flush();
  EXPECT_EQ(store.GetInt("TotalCoin"), 9999) << "the record wins once it can be read";
  store.Close();
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("TotalCoin", 9999)));
}

// --- Writes that cannot be saved before the game ends --------------------------------------

class UnsavedAtExitTest : public PreferenceStoreTest {
protected:
  // A game that earned coins and a best score while another program held the record locked
  // through its exit.
  PreferenceStore::CloseResult PlayLockedThroughTheExit() {
    {
      PreferenceStore store;
      EXPECT_TRUE(store.Open(file));
      store.SetInt("TotalCoin", 100);
    }
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PreferenceStore game;
    game.KeepUnsavedBeside(true);
    EXPECT_TRUE(game.Open(file));
    game.SetInt("TotalCoin", 150);
    game.SetInt("BestScore", 900);
    game.Flush();
    const PreferenceStore::CloseResult result = game.Close();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return result;
  }
  fs::path side = fs::path(file) += ".unsaved";
};

TEST_F(UnsavedAtExitTest, AreKeptBesideTheRecordSaidSoAndSavedAtTheNextStart) {
  EXPECT_EQ(PlayLockedThroughTheExit(), PreferenceStore::CloseResult::KeptBeside);
  EXPECT_THAT(log.back(), HasSubstr("2 values could not be saved"));
  EXPECT_THAT(log.back(), HasSubstr("kept in " + side.string()));
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("TotalCoin", 100)));

  PreferenceStore game;
  game.KeepUnsavedBeside(true);
  ASSERT_TRUE(game.Open(file));
  EXPECT_EQ(game.GetInt("TotalCoin"), 150);
  EXPECT_TRUE(game.Flush());
  EXPECT_FALSE(fs::exists(side)) << "gone once its values are in the record";
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("BestScore", 900), IntEntry("TotalCoin", 150)));
}

TEST_F(UnsavedAtExitTest, NeverGoOverAValueChangedSince) {
  PlayLockedThroughTheExit();
  {
    PreferenceStore prefs;  // runner prefs --set TotalCoin=9999, before the game starts again
    ASSERT_TRUE(prefs.Open(file));
    prefs.SetInt("TotalCoin", 9999);
  }
  PreferenceStore game;
  game.KeepUnsavedBeside(true);
  ASSERT_TRUE(game.Open(file));
  EXPECT_THAT(log.back(), HasSubstr("1 value left out, as the record holds newer ones"));
  game.Close();
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("BestScore", 900), IntEntry("TotalCoin", 9999)));
}

TEST_F(UnsavedAtExitTest, MadeOnAFreshRecordTheyAreLostAndSaidSo) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("TotalCoin", 9999);
  }
  PreferenceStore game;
  game.KeepUnsavedBeside(true);
  game.InjectOpenFault(SQLITE_IOERR_READ, /*evenReading=*/true);
  EXPECT_FALSE(game.Open(file));
  game.SetInt("TotalCoin", 25);  // on a fresh record: no base to save it against
  EXPECT_EQ(game.Close(), PreferenceStore::CloseResult::Lost);
  EXPECT_THAT(log.back(), HasSubstr("are lost"));
  EXPECT_FALSE(fs::exists(side));
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("TotalCoin", 9999)));
}

TEST_F(UnsavedAtExitTest, ADamagedSideFileIsMovedAsideWithItsBytes) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("TotalCoin", 100);
  }
  const std::string bytes = "runner unsaved record 1\nTotalCoin\ti100\ti1";  // cut short
  WriteAll(side, bytes);
  PreferenceStore game;
  game.KeepUnsavedBeside(true);
  ASSERT_TRUE(game.Open(file));
  EXPECT_EQ(game.GetInt("TotalCoin"), 100);
  EXPECT_FALSE(fs::exists(side));
  const std::vector<fs::path> aside = AsideFiles(side);
  ASSERT_THAT(aside, SizeIs(1));
  EXPECT_EQ(ReadAll(aside[0]), bytes);
  EXPECT_THAT(log, ElementsAre(HasSubstr("its last line is cut short")));
}

// Runs `body` in a child process as a user who owns none of the test's files (as the test's own
// user when that is not root, since then permissions already bind it). The child's exit code.
int AsAnotherUser(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(PreferenceStoreTest, AReadOnlyFolderStillGivesItsRecordAndKeepsIt) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("Coins", 500);
  }
  const std::string bytes = ReadAll(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  const int code = AsAnotherUser([&] {
    Log::SetCapture(nullptr);
    PreferenceStore store;
    if (store.Open(file)) return 1;
    if (store.GetInt("Coins") != 500) return 2;
    if (store.Problem().empty()) return 3;
    store.SetInt("Coins", 1);
    store.Close();
    return 0;
  });
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll(file), bytes);
  EXPECT_THAT(AsideFiles(file), SizeIs(0));
}

TEST_F(PreferenceStoreTest, AnUnreadableRecordIsNeitherMovedNorOverwritten) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("Coins", 500);
  }
  const std::string bytes = ReadAll(file);
  fs::permissions(file, fs::perms::none);
  const int code = AsAnotherUser([&] {
    Log::SetCapture(nullptr);
    PreferenceStore store;
    if (store.Open(file)) return 1;
    if (store.HasKey("Coins")) return 2;
    store.SetInt("LifeNumber", 5);
    store.Close();
    return 0;
  });
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll(file), bytes);
  EXPECT_THAT(AsideFiles(file), SizeIs(0));
}

// --- Damaged record files --------------------------------------------------------------------

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  bool keepsBytes;  // the moved-aside file must still hold exactly what was there
};
// Test names and failure messages show the case by its name.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }


const DamageCase kDamageCases[] = {
    {"RandomBytes",
     [](const fs::path& file) {
       std::mt19937 random(42);
       std::string bytes(8192, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       WriteAll(file, bytes);
     },
     true},
    {"TruncatedDatabase",
     [](const fs::path& file) {
       MakeRecordOfManyPages(file);
       ASSERT_GT(fs::file_size(file), 32768u);
       fs::resize_file(file, fs::file_size(file) / 2);
     },
     true},
    {"HeaderOnly",
     [](const fs::path& file) {
       MakeRecordOfManyPages(file);
       fs::resize_file(file, 100);
     },
     true},
    {"UnsupportedFormat",
     [](const fs::path& file) {
       MakeRecordOfManyPages(file);
       std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
       bytes.seekp(44);  // the schema format number: 1 to 4 are the ones SQLite reads
       bytes.write("\0\0\0\x63", 4);
     },
     true},
    {"SomeOtherDatabase",
     [](const fs::path& file) {
       sqlite3* db = nullptr;
       ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
       ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2)",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
       sqlite3_close(db);
     },
     true},
    {"ALeaderboardCopiedOverIt",  // a valid database of another kind: no prefs table at all
     [](const fs::path& file) {
       sqlite3* db = nullptr;
       ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
       ASSERT_EQ(sqlite3_exec(db,
                              "CREATE TABLE scores (id INTEGER PRIMARY KEY, leaderboard TEXT, "
                              "player TEXT, score INTEGER, reported_utc INTEGER);"
                              "INSERT INTO scores VALUES (1, 'main', 'ann', 4200, 1766000000)",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
       sqlite3_close(db);
     },
     true},
    {"DirectoryInTheWay",
     [](const fs::path& file) {
       fs::create_directories(file / "inside");
       WriteAll(file / "inside" / "keep.txt", "player data");
     },
     false},
};

// `file` was moved aside once, next to itself, as NAME.corrupt-STAMP, with what it held, and one
// log line says where.
void ExpectMovedAsideOnce(const fs::path& file, const DamageCase& damage, const std::string& before,
                          const std::vector<std::string>& log) {
  const std::vector<fs::path> aside = AsideFiles(file);
  ASSERT_THAT(aside, SizeIs(1));
  const std::string name = aside[0].filename().string();
  EXPECT_EQ(name.substr(0, name.find(".corrupt-")), file.filename().string());
  EXPECT_THAT(name.substr(name.find(".corrupt-")), ::testing::MatchesRegex("\\.corrupt-[0-9]{8}T[0-9]{6}"));
  if (damage.keepsBytes)
    EXPECT_EQ(ReadAll(aside[0]), before);
  else
    EXPECT_EQ(ReadAll(aside[0] / "inside" / "keep.txt"), "player data");
  ASSERT_THAT(log, SizeIs(1));
  EXPECT_THAT(log[0], HasSubstr(aside[0].string()));
}

class PreferenceStoreDamageTest : public PreferenceStoreTest,
                                  public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PreferenceStoreDamageTest, IsMovedAsideLoggedOnceAndReplacedByAFreshRecord) {
  GetParam().make(file);
  const std::string before = fs::is_regular_file(file) ? ReadAll(file) : "";
  log.clear();

  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(store.File(), file);

  ExpectMovedAsideOnce(file, GetParam(), before, log);

  // The fresh record is a working one.
  store.SetInt("Coins", 5);
  store.Close();
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("Coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(Damage, PreferenceStoreDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A record cut short before it got its table (created, then the disk filled) is no damage: it is
// an empty record, used where it is.
TEST_F(PreferenceStoreTest, ADatabaseWithNoTablesAtAllIsAnEmptyRecord) {
  for (const bool zeroBytes : {true, false}) {
    SCOPED_TRACE(zeroBytes ? "zero bytes" : "a header and no tables");
    fs::remove(file);
    if (zeroBytes) {
      WriteAll(file, "");
    } else {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 3", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("Coins", 5);
    store.Close();
    EXPECT_THAT(AsideFiles(file), SizeIs(0));
    EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("Coins", 5)));
  }
  EXPECT_THAT(log, ::testing::IsEmpty());
}

// The leaderboard file beside the record meets the same damage the same way: moved aside under
// the same naming with its bytes kept, one log line, and a fresh file that records scores.
class LeaderboardDamageTest : public PreferenceStoreTest,
                              public ::testing::WithParamInterface<DamageCase> {};

TEST_P(LeaderboardDamageTest, IsMovedAsideLoggedOnceAndReplacedByAFreshFile) {
  const fs::path board = folder / "leaderboard.sqlite";
  GetParam().make(board);
  const std::string before = fs::is_regular_file(board) ? ReadAll(board) : "";
  log.clear();

  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  platform::LocalLeaderboard leaderboard{board, &store};
  leaderboard.Authenticate(nullptr);
  leaderboard.Poll();
  std::optional<bool> recorded;
  leaderboard.ReportScore(1200, "high_score", [&](bool ok) { recorded = ok; });
  store.Flush();
  leaderboard.Poll();
  leaderboard.Poll();
  EXPECT_EQ(recorded, true);
  const auto top = leaderboard.TopScores("high_score", 10);
  ASSERT_THAT(top, SizeIs(1));
  EXPECT_EQ(top[0].score, 1200);

  ExpectMovedAsideOnce(board, GetParam(), before, log);
}

// The record's damage, less the leaderboard copied over it (a healthy leaderboard here), and a
// record copied over the leaderboard in its place.
std::vector<DamageCase> LeaderboardDamageCases() {
  std::vector<DamageCase> cases;
  for (const DamageCase& c : kDamageCases)
    if (std::string_view(c.name) != "ALeaderboardCopiedOverIt") cases.push_back(c);
  cases.push_back({"ARecordCopiedOverIt", MakeRecordOfManyPages, true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Damage, LeaderboardDamageTest, ::testing::ValuesIn(LeaderboardDamageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, AJournalBesideADamagedFileGoesWithItAndIsNotReplayed) {
  fs::path wal = file;
  wal += "-wal";
  MakeRecordOfManyPages(file);
  std::string journal;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetString("Key7", "changed");
    store.Flush();
    journal = ReadAll(wal);  // as a killed game leaves it: the last commit only in the journal
  }
  ASSERT_FALSE(journal.empty());
  fs::resize_file(file, fs::file_size(file) / 2);
  WriteAll(wal, journal);

  PreferenceStore store;
  ASSERT_TRUE(store.Open(file)) << "the old journal must not be replayed into the fresh record";
  EXPECT_THAT(store.Entries(), SizeIs(0));
  const std::vector<fs::path> aside = AsideFiles(file);
  ASSERT_THAT(aside, SizeIs(1));
  fs::path asideWal = aside[0];
  asideWal += "-wal";
  EXPECT_EQ(ReadAll(asideWal), journal);
}

TEST_F(PreferenceStoreTest, ARecordSQLiteWillOnlyReadIsMovedAsideAndItsValuesKept) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("Coins", 500);
  }
  {
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekp(18);  // the format's write version: above 2 SQLite reads the file but will not write it
    bytes.put('\x03');
  }
  const std::string before = ReadAll(file);
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("Coins"), 500);
  const std::vector<fs::path> aside = AsideFiles(file);
  ASSERT_THAT(aside, SizeIs(1));
  EXPECT_EQ(ReadAll(aside[0]), before);
  EXPECT_THAT(log, ElementsAre(HasSubstr("with the values read from it")));
  store.SetInt("Coins", 600);
  EXPECT_TRUE(store.Flush()) << "the fresh record takes writes";
  EXPECT_THAT(OnDisk(), ElementsAre(IntEntry("Coins", 600)));
}

TEST_F(PreferenceStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
  PreferenceStore store;
  WriteAll(file, "first damaged file, not a database at all......");
  ASSERT_TRUE(store.Open(file));
  store.Close();
  WriteAll(file, "second damaged file, not a database either.....");
  ASSERT_TRUE(store.Open(file));

  std::vector<std::string> contents;
  for (const fs::path& p : AsideFiles(file)) contents.push_back(ReadAll(p));
  std::sort(contents.begin(), contents.end());
  EXPECT_THAT(contents, ElementsAre(HasSubstr("first"), HasSubstr("second")));
}

TEST_F(PreferenceStoreTest, WithNoFileToBeHadItWorksInMemoryAndSaysSoOnce) {
  WriteAll(folder / "not-a-folder", "x");
  const fs::path impossible = folder / "not-a-folder" / "record.sqlite";

  PreferenceStore store;
  EXPECT_FALSE(store.Open(impossible));
  EXPECT_THAT(log, ElementsAre(HasSubstr(impossible.string())));
  EXPECT_TRUE(store.File().empty());
  store.SetInt("Coins", 3);
  store.Flush();
  EXPECT_EQ(store.GetInt("Coins"), 3);
  EXPECT_EQ(ReadAll(folder / "not-a-folder"), "x");
}

// --- Crash safety ----------------------------------------------------------------------------

// Starts a game that writes two keys per frame as fast as it can, and kills it mid-stream
// once it has saved at least one frame (it says so through a pipe, so a slow or loaded machine
// cannot make the kill land before the first commit).
void RunAndKillWriter(const fs::path& file) {
  int saved[2];
  ASSERT_EQ(pipe(saved), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(saved[0]);
    PreferenceStore store;
    if (!store.Open(file)) _exit(3);
    for (int i = store.GetInt("Counter") + 1;; ++i) {
      store.SetInt("Counter", i);
      store.SetInt("Mirror", i);
      store.Flush();
      if (saved[1] >= 0) {
        const char one = 1;
        if (write(saved[1], &one, 1) != 1) _exit(4);
        close(saved[1]);
        saved[1] = -1;
      }
    }
  }
  close(saved[1]);
  pollfd wait{saved[0], POLLIN, 0};
  const bool wrote = poll(&wait, 1, 30000) == 1;
  close(saved[0]);
  // Then a little longer, so the kill lands somewhere in the middle of the stream of frames.
  if (wrote) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(wrote) << "the writer saved no frame within 30 s";
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
}

TEST_F(PreferenceStoreTest, AKilledGameLeavesAWholeFrameOnDisk) {
  // A few rounds, each killing a game that reopened what the last one left: one kill lands
  // between two writes of a frame only some of the time.
  int last = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    RunAndKillWriter(file);
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_THAT(log, ::testing::IsEmpty());
    const int counter = store.GetInt("Counter");
    EXPECT_GT(counter, last);
    EXPECT_EQ(store.GetInt("Mirror"), counter) << "both keys of one frame commit together";
    last = counter;
  }
}

}  // namespace

// The browser runs these before opening the record; a piece whose SQL SQLite refuses would
// compile nothing of what it is there for.
TEST(SqliteWarmUpTest, EveryPieceRuns) {
  for (int piece = 0; piece < platform::kSqliteWarmUpPieces; ++piece)
    EXPECT_TRUE(platform::WarmUpSqlite(piece)) << "piece " << piece;
}
