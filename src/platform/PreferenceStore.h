#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

  // Opens (creating if needed) the record file and loads it. A file that cannot be opened or
  // read, is not a database, or is damaged is moved aside next to itself (name + ".corrupt-" +
  // a UTC timestamp like 20261222T183405), reported in one log line and replaced by a fresh
  // record. Returns false, with one log line, only when no usable file can be had (a fresh one
  // cannot be created, or the file is locked by another process); the store then works in
  // memory only. Any record already open is closed first.
  bool Open(const std::filesystem::path& file);
  void OpenInMemory();  // no file at all: tests and headless runs
  void Close();         // flushes and closes; the store is then empty and in memory only

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every write since the last Flush in one transaction. Cheap when nothing changed;
  // the frame loop calls it at the end of every frame. If the commit fails (disk full, file
  // locked) the writes stay queued for the next Flush and the failure is logged once.
  void Flush();

  struct Entry {
    std::string key;
    bool isInt;
    int intValue;
    std::string textValue;
  };
  std::vector<Entry> Entries() const;  // sorted by key

  const std::filesystem::path& File() const;  // empty when in memory only

private:
  using Value = std::variant<int, std::string>;

  struct Statements;
  enum class OpenResult { Ok, Locked, Unreadable };
  OpenResult OpenDatabase(const std::filesystem::path& file, std::string& error);
  bool LoadValues(sqlite3* db, int& ignored);
  void CloseDatabase();
  bool WriteQueued(std::string& error);
  void MarkDirty(std::string_view key);

  // std::less<> lets find() take a string_view without building a std::string.
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;  // keys to write (or delete, if no longer in values_)
  bool wipePending_ = false;                  // DeleteAll since the last Flush
  bool flushFailing_ = false;                 // so a failing disk logs once, not every frame

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
};

}  // namespace platform
