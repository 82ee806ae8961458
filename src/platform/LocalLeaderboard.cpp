#include "platform/LocalLeaderboard.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/Device.h"
#include "platform/Log.h"

namespace platform {

namespace {

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, leaderboard TEXT NOT NULL,"
    " player TEXT NOT NULL, score INTEGER NOT NULL, reported_utc INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (leaderboard, score DESC, reported_utc)";

// A prepared statement that finalizes itself.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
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

std::unique_ptr<GameServices>& Service() {
  static std::unique_ptr<GameServices> service = std::make_unique<LocalLeaderboard>();
  return service;
}

}  // namespace

GameServices& GameServices::Instance() { return *Service(); }
void GameServices::Use(std::unique_ptr<GameServices> service) { Service() = std::move(service); }

LocalLeaderboard::LocalLeaderboard(std::filesystem::path file) : file_(std::move(file)) {}

LocalLeaderboard::~LocalLeaderboard() { Close(); }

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
  pending_.push_back({std::string(leaderboardId), score, std::move(done)});
}

void LocalLeaderboard::ShowLeaderboardUI() {
  if (showScreen)
    showScreen();
  else
    Log::Line("the leaderboard has no screen to show it on");
}

void LocalLeaderboard::Poll() {
  if (!pending_.empty()) {
    const bool ok = authenticated_ && WritePending();
    for (Pending& p : pending_)
      if (p.done) due_.push_back([done = std::move(p.done), ok] { done(ok); });
    pending_.clear();
  }
  // A callback may ask for more (a report from a sign-in callback): that waits for the next Poll.
  std::vector<std::function<void()>> now;
  now.swap(due_);
  for (auto& callback : now) callback();
}

bool LocalLeaderboard::OpenIfNeeded() {
  if (db_) return true;
  if (openFailed_) return false;
  if (file_.empty()) file_ = Device::DataFolder() / "leaderboard.sqlite";
  char* error = nullptr;
  if (sqlite3_open(file_.c_str(), &db_) != SQLITE_OK || sqlite3_busy_timeout(db_, 200) != SQLITE_OK ||
      sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "INSERT INTO scores (leaderboard, player, score, reported_utc) VALUES (?, ?, ?, ?)", -1,
                         &insert_, nullptr) != SQLITE_OK) {
    Log::Line("cannot open the leaderboard " + file_.string() + ": " + (error ? error : sqlite3_errmsg(db_)) +
              "; scores are not recorded");
    sqlite3_free(error);
    Close();
    openFailed_ = true;
    return false;
  }
  return true;
}

void LocalLeaderboard::Close() {
  sqlite3_finalize(insert_);
  insert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

bool LocalLeaderboard::WritePending() {
  if (!OpenIfNeeded()) return false;
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  bool ok = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (const Pending& p : pending_) {
    if (!ok) break;
    sqlite3_bind_text(insert_, 1, p.leaderboardId.data(), static_cast<int>(p.leaderboardId.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert_, 2, userName_.data(), static_cast<int>(userName_.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert_, 3, p.score);
    sqlite3_bind_int64(insert_, 4, now);
    ok = sqlite3_step(insert_) == SQLITE_DONE;
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
  }
  ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    Log::Line("cannot record a score in the leaderboard " + file_.string() + ": " + sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return ok;
}

std::vector<LocalLeaderboard::Score> LocalLeaderboard::TopScores(std::string_view leaderboardId, int limit) {
  std::vector<Score> scores;
  if (!OpenIfNeeded()) return scores;
  Statement q(db_,
              "SELECT player, score, reported_utc FROM scores WHERE leaderboard = ?"
              " ORDER BY score DESC, reported_utc, id LIMIT ?");
  q.Text(1, leaderboardId);
  sqlite3_bind_int(q.stmt, 2, limit);
  while (sqlite3_step(q.stmt) == SQLITE_ROW)
    scores.push_back({q.ColumnText(0), sqlite3_column_int64(q.stmt, 1), sqlite3_column_int64(q.stmt, 2)});
  return scores;
}

std::optional<LocalLeaderboard::Standing> LocalLeaderboard::StandingOf(std::string_view leaderboardId,
                                                                       std::string_view player) {
  if (!OpenIfNeeded()) return std::nullopt;
  Statement best(db_,
                 "SELECT score, reported_utc FROM scores WHERE leaderboard = ? AND player = ?"
                 " ORDER BY score DESC, reported_utc, id LIMIT 1");
  best.Text(1, leaderboardId);
  best.Text(2, player);
  if (sqlite3_step(best.stmt) != SQLITE_ROW) return std::nullopt;
  Standing standing{{std::string(player), sqlite3_column_int64(best.stmt, 0), sqlite3_column_int64(best.stmt, 1)}, 0};
  Statement above(db_, "SELECT COUNT(*) FROM scores WHERE leaderboard = ? AND score > ?");
  above.Text(1, leaderboardId);
  sqlite3_bind_int64(above.stmt, 2, standing.best.score);
  if (sqlite3_step(above.stmt) == SQLITE_ROW) standing.rank = 1 + sqlite3_column_int(above.stmt, 0);
  return standing;
}

}  // namespace platform
