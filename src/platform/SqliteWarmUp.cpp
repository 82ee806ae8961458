#include "platform/SqliteWarmUp.h"

#include <sqlite3.h>

namespace platform {

namespace {

// Prepares and runs every statement of `sql` to its end.
bool RunAll(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A statement prepared, and stepped only when `step` is set.
bool PrepareOne(sqlite3* db, const char* sql, bool step) {
  sqlite3_stmt* stmt = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
  if (ok && step) ok = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  return ok;
}

}  // namespace

bool WarmUpSqlite(int piece) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (ok) {
    switch (piece) {
      case 1: ok = PrepareOne(db, "SELECT 1 WHERE 1 = ?1", false); break;
      case 2: ok = PrepareOne(db, "SELECT 1", true); break;
      case 3:
        // Statements of the kinds the record runs: its table, a write in a transaction, a read.
        ok = RunAll(db,
                    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                    "BEGIN IMMEDIATE;"
                    "INSERT INTO prefs (key, value) VALUES ('k', 1) "
                    "ON CONFLICT (key) DO UPDATE SET value = excluded.value;"
                    "DELETE FROM prefs WHERE key = 'j';"
                    "COMMIT;"
                    "SELECT key, value FROM prefs;");
        break;
      case 4:
        ok = RunAll(db, "PRAGMA quick_check; PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=65536;");
        break;
      default: break;
    }
  }
  sqlite3_close(db);
  return ok;
}

}  // namespace platform
