#pragma once
// SQLite run piece by piece on a throwaway database in memory, before the record is opened.
//
// In the browser every function of the game is compiled to machine code at its first call, on
// the page's only thread, and SQLite's parser and virtual machine are the largest share of the
// code the start-up calls: opening the record compiled about half a megabyte of it in one
// browser task, which held the page up for a twentieth of a second (four times that on a slow
// phone). Run in tasks of their own before the record's, the pieces below compile that code a
// share at a time; each piece also runs what the pieces before it compiled, which is quick.
// Nothing is written anywhere. On the desktop there is nothing to gain and it is not called.
namespace platform {

inline constexpr int kSqliteWarmUpPieces = 5;

// Piece 0 opens a database, 1 parses a query, 2 runs one, 3 creates a table and writes and
// reads it as the record does, 4 runs the record's pragmas. Returns false when SQLite refused
// (then the record's own open reports what is wrong).
bool WarmUpSqlite(int piece);

}  // namespace platform
