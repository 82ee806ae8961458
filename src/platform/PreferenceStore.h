#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/UnsavedValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The player's persistent record: 32-bit integers and texts by key, kept in one SQLite file.
//
// Reads come from memory; the lookup never allocates (GetInt and HasKey allocate nothing at
// all), so menus can read dozens of keys every frame.
// Writes change memory at once and are queued; Flush() commits everything queued in one
// transaction, so a reward that writes several keys is saved whole or not at all, and a crash
// loses at most the frame in progress. Each key holds one type: the last write decides it, and
// reading a key as the other type gives the fallback, exactly as an absent key does.
//
// Not thread-safe: the frame loop owns it.
class PreferenceStore {
public:
  PreferenceStore();
  ~PreferenceStore();  // closes, so the last writes are flushed at exit
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  static PreferenceStore& Instance();  // the process-wide store the game uses

  // Opens (creating if needed) the record file and loads it. Returns true when the store saves
  // to the file from now on.
  //
  // Only a file that SQLite reads and finds damaged (not a database, malformed, failing the
  // integrity check) is moved aside next to itself (name + ".corrupt-" + a UTC timestamp like
  // 20261222T183405), reported in one log line and replaced by a fresh record. Every other
  // failure (another program holds the lock, no space, no permission, a read-only folder, an
  // I/O error) leaves the file where it is: its values are read without writing when they can be
  // read whole (a read that would leave out the journal counts as no read: the game then runs
  // on a fresh record and the file wins once it opens), the store works in memory, Problem()
  // says why in one log line, and later Flush()es try the file again. Any record already open
  // is closed first.
  bool Open(const std::filesystem::path& file);
  void OpenInMemory();  // no file at all: tests and headless runs

  // Flushes and closes; the store is then empty and in memory only. Says whether every write
  // reached the record, was kept beside it (see KeepUnsavedBeside), or is lost.
  enum class CloseResult { Saved, KeptBeside, Lost };
  CloseResult Close();

  // For the one program that owns the data folder (the game): writes that cannot be saved when
  // it closes are kept in a small file beside the record (UnsavedValues.h), and the next Open
  // saves them where the record still holds the values they replaced; anything changed since
  // is newer and stays. Other users of the record (commands, tests) neither apply nor keep them.
  void KeepUnsavedBeside(bool keep);

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetString(std::string_view key, std::string_view value);
  // The stored text without a copy, for per-frame readers of long texts; valid until the key is
  // next written or deleted.
  std::string_view ViewString(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every write since the last Flush in one transaction, without ever waiting for a lock:
  // the frame loop calls it at the end of every frame. Cheap when nothing changed. When the
  // commit fails (disk full, file locked) nothing of it reaches the file, the writes stay queued
  // for the next Flush and the failure is logged once. While the file could not be opened,
  // every kRetryFlushes-th Flush tries to open it again. Returns true when everything written
  // so far is in the file (always true for a store in memory by choice).
  bool Flush();
  static constexpr int kRetryFlushes = 60;

  // Why the record is not being saved right now, or "" while saving works (or the store is in
  // memory by choice).
  const std::string& Problem() const;
  const std::string& ProblemCause() const;  // SQLite's or the system's own words for it
  // The file could be read but not written: the values are the file's, nothing is saved yet.
  bool IsReadOnly() const;

  // Watching someone else's run plays a real level on the player's device, and the level writes
  // to the record as it plays (coins, lives, the best score). Between BeginScratch and
  // EndScratch those writes change what reads see but never reach the record: EndScratch puts
  // every value back as it was, and a Flush meanwhile saves only what was written before (or
  // to a key starting with one of `keptPrefixes`, which is saved as ever: the game's own
  // bookkeeping that goes on while the run is watched). Close ends it first, so a game that
  // quits or crashes while watching leaves the record as it was.
  void BeginScratch(std::vector<std::string> keptPrefixes);
  void EndScratch();
  bool InScratch() const { return scratch_; }

  // Drops the writes not yet saved and closes: a command that reported a failed save must not
  // save them after all at exit.
  void CloseWithoutSaving();

  // How long an open or a flush may wait for another program's lock. The game never waits (0,
  // the default); a one-shot command can afford to.
  void SetLockWait(int milliseconds);

  // Fault injection for tests. The next flush fails at its statement number `statement` (0 is
  // its BEGIN, then one statement per queued write, then COMMIT) as if SQLite had returned
  // `code`. Until `openCode` is set back to 0, opening the file for writing (and every retry)
  // fails as if its first statement had returned `openCode`; with `evenReading`, so does
  // reading it without writing.
  void InjectFlushFault(int statement, int code);
  void InjectOpenFault(int openCode, bool evenReading = false);

  struct Entry {
    std::string key;
    bool isInt;
    int intValue;
    std::string textValue;
  };
  std::vector<Entry> Entries() const;  // sorted by key

  const std::filesystem::path& File() const;  // empty when in memory only

private:
  using Value = RecordValue;
  // std::less<> lets find() take a string_view without building a std::string.
  using ValueMap = std::map<std::string, Value, std::less<>>;

  struct Statements;
  enum class OpenResult { Ok, Damaged, Unusable };
  OpenResult OpenDatabase(const std::filesystem::path& file, std::string& error,
                          ValueMap& loaded);
  // True when the file's values were read whole. False when they could not be read; `stale`
  // then names what a read would have left out when the file could be read only without it.
  bool ReadWithoutWriting(const std::filesystem::path& file, std::string& stale);
  bool MoveAsideAndStartFresh(const std::filesystem::path& file, const std::string& error);
  void RetryOpen();
  // False on failure; a database that is not a record sets `damaged` and `error`.
  static bool LoadValues(sqlite3* db, ValueMap& values, int& ignored, std::string& error,
                         bool& damaged);
  void CloseDatabase();
  int WriteQueued(std::string& error);  // SQLite's result code; SQLITE_OK when committed
  // Queues the key's write; `before` is its value until now (nullptr: absent), kept as the base
  // of the first unsaved change.
  void MarkDirty(std::string_view key, const Value* before);
  void ApplyUnsaved();
  CloseResult KeepUnsaved();
  void RemoveAppliedUnsaved();
  void SetProblem(std::string problem, std::string cause);
  bool Kept(std::string_view key) const;  // written to the record even in scratch
  void Written(std::string_view key);     // a kept key's new value goes to held_ too

  ValueMap values_;
  // In scratch: the record's own values, which values_ goes back to, and what passes through.
  bool scratch_ = false;
  ValueMap held_;
  std::vector<std::string> keptPrefixes_;
  // Keys to write (or delete, if no longer in values_), each with its value in the file when it
  // was first changed since the last save (none: absent).
  std::map<std::string, std::optional<Value>, std::less<>> dirty_;
  bool wipePending_ = false;                  // DeleteAll since the last Flush
  std::string problem_;                       // logged once when it starts, once when it ends
  std::string cause_;

  std::filesystem::path file_;    // the file being saved to; empty while in memory
  std::filesystem::path wanted_;  // the file Open() was given, kept while it cannot be used
  bool valuesFromFile_ = false;   // values_ started from the wanted file's contents
  bool readOnly_ = false;
  bool keepsUnsaved_ = false;
  std::filesystem::path appliedUnsaved_;  // a side file applied, removed once its writes are saved
  int flushesUntilRetry_ = 0;
  int lockWaitMs_ = 0;
  int faultStatement_ = -1, faultCode_ = 0, openFaultCode_ = 0;
  bool openFaultReads_ = false;

  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
};

}  // namespace platform
