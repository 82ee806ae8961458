#include "platform/PreferenceStore.h"

#include "platform/Log.h"
#include "platform/RecordRecovery.h"
#include "platform/StorageSync.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr int kLockWaitAtCloseMs = 1000;

// The value column has no declared type, so SQLite keeps each value's own storage class
// (INTEGER or TEXT): that is how a key's type survives a reopen.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return nullptr;
  return stmt;
}

// Runs a statement to its end and makes it ready for reuse. False on any error.
bool Step(sqlite3_stmt* stmt) {
  int rc;
  do rc = sqlite3_step(stmt);
  while (rc == SQLITE_ROW);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

// For statements used once, such as pragmas at open time.
bool RunOnce(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = Prepare(db, sql);
  const bool ok = stmt && Step(stmt);
  sqlite3_finalize(stmt);
  return ok;
}

bool Configure(sqlite3* db, int lockWaitMs) {
  sqlite3_extended_result_codes(db, 1);
  // The game passes 0: a frame never waits for another program; what it could not write now it
  // writes on a later frame.
  sqlite3_busy_timeout(db, lockWaitMs);
  return true;
}

// WAL: a commit is one append, and a crash mid-write leaves the last commit intact. NORMAL sync
// may lose the last commits on power loss, never consistency; a killed game loses nothing.
// Switching writes the file's header, so it comes after the file has been read and found whole:
// a file moved aside keeps exactly the bytes it had.
//
// The journal is kept small: the record is a few pages, but every commit appends a page to the
// journal, and SQLite's default lets it grow to a thousand pages (4 MB) before copying it back,
// more than a nearly full disk has. Copied back every kCheckpointPages pages, and cut back to
// kJournalBytes each time it starts over, it stays under about 150 KB.
constexpr int kCheckpointPages = 32;
constexpr int kJournalBytes = 64 * 1024;

bool UseJournal(sqlite3* db) {
  static const std::string limits = "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages);
  static const std::string size = "PRAGMA journal_size_limit=" + std::to_string(kJournalBytes);
  return RunOnce(db, "PRAGMA journal_mode=WAL") && RunOnce(db, "PRAGMA synchronous=NORMAL") &&
         RunOnce(db, limits.c_str()) && RunOnce(db, size.c_str());
}

// Copies the journal into the record and empties it, giving its space back to the disk. Waits
// for the lock as long as the connection's busy timeout allows. True when the journal is empty.
bool EmptyJournal(sqlite3* db) {
  return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
         SQLITE_OK;
}

}  // namespace

struct PreferenceStore::Statements {
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;

  bool PrepareAll(sqlite3* db) {
    // IMMEDIATE takes the write lock up front, so another writer makes the whole flush wait or
    // fail cleanly instead of failing halfway through.
    begin = Prepare(db, "BEGIN IMMEDIATE");
    commit = Prepare(db, "COMMIT");
    rollback = Prepare(db, "ROLLBACK");
    upsert = Prepare(db,
                     "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    eraseAll = Prepare(db, "DELETE FROM prefs");
    return begin && commit && rollback && upsert && erase && eraseAll;
  }

  ~Statements() {
    for (sqlite3_stmt* s : {begin, commit, rollback, upsert, erase, eraseAll}) sqlite3_finalize(s);
  }
};

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() { Close(); }

PreferenceStore& PreferenceStore::Instance() {
  static PreferenceStore store;
  return store;
}

PreferenceStore::OpenResult PreferenceStore::OpenDatabase(const fs::path& file,
                                                          std::string& error, ValueMap& loaded) {
  std::error_code ec;
  if (const auto status = fs::status(file, ec);
      fs::exists(status) && !fs::is_regular_file(status)) {
    // Nothing SQLite could ever open stands where the record belongs; moved aside, it keeps
    // whatever it holds.
    error = "it is not a regular file";
    return OpenResult::Damaged;
  }

  sqlite3* db = nullptr;
  auto statements = std::make_unique<Statements>();
  int ignored = 0;
  bool damaged = false;
  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK && openFaultCode_ != 0) {
    code = openFaultCode_;
    error = sqlite3_errstr(code);
  }
  // Everything that reads comes before anything that writes (see UseJournal).
  bool readable = code == SQLITE_OK && Configure(db, lockWaitMs_) &&
                  record::QuickCheck(db, error, damaged) && LoadValues(db, loaded, ignored, error, damaged);
  // SQLite quietly opens a file it may not write for reading only. Either the system forbids
  // writing (kept where it is, like any other failure), or the file's own header asks for a
  // format SQLite cannot write: that file is moved aside, and the values just read go into the
  // fresh record, so nothing is lost.
  bool carryValues = false;
  if (readable && sqlite3_db_readonly(db, "main") == 1) {
    readable = false;
    code = SQLITE_READONLY;
    error = "SQLite opens it for reading only";
    carryValues = damaged = access(file.c_str(), W_OK) == 0;
  }
  const bool ok = readable && UseJournal(db) && RunOnce(db, kCreateTable) && statements->PrepareAll(db);
  if (!ok) {
    if (code == SQLITE_OK) code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    if (error.empty()) {
      error = db ? sqlite3_errmsg(db) : "out of memory";
      // "unable to open database file" alone does not tell a full disk from a permission.
      if (const int system = db ? sqlite3_system_errno(db) : 0; system != 0 && openFaultCode_ == 0)
        error += std::string(": ") + std::strerror(system);
    }
    statements.reset();  // statements must be finalized before their connection closes
    // Closing would otherwise checkpoint the journal into the file and delete it, changing the
    // very files we are about to keep aside for inspection, or leave as they are.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    if (!carryValues) loaded.clear();
    return damaged || record::IsDamage(code) ? OpenResult::Damaged : OpenResult::Unusable;
  }
  db_ = db;
  statements_ = std::move(statements);
  if (ignored > 0)
    Log::Line("The record file " + file.string() + " has " + std::to_string(ignored) +
              " entries that are neither a 32-bit integer nor a text; they are ignored");
  return OpenResult::Ok;
}

bool PreferenceStore::LoadValues(sqlite3* db, ValueMap& values, int& ignored, std::string& error,
                                 bool& damaged) {
  sqlite3_stmt* select = Prepare(db, "SELECT key, value FROM prefs");
  if (!select) {
    if (!std::string_view(sqlite3_errmsg(db)).starts_with("no such table")) return false;
    // A record that never got its table (created, then the disk filled) has no tables at all and
    // is an empty record. A database with tables of its own but no prefs table (another
    // program's file, a leaderboard copied over it) is not the player's record: adopting it
    // would write into someone else's data.
    sqlite3_stmt* tables = Prepare(db, "SELECT 1 FROM sqlite_schema LIMIT 1");
    const int rc = tables ? sqlite3_step(tables) : SQLITE_ERROR;
    sqlite3_finalize(tables);
    if (rc == SQLITE_DONE) return true;
    if (rc == SQLITE_ROW) {
      error = "it is a database but not a record: it has no prefs table";
      damaged = true;
    }
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    const int type = sqlite3_column_type(select, 1);
    const sqlite3_int64 number = sqlite3_column_int64(select, 1);
    if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
      values.insert_or_assign(std::move(key), Value(static_cast<int>(number)));
    } else if (type == SQLITE_TEXT) {
      values.insert_or_assign(
          std::move(key),
          Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                            static_cast<size_t>(sqlite3_column_bytes(select, 1)))));
    } else {
      ++ignored;  // not written by the game; left in the file untouched
    }
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE;
}

void PreferenceStore::OpenInMemory() { Close(); }

void PreferenceStore::CloseDatabase() {
  statements_.reset();
  // At exit the journal is emptied even when another program (runner prefs) has the record
  // open too, which would otherwise keep it at its size.
  if (db_) EmptyJournal(db_);
  // Closing the last connection also checkpoints the WAL into the main file and removes it.
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

PreferenceStore::CloseResult PreferenceStore::Close() {
  EndScratch();
  // The last chance to save: at exit the game can afford a moment's wait, and a file that could
  // not be opened is tried once more.
  if (db_) sqlite3_busy_timeout(db_, std::max(lockWaitMs_, kLockWaitAtCloseMs));
  if (!db_ && !wanted_.empty()) flushesUntilRetry_ = 1;
  CloseResult result = CloseResult::Saved;
  if (!Flush() && (wipePending_ || !dirty_.empty()))
    result = keepsUnsaved_ ? KeepUnsaved() : CloseResult::Lost;
  CloseDatabase();
  values_.clear();
  dirty_.clear();
  wipePending_ = false;
  problem_.clear();
  file_.clear();
  wanted_.clear();
  valuesFromFile_ = false;
  readOnly_ = false;
  appliedUnsaved_.clear();
  return result;
}

void PreferenceStore::KeepUnsavedBeside(bool keep) { keepsUnsaved_ = keep; }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    MarkDirty(key, nullptr);
    values_.emplace(std::string(key), value);
  } else {
    // Menus often store the same value every frame; an unchanged value costs no disk write.
    if (const int* old = std::get_if<int>(&it->second); old && *old == value) return;
    MarkDirty(key, &it->second);
    it->second = value;
  }
  Written(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

std::string_view PreferenceStore::ViewString(std::string_view key) const {
  const auto it = values_.find(key);
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? std::string_view(*value) : std::string_view();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    MarkDirty(key, nullptr);
    values_.emplace(std::string(key), std::string(value));
  } else if (std::string* old = std::get_if<std::string>(&it->second)) {
    if (*old == value) return;
    MarkDirty(key, &it->second);
    old->assign(value);
  } else {
    MarkDirty(key, &it->second);
    it->second.emplace<std::string>(value);
  }
  Written(key);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  MarkDirty(key, &it->second);
  values_.erase(it);
  Written(key);
}

void PreferenceStore::DeleteAll() {
  if (scratch_) {  // the record keeps its values; only what reads see goes
    std::erase_if(values_, [this](const auto& entry) { return !Kept(entry.first); });
    return;
  }
  for (const auto& [key, value] : values_) MarkDirty(key, &value);
  values_.clear();
  wipePending_ = true;
}

void PreferenceStore::MarkDirty(std::string_view key, const Value* before) {
  if (scratch_ && !Kept(key)) return;  // never saved: EndScratch puts the old value back
  if (dirty_.find(key) != dirty_.end()) return;  // its base is the value before the first change
  dirty_.emplace(std::string(key), before ? std::optional<Value>(*before) : std::nullopt);
}

int PreferenceStore::WriteQueued(std::string& error) {
  Statements& s = *statements_;
  int statement = 0, injected = 0;
  auto step = [&](sqlite3_stmt* stmt) {
    if (statement++ != faultStatement_) return Step(stmt);
    injected = faultCode_;
    faultStatement_ = -1;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return false;
  };
  bool ok = step(s.begin);
  if (ok && wipePending_) ok = step(s.eraseAll);
  for (auto dirty = dirty_.begin(); ok && dirty != dirty_.end(); ++dirty) {
    const std::string* key = &dirty->first;
    // In scratch, the values to save are the record's own, not the ones the watched run wrote.
    const ValueMap& values = scratch_ ? held_ : values_;
    const auto it = values.find(*key);
    sqlite3_stmt* stmt = it == values.end() ? s.erase : s.upsert;
    // SQLITE_STATIC: the key and text outlive the statement's run, so SQLite need not copy them.
    sqlite3_bind_text(stmt, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    if (it != values.end()) {
      if (const int* number = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(stmt, 2, *number);
      } else {
        const std::string& text = std::get<std::string>(it->second);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    ok = step(stmt);
  }
  if (ok) ok = step(s.commit);
  if (ok) return SQLITE_OK;
  const int code = injected ? injected : sqlite3_extended_errcode(db_);
  error = injected ? sqlite3_errstr(injected) : sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) Step(s.rollback);  // still inside the transaction
  return code == SQLITE_OK ? SQLITE_ERROR : code;
}

bool PreferenceStore::Flush() {
  if (!db_) {
    if (wanted_.empty()) {  // in memory by choice: nothing to save to
      dirty_.clear();
      wipePending_ = false;
      return true;
    }
    if (--flushesUntilRetry_ > 0) return false;
    flushesUntilRetry_ = kRetryFlushes;
    RetryOpen();
    if (!db_) return false;
  }
  if (!wipePending_ && dirty_.empty()) {
    if (!appliedUnsaved_.empty()) RemoveAppliedUnsaved();
    return true;
  }
  std::string error;
  int code = WriteQueued(error);
  if ((code & 0xff) == SQLITE_FULL && EmptyJournal(db_)) {
    // The disk is full: the record's own journal is what it can give back. Emptied, it leaves
    // room for this commit on a disk that has none to spare.
    code = WriteQueued(error);
  }
  if (code != SQLITE_OK) {
    // Kept queued: a later Flush retries with these writes and any newer ones.
    SetProblem("Cannot save the record to " + file_.string() + " (" + error +
               "); this session's progress is kept in memory and saved once it can be",
               error);
    return false;
  }
  SetProblem("", "");
  StorageSync::Changed();
  dirty_.clear();
  wipePending_ = false;
  if (!appliedUnsaved_.empty()) RemoveAppliedUnsaved();
  return true;
}

void PreferenceStore::SetProblem(std::string problem, std::string cause) {
  cause_ = std::move(cause);
  if (problem == problem_) return;
  if (problem.empty())
    Log::Line("Saving the record to " + wanted_.string() + " works again");
  else
    Log::Line(problem);
  problem_ = std::move(problem);
}

const std::string& PreferenceStore::Problem() const { return problem_; }
const std::string& PreferenceStore::ProblemCause() const { return cause_; }
bool PreferenceStore::IsReadOnly() const { return readOnly_; }

void PreferenceStore::BeginScratch(std::vector<std::string> keptPrefixes) {
  if (scratch_) return;
  held_ = values_;
  keptPrefixes_ = std::move(keptPrefixes);
  scratch_ = true;
}

void PreferenceStore::EndScratch() {
  if (!scratch_) return;
  values_ = std::move(held_);
  held_.clear();
  keptPrefixes_.clear();
  scratch_ = false;
}

bool PreferenceStore::Kept(std::string_view key) const {
  for (const std::string& prefix : keptPrefixes_)
    if (key.starts_with(prefix)) return true;
  return false;
}

void PreferenceStore::Written(std::string_view key) {
  if (!scratch_ || !Kept(key)) return;
  const auto it = values_.find(key);
  if (it == values_.end()) {
    if (const auto held = held_.find(key); held != held_.end()) held_.erase(held);
  } else {
    held_.insert_or_assign(std::string(key), it->second);
  }
}

void PreferenceStore::CloseWithoutSaving() {
  dirty_.clear();
  wipePending_ = false;
  wanted_.clear();
  Close();
}

void PreferenceStore::SetLockWait(int milliseconds) {
  lockWaitMs_ = std::max(0, milliseconds);
  if (db_) sqlite3_busy_timeout(db_, lockWaitMs_);
}

void PreferenceStore::InjectFlushFault(int statement, int code) {
  faultStatement_ = statement;
  faultCode_ = code;
}

void PreferenceStore::InjectOpenFault(int openCode, bool evenReading) {
  openFaultCode_ = openCode;
  openFaultReads_ = openCode != 0 && evenReading;
}

std::vector<PreferenceStore::Entry> PreferenceStore::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value))
      entries.push_back({key, true, *number, {}});
    else
      entries.push_back({key, false, 0, std::get<std::string>(value)});
  }
  return entries;
}

const fs::path& PreferenceStore::File() const { return file_; }

}  // namespace platform
