#include "platform/LocalLeaderboard.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ctime>
#include <random>
#include <system_error>
#include <utility>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordRecovery.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// The report column came later: a file without it gets it (ALTER TABLE) before the indexes.
// scores_by_rank serves the best scores and the rank count; scores_by_player a player's best;
// scores_by_report makes a report that reached the file once never reach it again.
constexpr const char* kTable =
    "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, leaderboard TEXT NOT NULL,"
    " player TEXT NOT NULL, score INTEGER NOT NULL, reported_utc INTEGER NOT NULL, report TEXT)";
constexpr const char* kIndexes =
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (leaderboard, score DESC, reported_utc);"
    "CREATE INDEX IF NOT EXISTS scores_by_player ON scores (leaderboard, player, score DESC, reported_utc);"
    "CREATE UNIQUE INDEX IF NOT EXISTS scores_by_report ON scores (report) WHERE report IS NOT NULL";
constexpr const char* kTopScores =
    "SELECT player, score, reported_utc FROM scores WHERE leaderboard = ?1 AND score > 0"
    " ORDER BY score DESC, reported_utc, id LIMIT ?2";

// A prepared statement that finalizes itself.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  int code;
  Statement(sqlite3* db, const char* sql) : code(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  void Text(int at, std::string_view text) {
    sqlite3_bind_text(stmt, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  std::string ColumnText(int at) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, at));
    return text ? text : "";
  }
};

// A file whose header promises more pages than it holds was cut short (a full disk, a copy
// broken off): found from the header alone, where reading every page to find it would cost a
// large leaderboard a long frame. A journal beside it may hold those pages still, so then
// SQLite is left to judge.
bool LooksTruncated(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  fs::path wal = file;
  wal += "-wal";
  if (ec || size == 0 || fs::file_size(wal, ec) > 0) return false;
  if (size < 100) return true;
  unsigned char header[100] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  auto be32 = [&](int at) {
    return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) | header[at + 3];
  };
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;  // SQLite says what it is
  const uint32_t pageSize = header[16] == 0 && header[17] == 1 ? 65536u : (uint32_t{header[16]} << 8) | header[17];
  // The page count is only kept when the two counters agree (older writers did not keep it).
  if (be32(24) != be32(92)) return false;
  return static_cast<uint64_t>(be32(28)) * pageSize > size;
}

// The best `limit` scores (all of them below 0) handed to `row`; SQLite's result code.
int ForEachTopScore(sqlite3* db, std::string_view leaderboardId, int64_t limit,
                    const std::function<void(LocalLeaderboard::Score&&)>& row) {
  Statement q(db, kTopScores);
  if (q.code != SQLITE_OK) return q.code;
  q.Text(1, leaderboardId);
  sqlite3_bind_int64(q.stmt, 2, limit);
  int rc;
  while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW)
    row({q.ColumnText(0), sqlite3_column_int64(q.stmt, 1), sqlite3_column_int64(q.stmt, 2)});
  return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
}

std::unique_ptr<GameServices>& Service() {
  static std::unique_ptr<GameServices> service = std::make_unique<LocalLeaderboard>();
  return service;
}

// 64 random bits as hex: a report's id, unique across runs and copies of the game.
std::string NewReportId() {
  static std::mt19937_64 random{(static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}() ^
                                static_cast<uint64_t>(std::time(nullptr))};
  static constexpr char kHex[] = "0123456789abcdef";
  uint64_t bits = random();
  std::string id(16, '0');
  for (char& c : id) {
    c = kHex[bits & 0xf];
    bits >>= 4;
  }
  return id;
}

// The waiting reports' list in the record: one line per report, its fields separated by tabs,
// with backslash, tab and line break inside a text written \\, \t and \n.
void AppendField(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
}

std::optional<std::string> ReadField(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    if (field[i] == '\\') out += '\\';
    else if (field[i] == 't') out += '\t';
    else if (field[i] == 'n') out += '\n';
    else return std::nullopt;
  }
  return out;
}

std::optional<int64_t> ReadNumber(std::string_view field) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (ec != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace

GameServices& GameServices::Instance() { return *Service(); }
void GameServices::Use(std::unique_ptr<GameServices> service) { Service() = std::move(service); }

// Counts, a slice per Poll, the reports better than a player's best.
struct LocalLeaderboard::RankCount {
  sqlite3_stmt* stmt = nullptr;
  Standing standing;
  int64_t above = 0;
  std::function<void(std::optional<Standing>)> done;
  ~RankCount() { sqlite3_finalize(stmt); }
};

LocalLeaderboard::LocalLeaderboard(fs::path file, PreferenceStore* record)
    : file_(std::move(file)), record_(record) {}

LocalLeaderboard::~LocalLeaderboard() { Close(); }

PreferenceStore& LocalLeaderboard::Record() { return record_ ? *record_ : PreferenceStore::Instance(); }

std::string LocalLeaderboard::SystemUserName() {
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "Player";
}

std::string LocalLeaderboard::LocalTimeText(int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

void LocalLeaderboard::Activate() { activated_ = true; }

void LocalLeaderboard::Authenticate(std::function<void(bool)> done) {
  Activate();
  // The local player needs no password: the sign-in completes at the end of this frame.
  due_.push_back([this, done = std::move(done)] {
    OpenIfNeeded();  // now, on the home screen, so a report later only appends its row
    authenticated_ = true;
    userName_ = SystemUserName();
    if (done) done(true);
  });
}

void LocalLeaderboard::ReportScore(int64_t score, std::string_view leaderboardId, std::function<void(bool)> done) {
  if (!authenticated_ || score < 1) {
    if (done) due_.push_back([done = std::move(done)] { done(false); });
    return;
  }
  // The list in the record is taken back before it is first written, so no report left in it by
  // the last run is lost under the new list.
  if (!tookBack_) TakeBackFromRecord();
  pending_.push_back({NewReportId(), std::string(leaderboardId), userName_, score,
                      static_cast<int64_t>(std::time(nullptr)), std::move(done)});
  KeepInRecord();  // saved with the frame that made it, so the report outlives a crash
}

void LocalLeaderboard::ShowLeaderboardUI() {
  if (showScreen)
    showScreen();
  else
    Log::Line("the leaderboard has no screen to show it on");
}

void LocalLeaderboard::Poll() {
  if (authenticated_ && !tookBack_) TakeBackFromRecord();  // the reports the last run left
  // A rank being counted holds a read open on the file: writes wait the few frames it takes.
  if (!pending_.empty() && !rank_ && (db_ || --pollsUntilRetry_ <= 0) && OpenIfNeeded()) {
    std::string error;
    int code = SQLITE_OK;
    Outcome outcome = WritePending(error, code);
    if (outcome == Outcome::Damaged) {
      MoveAsideAndStartFresh(error);
      outcome = db_ ? WritePending(error, code) : Outcome::Wait;
    }
    if (outcome == Outcome::Done) {
      for (Pending& p : pending_)
        if (p.done) due_.push_back([done = std::move(p.done)] { done(true); });
      pending_.clear();
      KeepInRecord();
      SetProblem("");
    } else if (db_) {
      SetProblem("cannot record scores in the leaderboard " + file_.string() + " now (" + error +
                 "); they wait and are written once it can be");
    }
  }
  StepRank();
  // A callback may ask for more (a report from a sign-in callback): that waits for the next Poll.
  std::vector<std::function<void()>> now;
  now.swap(due_);
  for (auto& callback : now) callback();
}

bool LocalLeaderboard::TryOpen(std::string& error, int& code) {
  std::error_code ec;
  if (const auto status = fs::status(file_, ec); fs::exists(status) && !fs::is_regular_file(status)) {
    error = "it is not a regular file";
    code = SQLITE_NOTADB;  // nothing SQLite could open stands where the file belongs
    return false;
  }
  if (LooksTruncated(file_)) {
    error = "it is shorter than its header says";
    code = SQLITE_CORRUPT;
    return false;
  }
  code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (db_) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 0);  // the game thread never waits for another program's lock
  }
  auto run = [&](const char* sql) { return code == SQLITE_OK && (code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)) == SQLITE_OK; };
  if (code == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) code = SQLITE_READONLY;
  if (code == SQLITE_OK) {
    // A database with tables but none of ours is some other program's file put in its place.
    Statement tables(db_, "SELECT count(*), count(CASE WHEN name = 'scores' THEN 1 END) FROM sqlite_master WHERE type = 'table'");
    code = tables.code == SQLITE_OK ? sqlite3_step(tables.stmt) : tables.code;
    if (code == SQLITE_ROW) {
      code = SQLITE_OK;
      if (sqlite3_column_int(tables.stmt, 0) > 0 && sqlite3_column_int(tables.stmt, 1) == 0) {
        sqlite3_finalize(tables.stmt);
        tables.stmt = nullptr;
        Close();
        error = "it holds no leaderboard";
        code = SQLITE_NOTADB;
        return false;
      }
    }
  }
  run("PRAGMA journal_mode=WAL");
  run("PRAGMA synchronous=NORMAL");
  run(kTable);
  if (code == SQLITE_OK) {
    Statement hasReport(db_, "SELECT report FROM scores LIMIT 0");
    if (hasReport.code != SQLITE_OK) run("ALTER TABLE scores ADD COLUMN report TEXT");
  }
  run(kIndexes);
  if (code == SQLITE_OK)
    code = sqlite3_prepare_v2(db_,
                              "INSERT OR IGNORE INTO scores (leaderboard, player, score, reported_utc, report)"
                              " VALUES (?, ?, ?, ?, ?)",
                              -1, &insert_, nullptr);
  if (code == SQLITE_OK) return true;
  error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  if (db_) code = sqlite3_extended_errcode(db_) != SQLITE_OK ? sqlite3_extended_errcode(db_) : code;
  if (code == SQLITE_READONLY) error = "it can only be read";
  // Closing would otherwise checkpoint a journal into a file that may be moved aside as it is.
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Close();
  return false;
}

bool LocalLeaderboard::OpenIfNeeded() {
  if (db_) return true;
  if (file_.empty()) file_ = Device::DataFolder() / "leaderboard.sqlite";
  std::string error;
  int code = SQLITE_OK;
  if (TryOpen(error, code)) return true;
  if (record::IsDamage(code)) {
    MoveAsideAndStartFresh(error);
    if (db_) return true;
  } else {
    SetProblem("cannot open the leaderboard " + file_.string() + " (" + error +
               "); scores wait and are written once it can be");
  }
  pollsUntilRetry_ = kRetryPolls;
  return false;
}

void LocalLeaderboard::MoveAsideAndStartFresh(const std::string& error) {
  rank_.reset();
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Close();
  std::error_code ec;
  const fs::path aside = record::MoveAside(file_, ec);
  if (ec) {
    SetProblem("the leaderboard " + file_.string() + " is damaged (" + error + ") and cannot be moved aside (" +
               ec.message() + "); scores wait and are written once it can be");
    pollsUntilRetry_ = kRetryPolls;
    return;
  }
  std::string freshError;
  int code = SQLITE_OK;
  if (!TryOpen(freshError, code)) {
    SetProblem("the leaderboard " + file_.string() + " was damaged (" + error + "); it was moved to " +
               aside.string() + ", but a fresh one cannot be created (" + freshError +
               "); scores wait and are written once it can be");
    pollsUntilRetry_ = kRetryPolls;
    return;
  }
  Log::Line("The leaderboard " + file_.string() + " could not be used (" + error + "); it was moved to " +
            aside.string() + " and a fresh one was started");
  problem_.clear();
}

void LocalLeaderboard::Close() {
  rank_.reset();
  sqlite3_finalize(insert_);
  insert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

LocalLeaderboard::Outcome LocalLeaderboard::WritePending(std::string& error, int& code) {
  code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (const Pending& p : pending_) {
    if (code != SQLITE_OK) break;
    sqlite3_bind_text(insert_, 1, p.leaderboardId.data(), static_cast<int>(p.leaderboardId.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert_, 2, p.player.data(), static_cast<int>(p.player.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert_, 3, p.score);
    sqlite3_bind_int64(insert_, 4, p.reportedUtc);
    sqlite3_bind_text(insert_, 5, p.id.data(), static_cast<int>(p.id.size()), SQLITE_STATIC);
    code = sqlite3_step(insert_) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
  }
  if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return Outcome::Done;
  error = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return record::IsDamage(code) ? Outcome::Damaged : Outcome::Wait;
}

void LocalLeaderboard::TakeBackFromRecord() {
  tookBack_ = true;
  const std::string_view list = Record().ViewString(kPendingKey);
  int unreadable = 0;
  std::vector<Pending> taken;
  for (std::string_view rest = list; !rest.empty();) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    std::vector<std::string_view> fields;
    for (std::string_view f = line;;) {
      const size_t tab = f.find('\t');
      fields.push_back(f.substr(0, tab));
      if (tab == std::string_view::npos) break;
      f.remove_prefix(tab + 1);
    }
    Pending p;
    std::optional<std::string> id, board, player;
    std::optional<int64_t> score, utc;
    if (fields.size() == 5 && (id = ReadField(fields[0])) && !id->empty() && (board = ReadField(fields[1])) &&
        (player = ReadField(fields[2])) && (score = ReadNumber(fields[3])) && *score >= 1 &&
        (utc = ReadNumber(fields[4]))) {
      taken.push_back({std::move(*id), std::move(*board), std::move(*player), *score, *utc, nullptr});
    } else if (!line.empty()) {
      ++unreadable;
    }
  }
  if (unreadable > 0)
    Log::Line("The record's list of scores waiting for the leaderboard has " + std::to_string(unreadable) +
              " unreadable lines; they are dropped");
  if (taken.empty() && unreadable == 0) return;
  // Ahead of any report made since: they are older.
  taken.insert(taken.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_ = std::move(taken);
  KeepInRecord();
}

void LocalLeaderboard::KeepInRecord() {
  if (pending_.empty()) {
    Record().DeleteKey(kPendingKey);
    return;
  }
  std::string list;
  for (const Pending& p : pending_) {
    AppendField(list, p.id);
    list += '\t';
    AppendField(list, p.leaderboardId);
    list += '\t';
    AppendField(list, p.player);
    list += '\t' + std::to_string(p.score) + '\t' + std::to_string(p.reportedUtc) + '\n';
  }
  Record().SetString(kPendingKey, list);
}

void LocalLeaderboard::SetProblem(std::string problem) {
  if (problem == problem_) return;
  if (problem.empty())
    Log::Line("Recording scores in the leaderboard " + file_.string() + " works again");
  else
    Log::Line(problem);
  problem_ = std::move(problem);
}

std::vector<LocalLeaderboard::Score> LocalLeaderboard::TopScores(std::string_view leaderboardId, int limit) {
  std::vector<Score> scores;
  if (!OpenIfNeeded()) return scores;
  const int code = ForEachTopScore(db_, leaderboardId, limit, [&](Score&& s) { scores.push_back(std::move(s)); });
  if (code != SQLITE_OK) {
    scores.clear();
    if (record::IsDamage(code)) MoveAsideAndStartFresh(sqlite3_errstr(code));
  }
  return scores;
}

void LocalLeaderboard::RequestStanding(std::string_view leaderboardId, std::string_view player,
                                       std::function<void(std::optional<Standing>)> done) {
  rank_.reset();
  auto count = std::make_unique<RankCount>();
  count->done = std::move(done);
  auto answer = [this, &count](std::optional<Standing> standing) {
    due_.push_back([done = std::move(count->done), standing] {
      if (done) done(standing);
    });
  };
  if (!OpenIfNeeded()) return answer(std::nullopt);
  Statement best(db_,
                 "SELECT score, reported_utc FROM scores WHERE leaderboard = ? AND player = ? AND score > 0"
                 " ORDER BY score DESC, reported_utc LIMIT 1");
  best.Text(1, leaderboardId);
  best.Text(2, player);
  if (sqlite3_step(best.stmt) != SQLITE_ROW) return answer(std::nullopt);
  count->standing = {{std::string(player), sqlite3_column_int64(best.stmt, 0), sqlite3_column_int64(best.stmt, 1)}, 0};
  sqlite3_prepare_v2(db_, "SELECT 1 FROM scores WHERE leaderboard = ? AND score > ?", -1, &count->stmt, nullptr);
  sqlite3_bind_text(count->stmt, 1, leaderboardId.data(), static_cast<int>(leaderboardId.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(count->stmt, 2, count->standing.best.score);
  rank_ = std::move(count);
}

void LocalLeaderboard::StepRank() {
  if (!rank_) return;
  // Each row is a step of its own (an aggregate cannot stop and go on later), so the slice is
  // held to a time as well as a count: a slow machine counts fewer rows a frame, not longer.
  const auto deadline = std::chrono::steady_clock::now() + kRankSliceTime;
  int rc = SQLITE_ROW;
  for (int n = 1; n <= kRankRowsPerPoll && (rc = sqlite3_step(rank_->stmt)) == SQLITE_ROW; ++n) {
    ++rank_->above;
    if (n % 256 == 0 && std::chrono::steady_clock::now() >= deadline) break;
  }
  if (rc == SQLITE_ROW) return;  // more next frame
  std::optional<Standing> standing;
  if (rc == SQLITE_DONE) {
    standing = rank_->standing;
    standing->rank = 1 + rank_->above;
  }
  due_.push_back([done = std::move(rank_->done), standing] {
    if (done) done(standing);
  });
  rank_.reset();
}

std::optional<LocalLeaderboard::Standing> LocalLeaderboard::StandingOf(std::string_view leaderboardId,
                                                                       std::string_view player) {
  std::optional<Standing> result;
  RequestStanding(leaderboardId, player, [&](std::optional<Standing> s) { result = s; });
  while (rank_) StepRank();
  // The answer waits among the due callbacks, last: deliver just that one.
  std::function<void()> mine = std::move(due_.back());
  due_.pop_back();
  mine();
  return result;
}

bool LocalLeaderboard::ReadScores(const fs::path& file, std::string_view leaderboardId, int64_t limit,
                                  int lockWaitMs, const std::function<void(const Score&)>& row, std::string& error) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  if (!fs::exists(status)) return true;  // never written: no scores
  if (!fs::is_regular_file(status)) {
    error = "it is not a regular file";
    return false;
  }
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, lockWaitMs);
  }
  if (code == SQLITE_OK)
    code = ForEachTopScore(db, leaderboardId, limit, [&](Score&& s) { row(s); });
  if (code != SQLITE_OK) {
    const std::string cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (record::IsDamage(code))
      error = "it is damaged (" + cause + ")";
    else if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
      error = "another program holds it locked (" + cause + ")";
    else
      error = cause;
  }
  sqlite3_close(db);
  return code == SQLITE_OK;
}

}  // namespace platform
