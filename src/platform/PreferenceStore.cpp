#include "platform/PreferenceStore.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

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

bool Configure(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  // Long enough to ride out another process's checkpoint, short enough not to freeze a frame.
  sqlite3_busy_timeout(db, 200);
  // WAL: a commit is one append, and a crash mid-write leaves the last commit intact. NORMAL
  // sync may lose the last commits on power loss, never consistency; a killed game loses nothing.
  // These are also the first statements to read the header: a file that is no database fails here.
  return RunOnce(db, "PRAGMA journal_mode=WAL") && RunOnce(db, "PRAGMA synchronous=NORMAL");
}

// Reads every page, so a truncated or damaged file is found now rather than mid-game. On
// damage that SQLite reports as a result rather than an error, `error` gets its first line.
bool QuickCheck(sqlite3* db, std::string& error) {
  sqlite3_stmt* check = Prepare(db, "PRAGMA quick_check");
  if (!check) return false;
  bool healthy = false;
  if (sqlite3_step(check) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    const std::string_view result = text ? text : "";
    healthy = result == "ok";
    if (!healthy) error = "damaged: " + std::string(result.substr(0, result.find('\n')));
  }
  sqlite3_finalize(check);
  return healthy;
}

bool IsLockError(int code) {
  code &= 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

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
                                                          std::string& error) {
  std::error_code ec;
  if (const auto status = fs::status(file, ec);
      fs::exists(status) && !fs::is_regular_file(status)) {
    error = "it is not a regular file";
    return OpenResult::Unreadable;
  }

  sqlite3* db = nullptr;
  auto statements = std::make_unique<Statements>();
  int ignored = 0;
  const bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr) == SQLITE_OK &&
                  Configure(db) && QuickCheck(db, error) && RunOnce(db, kCreateTable) &&
                  LoadValues(db, ignored) && statements->PrepareAll(db);
  if (!ok) {
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    if (error.empty()) error = db ? sqlite3_errmsg(db) : "out of memory";
    statements.reset();  // statements must be finalized before their connection closes
    // Closing would otherwise checkpoint the journal into the damaged file and delete it,
    // changing the very files we are about to keep aside for inspection.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    values_.clear();
    return IsLockError(code) ? OpenResult::Locked : OpenResult::Unreadable;
  }
  db_ = db;
  statements_ = std::move(statements);
  if (ignored > 0)
    Log::Line("The record file " + file.string() + " has " + std::to_string(ignored) +
              " entries that are neither a 32-bit integer nor a text; they are ignored");
  return OpenResult::Ok;
}

bool PreferenceStore::LoadValues(sqlite3* db, int& ignored) {
  sqlite3_stmt* select = Prepare(db, "SELECT key, value FROM prefs");
  if (!select) return false;
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    const int type = sqlite3_column_type(select, 1);
    const sqlite3_int64 number = sqlite3_column_int64(select, 1);
    if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
      values_.insert_or_assign(std::move(key), Value(static_cast<int>(number)));
    } else if (type == SQLITE_TEXT) {
      values_.insert_or_assign(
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

bool PreferenceStore::Open(const fs::path& file) {
  Close();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  const std::string name = file.string();
  std::string error;
  switch (OpenDatabase(file, error)) {
    case OpenResult::Ok:
      file_ = file;
      return true;
    case OpenResult::Locked:
      // A healthy record in use by another copy of the game: never move that aside.
      Log::Line("The record file " + name + " is in use by another program (" + error +
                "); this session's progress is kept in memory only and will not be saved");
      return false;
    case OpenResult::Unreadable:
      break;
  }

  if (!fs::exists(fs::symlink_status(file, ec))) {
    Log::Line("Cannot create the record file " + name + " (" + error +
              "); this session's progress is kept in memory only and will not be saved");
    return false;
  }
  const fs::path aside = AsideName(file);
  fs::rename(file, aside, ec);
  if (ec) {
    Log::Line("The record file " + name + " cannot be read (" + error +
              ") and cannot be moved aside (" + ec.message() +
              "); it is left as it is and this session's progress will not be saved");
    return false;
  }
  MoveCompanions(file, aside);

  std::string freshError;
  if (OpenDatabase(file, freshError) != OpenResult::Ok) {
    Log::Line("The record file " + name + " could not be read (" + error + "); it was moved to " +
              aside.string() + ", but a fresh record cannot be created (" + freshError +
              "); this session's progress will not be saved");
    return false;
  }
  file_ = file;
  Log::Line("The record file " + name + " could not be read (" + error + "); it was moved to " +
            aside.string() + " and a fresh record was started");
  return true;
}

void PreferenceStore::OpenInMemory() { Close(); }

void PreferenceStore::CloseDatabase() {
  statements_.reset();
  // Closing the last connection also checkpoints the WAL into the main file and removes it.
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void PreferenceStore::Close() {
  Flush();
  CloseDatabase();
  values_.clear();
  dirty_.clear();
  wipePending_ = false;
  flushFailing_ = false;
  file_.clear();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    // Menus often store the same value every frame; an unchanged value costs no disk write.
    if (const int* old = std::get_if<int>(&it->second); old && *old == value) return;
    it->second = value;
  }
  MarkDirty(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else if (std::string* old = std::get_if<std::string>(&it->second)) {
    if (*old == value) return;
    old->assign(value);
  } else {
    it->second.emplace<std::string>(value);
  }
  MarkDirty(key);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  wipePending_ = true;
}

void PreferenceStore::MarkDirty(std::string_view key) {
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool PreferenceStore::WriteQueued(std::string& error) {
  Statements& s = *statements_;
  bool ok = Step(s.begin);
  if (ok && wipePending_) ok = Step(s.eraseAll);
  for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
    const auto it = values_.find(*key);
    sqlite3_stmt* stmt = it == values_.end() ? s.erase : s.upsert;
    // SQLITE_STATIC: the key and text outlive the statement's run, so SQLite need not copy them.
    sqlite3_bind_text(stmt, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    if (it != values_.end()) {
      if (const int* number = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(stmt, 2, *number);
      } else {
        const std::string& text = std::get<std::string>(it->second);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    ok = Step(stmt);
  }
  if (ok) ok = Step(s.commit);
  if (!ok) {
    error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Step(s.rollback);  // still inside the transaction
  }
  return ok;
}

void PreferenceStore::Flush() {
  if (!wipePending_ && dirty_.empty()) return;
  if (db_) {
    std::string error;
    if (!WriteQueued(error)) {
      // Kept queued: the next frame's Flush retries with these writes and any newer ones.
      if (!flushFailing_)
        Log::Line("Cannot save the record to " + file_.string() + " (" + error +
                  "); retrying every frame");
      flushFailing_ = true;
      return;
    }
    if (flushFailing_) Log::Line("Saving the record to " + file_.string() + " works again");
    flushFailing_ = false;
  }
  dirty_.clear();
  wipePending_ = false;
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
