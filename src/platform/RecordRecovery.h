#pragma once
// The record's recovery policy: how a file that SQLite found damaged is told from a healthy one
// that cannot be used right now, and what becomes of a damaged one. The store's side of it
// (opening, reading without writing, retrying, starting fresh) is in RecordRecovery.cpp too.
// Only platform/ uses these.
#include <filesystem>
#include <string>
#include <system_error>

struct sqlite3;

namespace platform::record {

// True when SQLite's result code says it has read the file and found it is no record, or a
// broken one; false for failures that say nothing about the contents (space, permission, a
// lock, I/O, memory).
bool IsDamage(int code);

// Reads every page, so a truncated or damaged file is found now rather than mid-game. On damage
// that SQLite reports as a result rather than an error, `error` gets its first line and
// `damaged` is set.
bool QuickCheck(sqlite3* db, std::string& error, bool& damaged);

// A file name as an SQLite URI ("file:/..."), for opening with URI parameters.
std::string UriPath(const std::filesystem::path& file);

// Moves `file` aside to file.corrupt-STAMP (its journal goes with it) and returns the new name;
// on failure returns an empty path with `ec` set, and the file stays where it was.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec);

}  // namespace platform::record
