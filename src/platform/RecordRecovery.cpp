#include "platform/RecordRecovery.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <sqlite3.h>

#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"
#include "platform/UnsavedValues.h"

#include <ctime>

namespace fs = std::filesystem;

namespace platform {
namespace record {
namespace {

// name.corrupt-20261222T183405 (UTC, so the name does not depend on the zone the game ran in);
// a second damaged file within the same second gets -2, -3, ... rather than replacing the first.
fs::path AsideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &tm);
  fs::path base = file;
  base += ".corrupt-";
  base += stamp;
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)); ++n) {
    candidate = base;
    candidate += "-" + std::to_string(n);
  }
  return candidate;
}

// A journal left beside the damaged file belongs to it: it goes along, so the pair can still be
// examined together and SQLite never replays it into the fresh record. The shared-memory index
// is only a cache and is rebuilt.
void MoveCompanions(const fs::path& file, const fs::path& aside) {
  std::error_code ec;
  for (const char* suffix : {"-wal", "-journal"}) {
    fs::path from = file, to = aside;
    from += suffix;
    to += suffix;
    if (fs::exists(fs::symlink_status(from, ec))) fs::rename(from, to, ec);
  }
  fs::path shm = file;
  shm += "-shm";
  fs::remove(shm, ec);
}

}  // namespace

// What SQLite says when it has read the file and found it is no record, or a broken one: not a
// database, malformed, a format it cannot read, or a database whose tables are not a record's
// (a plain SQL error: the statements are fixed, so only the file can make them fail). Every
// other failure (full disk, permissions, locks, I/O, memory) says nothing about the contents.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
      return true;
    default:
      return false;
  }
}

bool QuickCheck(sqlite3* db, std::string& error, bool& damaged) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
  bool healthy = false;
  if (sqlite3_step(check) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    const std::string_view result = text ? text : "";
    healthy = result == "ok";
    if (!healthy) {
      error = "damaged: " + std::string(result.substr(0, result.find('\n')));
      damaged = true;
    }
  }
  sqlite3_finalize(check);
  return healthy;
}

// Only the characters that URIs give a meaning are escaped.
std::string UriPath(const fs::path& file) {
  std::string uri = "file:";
  for (const char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(c >> 4) & 0xf];
      uri += kHex[c & 0xf];
    } else {
      uri += c;
    }
  }
  return uri;
}

fs::path MoveAside(const fs::path& file, std::error_code& ec) {
  const fs::path aside = AsideName(file);
  fs::rename(file, aside, ec);
  if (ec) return {};
  MoveCompanions(file, aside);
  return aside;
}

}  // namespace record

// --- The store's side: what it does when the record cannot be used as it is -----------------

bool PreferenceStore::Open(const fs::path& file) {
  Close();
  wanted_ = file;
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  std::string error;
  switch (OpenDatabase(file, error, values_)) {
    case OpenResult::Ok:
      file_ = file;
      valuesFromFile_ = true;
      ApplyUnsaved();
      return true;
    case OpenResult::Damaged: {
      const bool opened = MoveAsideAndStartFresh(file, error);
      ApplyUnsaved();
      return opened;
    }
    case OpenResult::Unusable:
      break;
  }
  const std::string name = file.string();
  const bool existed = fs::exists(fs::symlink_status(file, ec));
  if (!existed) {
    valuesFromFile_ = true;  // nothing to lose: this session's record is the first one
    SetProblem("Cannot create the record file " + name + " (" + error +
               "); this session's progress is kept in memory and saved once it can be",
               error);
  } else if (std::string stale; (valuesFromFile_ = readOnly_ = ReadWithoutWriting(file, stale))) {
    SetProblem("Cannot write the record file " + name + " (" + error +
               "); it was read whole, it is left as it is, and this session's progress is kept "
               "in memory and saved once it can be",
               error);
  } else if (!stale.empty()) {
    SetProblem("Cannot open the record file " + name + " (" + error + "); it can be read only " +
               "without " + stale + ", so its latest values may be missing: it is not used, it "
               "is left as it is, and the game runs on a fresh record in memory until it can be "
               "read whole",
               error);
  } else {
    SetProblem("Cannot read the record file " + name + " (" + error +
               "); it is left as it is and the game runs on a fresh record in memory until it "
               "can be read",
               error);
  }
  flushesUntilRetry_ = kRetryFlushes;
  ApplyUnsaved();  // into memory, when it holds the file's values
  return false;
}

bool PreferenceStore::ReadWithoutWriting(const fs::path& file, std::string& stale) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  // Read-only, SQLite still reads the journal and honours other programs' locks, so the values
  // are the record's latest. It cannot when the journal's index cannot be created beside the
  // file (a read-only folder), the journal cannot be opened, or another program holds the
  // record locked; the file is then read as it stands (immutable), which leaves out whatever
  // a journal beside it holds. Such a read is whole only when there is no journal with content:
  // values that may be old must never become the base of a write over newer ones.
  for (const bool asItStands : {false, true}) {
    if (asItStands) {
      for (const char* suffix : {"-wal", "-journal"}) {
        fs::path journal = file;
        journal += suffix;
        if (fs::exists(fs::symlink_status(journal, ec)) &&
            (!fs::is_regular_file(journal, ec) || fs::file_size(journal, ec) != 0 || ec)) {
          stale = "its journal " + journal.string();
          return false;
        }
      }
    }
    const std::string uri = record::UriPath(file) + (asItStands ? "?immutable=1" : "?mode=ro");
    sqlite3* db = nullptr;
    ValueMap loaded;
    int ignored = 0;
    bool damaged = false;
    std::string error;
    const bool ok =
        !openFaultReads_ &&
        sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK &&
        sqlite3_busy_timeout(db, lockWaitMs_) == SQLITE_OK && record::QuickCheck(db, error, damaged) &&
        LoadValues(db, loaded, ignored, error, damaged);
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    if (ok) {
      values_ = std::move(loaded);
      return true;
    }
    if (damaged) return false;
  }
  return false;
}

bool PreferenceStore::MoveAsideAndStartFresh(const fs::path& file, const std::string& error) {
  const std::string name = file.string();
  flushesUntilRetry_ = kRetryFlushes;
  std::error_code ec;
  const fs::path aside = record::MoveAside(file, ec);
  if (ec) {
    valuesFromFile_ = false;
    SetProblem("The record file " + name + " is damaged (" + error +
               ") and cannot be moved aside (" + ec.message() +
               "); it is left as it is and this session's progress will not be saved",
               ec.message());
    return false;
  }

  // Whatever memory holds goes into the fresh record whole (it is empty on a first open).
  valuesFromFile_ = true;
  for (const auto& entry : values_) dirty_.insert_or_assign(entry.first, std::nullopt);
  std::string freshError;
  ValueMap fresh;
  if (OpenDatabase(file, freshError, fresh) != OpenResult::Ok) {
    SetProblem("The record file " + name + " was damaged (" + error + "); it was moved to " +
               aside.string() + ", but a fresh record cannot be created (" + freshError +
               "); this session's progress is kept in memory and saved once it can be",
               freshError);
    return false;
  }
  file_ = file;
  Log::Line("The record file " + name + " could not be used (" + error + "); it was moved to " +
            aside.string() + " and a fresh record was started" +
            (values_.empty() ? "" : " with the values read from it"));
  SetProblem("", "");
  return true;
}

void PreferenceStore::RetryOpen() {
  std::string error;
  ValueMap loaded;
  switch (OpenDatabase(wanted_, error, loaded)) {
    case OpenResult::Ok:
      file_ = wanted_;
      readOnly_ = false;
      if (!valuesFromFile_) {
        // This session ran on a fresh record because the real one could not be read: the real
        // one wins, so no first-run value or progress made on the fresh one overwrites it.
        values_ = std::move(loaded);
        dirty_.clear();
        wipePending_ = false;
        valuesFromFile_ = true;
        Log::Line("The record file " + wanted_.string() +
                  " can be read again; the game goes on with its values");
        ApplyUnsaved();
      }
      return;
    case OpenResult::Damaged:
      MoveAsideAndStartFresh(wanted_, error);
      return;
    case OpenResult::Unusable:
      return;  // still not: the problem logged already stands
  }
}

// --- Writes that outlive the game: the side file ---------------------------------------------

namespace {

// A side file holds a few dozen short entries; anything this long is not one.
constexpr size_t kMaxUnsavedBytes = 1 << 20;

std::string Count(size_t n) { return std::to_string(n) + (n == 1 ? " value" : " values"); }

}  // namespace

void PreferenceStore::ApplyUnsaved() {
  // Only onto the record's own values: a session on a fresh record has nothing to compare with.
  if (!keepsUnsaved_ || !valuesFromFile_ || wanted_.empty()) return;
  const fs::path side = unsaved::FileOf(wanted_);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(side, ec))) return;
  std::string bytes, why;
  std::vector<UnsavedEntry> entries;
  if (!ReadRegularFile(side, kMaxUnsavedBytes, bytes, why)) {
    Log::Line("The values an earlier run could not save, in " + side.string() +
              ", cannot be read (" + why + "); the file is left as it is");
    return;
  }
  if (!unsaved::Decode(bytes, entries, why)) {
    const fs::path aside = record::MoveAside(side, ec);
    Log::Line("The file of values an earlier run could not save, " + side.string() +
              ", cannot be used (" + why + "); " +
              (ec ? "it cannot be moved aside (" + ec.message() + ") and is left as it is"
                  : "it was moved to " + aside.string()));
    return;
  }
  size_t applied = 0, newer = 0;
  for (UnsavedEntry& entry : entries) {
    const auto it = values_.find(entry.key);
    const Value* current = it == values_.end() ? nullptr : &it->second;
    const bool unchanged = entry.base ? current && *current == *entry.base : !current;
    if (!unchanged) {
      ++newer;  // changed since by someone else: that value is the newer one
      continue;
    }
    MarkDirty(entry.key, current);
    if (entry.value)
      values_.insert_or_assign(entry.key, std::move(*entry.value));
    else if (it != values_.end())
      values_.erase(it);
    ++applied;
  }
  appliedUnsaved_ = side;
  Log::Line(Count(applied) + " that an earlier run could not save, kept in " + side.string() +
            ", go into the record" +
            (newer ? "; " + Count(newer) + " left out, as the record holds newer ones" : ""));
}

void PreferenceStore::RemoveAppliedUnsaved() {
  std::error_code ec;
  fs::remove(appliedUnsaved_, ec);
  if (ec)
    Log::Line("Cannot remove " + appliedUnsaved_.string() + " (" + ec.message() +
              "), whose values are saved in the record now");
  appliedUnsaved_.clear();
}

PreferenceStore::CloseResult PreferenceStore::KeepUnsaved() {
  const std::string name = wanted_.string();
  const std::string count = Count(dirty_.size());
  if (!valuesFromFile_) {
    Log::Line("At exit, " + count + " could not be saved to the record file " + name +
              " and are lost: they were made on a fresh record while the file could not be read");
    return CloseResult::Lost;
  }
  std::vector<UnsavedEntry> entries;
  entries.reserve(dirty_.size());
  for (const auto& [key, base] : dirty_) {
    const auto it = values_.find(key);
    entries.push_back({key, base, it == values_.end() ? std::nullopt : std::optional<Value>(it->second)});
  }
  const fs::path side = unsaved::FileOf(wanted_);
  std::string why;
  if (!ReplaceFile(side, unsaved::Encode(entries), why)) {
    Log::Line("At exit, " + count + " could not be saved to the record file " + name + " (" +
              cause_ + ") nor kept beside it in " + side.string() + " (" + why + "); they are lost");
    return CloseResult::Lost;
  }
  Log::Line("At exit, " + count + " could not be saved to the record file " + name + " (" +
            cause_ + "); they are kept in " + side.string() +
            " and saved at the next start, except where the record holds newer ones by then");
  return CloseResult::KeptBeside;
}

}  // namespace platform
