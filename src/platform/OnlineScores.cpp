/*
 * Sends finished runs to an online score service while the wrapped leaderboard goes on recording
 * scores on the device. A run starts with a ticket from RequestTicket; ReportRun queues its log,
 * SendNext uploads the queue one run at a time, and Watch then asks for the verdict, which
 * SetStatus stores in the recent list. Tickets, uploads and renames need the secret that Register
 * obtains, and Activate must run first to load an earlier one. Identity, queue and recent list
 * live in the preference store, so a later start takes them up again. Poll drives retries, watches
 * and postponed callbacks.
 */
#include "platform/OnlineScores.h"
#include "platform/TextHash.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/Log.h"
#include "platform/PlayerName.h"
#include "platform/PreferenceStore.h"

using Json = nlohmann::json;

namespace platform {

namespace {

constexpr int kTicketTimeoutMs = 3000;  // the level starts without one after this
constexpr double kRetrySeconds = 5;     // after a failed send or registration
constexpr size_t kMaxUnsent = 50;       // the oldest go first when more wait
constexpr int kWatchTries = 90;         // a run's status is asked once a second for this long
constexpr size_t kMaxRecent = 30;       // runs whose status the record keeps, over all boards

// Seconds on the steady clock, so a change of the system time moves no retry or watch. The values
// mean nothing to another run of the game and are kept out of the record.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}


// Malformed or empty text gives a discarded value instead of an exception. That value is neither
// object nor array, so the type checks of the callers deal with it.
Json Parse(const std::string& body) { return Json::parse(body, nullptr, false); }

// A missing key, a value that is not a string and a parent that is not an object all give the
// empty string, which callers read as "not there".
std::string Text(const Json& o, const char* key) {
  if (!o.is_object()) return {};
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

OnlineScores::OnlineScores(std::string baseUrl, std::unique_ptr<GameServices> local, std::unique_ptr<HttpClient> http,
                           PreferenceStore* record)
    : baseUrl_(std::move(baseUrl)), local_(std::move(local)), http_(std::move(http)), record_(record) {
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
  // Hashed only after the trailing slashes are gone, so the same address written with and without
  // them finds the same record entries.
  addressKey_ = TextHash(baseUrl_);
}

OnlineScores::~OnlineScores() = default;

PreferenceStore& OnlineScores::Record() const { return record_ ? *record_ : PreferenceStore::Instance(); }

// Ties each record entry to one service: with the hash "ab12", "OnlineName" becomes
// "OnlineName_ab12". Another address therefore has its own player, secret and queue.
std::string OnlineScores::Key(std::string_view word) const { return std::string(word) + "_" + addressKey_; }

// `path` must begin with a slash, since the base has none at its end. The secret is the one held
// at the time of the call; requests for public data clear it afterwards.
HttpRequest OnlineScores::Request(std::string method, std::string path, std::string body) const {
  HttpRequest r;
  r.method = std::move(method);
  r.url = baseUrl_ + path;
  r.body = std::move(body);
  r.bearer = secret_;
  return r;
}

// A repeated call still reaches the local leaderboard but does not load the record again, which
// would double the queue and the watches.
void OnlineScores::Activate() {
  local_->Activate();
  if (activated_) return;
  activated_ = true;
  playerId_ = Record().GetString(Key("OnlinePlayer"));
  secret_ = Record().GetString(Key(kSecretKeyPrefix));
  playerName_ = Record().GetString(Key("OnlineName"));
  // Before anything has been stored the default "[]" gives an empty queue. Entries without a run
  // id are dropped, as they could not be addressed to the service.
  const Json queue = Parse(Record().GetString(Key("OnlineUnsent"), "[]"));
  if (queue.is_array())
    for (const Json& run : queue)
      if (!Text(run, "run_id").empty()) unsent_.push_back({Text(run, "run_id"), Text(run, "body")});
  const Json recent = Parse(Record().GetString(Key("OnlineRecent"), "[]"));
  if (recent.is_array())
    for (const Json& run : recent) {
      // An id can only come out of an object, so the lookups below have one to search.
      if (Text(run, "run_id").empty()) continue;
      const auto score = run.find("score");
      const auto told = run.find("told");
      // A damaged entry is read leniently: a score that is no integer becomes 0, and a missing
      // `told` counts as true, so it brings up no notice.
      recent_.push_back({Text(run, "run_id"), Text(run, "board"), Text(run, "status"),
                         score != run.end() && score->is_number_integer() ? score->get<int64_t>() : 0,
                         Text(run, "reason"), told == run.end() || !told->is_boolean() || told->get<bool>()});
      // A run still queued when the game last closed: its answer is asked for again.
      if (recent_.back().status == "queued") watches_.push_back({recent_.back().runId, Now() + 1, kWatchTries});
    }
  if (secret_.empty()) Register();
  SendNext();
}

// At most one registration is under way. Activate, Poll and RequestTicket can each call this, and
// without the flag two calls could create two players.
void OnlineScores::Register() {
  if (registering_) return;
  registering_ = true;
  std::random_device device;
  // The number lies between 1000 and 9999: a device value of 12345 leaves 3345 after the
  // remainder, giving "Player 4345".
  const std::string name = "Player " + std::to_string(1000 + device() % 9000);
  HttpRequest r = Request("POST", "/v1/players", Json{{"name", name}}.dump());
  r.bearer.clear();
  http_->Send(std::move(r), [this, name](const HttpResponse& response) {
    registering_ = false;
    const Json o = Parse(response.body);
    // A good status is not enough: without a secret no later request could be made in the player's
    // name, so such an answer counts as a failure.
    if ((response.status == 200 || response.status == 201) && !Text(o, "secret").empty()) {
      playerId_ = Text(o, "player_id");
      secret_ = Text(o, "secret");
      playerName_ = Text(o, "name").empty() ? name : Text(o, "name");
      Record().SetString(Key("OnlinePlayer"), playerId_);
      Record().SetString(Key("OnlineName"), playerName_);
      Record().SetString(Key(kSecretKeyPrefix), secret_);
      Log::Line("online: registered with " + baseUrl_ + " as player " + playerId_);
      SendNext();
    } else {
      Log::Line("online: no registration with " + baseUrl_ + " (" +
                (response.status ? "HTTP " + std::to_string(response.status) : response.error) + ")");
      // SendNext shares this time, and Poll registers again only once it has passed. A ticket
      // request does not wait for it.
      retryAt_ = Now() + kRetrySeconds;
    }
    // Those waiting on the registration are asked for now, or told there is none.
    auto waiting = std::move(ticketsWaiting_);
    // The list is emptied before any callback runs, because a callback may ask for another ticket
    // and add to it.
    ticketsWaiting_.clear();
    // Without a secret RequestTicket would only put the request back and register again at once,
    // so after a failure the caller is told there is no ticket.
    for (auto& [level, done] : waiting)
      if (secret_.empty() || !RequestTicket(level, done)) done(std::nullopt);
  });
}

// True means the request was taken and `done` will be called from an answer. Without a secret it
// is parked in `ticketsWaiting_` until the registration is answered, whichever way that goes.
bool OnlineScores::RequestTicket(int level, std::function<void(std::optional<RunTicket>)> done) {
  if (secret_.empty()) {
    ticketsWaiting_.emplace_back(level, std::move(done));
    Register();
    return true;
  }
  HttpRequest r = Request("POST", "/v1/runs", Json{{"level", level}}.dump());
  r.timeoutMs = kTicketTimeoutMs;
  http_->Send(std::move(r), [this, done = std::move(done)](const HttpResponse& response) {
    const Json o = Parse(response.body);
    const auto seed = o.is_object() ? o.find("seed") : o.end();
    // The seed must be a whole number from 0 to 2^64 - 1. The parser turns anything larger into a
    // floating-point value, so it is refused here like a negative one, not rounded to a different
    // seed.
    if ((response.status != 200 && response.status != 201) || Text(o, "run_id").empty() || Text(o, "ticket").empty() ||
        seed == o.end() || !seed->is_number_unsigned()) {
      Log::Line("online: no ticket (" + (response.status ? "HTTP " + std::to_string(response.status) : response.error) +
                "); the run stays on this device");
      done(std::nullopt);
      return;
    }
    RunTicket ticket{Text(o, "run_id"), seed->get<uint64_t>(), Text(o, "ticket")};
    if (trace) trace("online run " + ticket.runId + " ticket");
    done(std::move(ticket));
  });
  return true;
}

// `done` tells of the device's own board only; what the service makes of the run appears later
// through the recent list.
void OnlineScores::ReportRun(int64_t score, std::string_view leaderboardId, const std::string& runId,
                             const std::string& runLogJson, std::function<void(bool success)> done) {
  local_->ReportScore(score, leaderboardId, std::move(done));  // the device's own board as ever
  if (runId.empty()) return;                                   // no ticket: the run stays local
  // New runs join at the back and the front is sent first, so the limit drops the run that has
  // waited longest: a 51st pushes out the first.
  unsent_.push_back({runId, runLogJson});
  while (unsent_.size() > kMaxUnsent) unsent_.pop_front();
  SaveUnsent();
  // The online board ranks the run's world score (its score up to the first lost life), which
  // the log carries; until the service answers, that is the number the player is shown.
  const Json log = Parse(runLogJson);
  const auto world = log.is_object() ? log.find("world_score") : log.end();
  // With a score of 1500 and a world score of 1200 in the log, the device's board gets 1500 and
  // the recent list 1200. A log without a whole-number world score falls back to `score`.
  const int64_t claim = world != log.end() && world->is_number_integer() ? world->get<int64_t>() : score;
  // Kept newest first, which RecentRuns and TakeUntold rely on. The entry must exist before
  // SendNext, since SetStatus passes over a run it cannot find.
  recent_.push_front({runId, std::string(leaderboardId), "unsent", claim, {}});
  while (recent_.size() > kMaxRecent) recent_.pop_back();
  SaveRecent();
  SendNext();
}

// Rewrites the whole queue. The body is stored as a string, not as nested JSON, so a run loaded at
// a later start is sent with exactly the same text, and Activate reads it back as a string.
void OnlineScores::SaveUnsent() {
  Json queue = Json::array();
  for (const Unsent& u : unsent_) queue.push_back({{"run_id", u.runId}, {"body", u.body}});
  Record().SetString(Key("OnlineUnsent"), queue.dump());
}

// Can be called at any time: it returns at once while an upload is under way, nothing waits, there
// is no secret, or the pause after a failure still runs.
void OnlineScores::SendNext() {
  if (sending_ || unsent_.empty() || secret_.empty() || Now() < retryAt_) return;
  sending_ = true;
  // A copy, because the queue may change before the answer comes. The run itself stays queued
  // until then, so a failed upload loses nothing.
  const Unsent run = unsent_.front();
  http_->Send(Request("PUT", "/v1/runs/" + run.runId, run.body), [this, run](const HttpResponse& response) {
    sending_ = false;
    const bool taken = response.status == 200 || response.status == 202;
    // A refusal the service gave is its answer for good; no answer, a busy or failing service, or
    // a limit reached is tried again.
    const bool refused = response.status >= 400 && response.status < 500 && response.status != 408 &&
                         response.status != 429;
    // A 503, a 429 or no answer at all (status 0) leaves the run at the front for another try in
    // five seconds. A 422 goes on below, where the run leaves the queue as rejected.
    if (!taken && !refused) {
      retryAt_ = Now() + kRetrySeconds;
      return;
    }
    // ReportRun may have dropped this run for the limit while the answer was on its way. Popping
    // without comparing ids would then throw away a run that was never sent.
    if (!unsent_.empty() && unsent_.front().runId == run.runId) unsent_.pop_front();
    SaveUnsent();
    if (taken) {
      if (trace) trace("online run " + run.runId + " queued");
      SetStatus(run.runId, "queued");
      // Watches live in memory only; after a restart Activate rebuilds them from the entries still
      // marked "queued".
      watches_.push_back({run.runId, Now() + 1, kWatchTries});
    } else {
      const std::string reason = Text(Parse(response.body), "reason");
      SetStatus(run.runId, "rejected", std::nullopt, reason.empty() ? "HTTP " + std::to_string(response.status) : reason);
      if (trace) trace("online run " + run.runId + " rejected " + (reason.empty() ? "HTTP " + std::to_string(response.status) : reason));
    }
    SendNext();
  });
}

// `tries` includes this request. Any answer without a verdict, a failed one too, uses one up and
// asks again a second later; at 1 the asking ends. The run then stays "queued", and the next start
// watches it afresh.
void OnlineScores::Watch(const std::string& runId, int tries) {
  http_->Send(Request("GET", "/v1/runs/" + runId), [this, runId, tries](const HttpResponse& response) {
    const Json o = Parse(response.body);
    const std::string status = Text(o, "status");
    if (status == "verified") {
      const auto score = o.find("score");
      const bool known = score != o.end() && score->is_number_integer();
      // The service's score replaces the number claimed by ReportRun; if the answer has none, the
      // claim stays.
      SetStatus(runId, "verified", known ? std::optional<int64_t>(score->get<int64_t>()) : std::nullopt);
      if (trace) trace("online run " + runId + " verified " + (score != o.end() ? score->dump() : std::string("?")));
    } else if (status == "rejected") {
      SetStatus(runId, "rejected", std::nullopt, Text(o, "reason"));
      if (trace) trace("online run " + runId + " rejected " + Text(o, "reason"));
    } else if (tries > 1) {
      watches_.push_back({runId, Now() + 1, tries - 1});
    }
  });
}

void OnlineScores::Poll() {
  // Moved out first, since an answer may call Rename or RequestRunLog and add to the list; what it
  // adds runs on the next Poll.
  auto due = std::move(answersDue_);
  answersDue_.clear();
  for (auto& answer : due) answer();
  http_->Poll();
  local_->Poll();
  const double now = Now();
  // Waits for Activate, as until then an empty secret may only mean that the stored one is not
  // loaded yet, and registering would make a second player.
  if (activated_ && secret_.empty() && !registering_ && now >= retryAt_) Register();
  SendNext();
  for (size_t i = 0; i < watches_.size();) {
    if (watches_[i].at > now) {
      ++i;
      continue;
    }
    // Copied and removed before the request, whose answer may add to `watches_`. The erase moves
    // the next entry to index `i`, so `i` stays. An entry added again is due a second later and is
    // not asked for twice in this loop.
    const WatchEntry w = watches_[i];
    watches_.erase(watches_.begin() + static_cast<std::ptrdiff_t>(i));
    Watch(w.runId, w.tries);
  }
}

// A run that has already fallen off the recent list is ignored. Without a `score` the stored one
// stays, while `reason` is replaced each time.
void OnlineScores::SetStatus(const std::string& runId, std::string status, std::optional<int64_t> score,
                             std::string reason) {
  for (RecentRun& run : recent_)
    if (run.runId == runId) {
      // Compared before the status is overwritten: only a change to a verdict makes the run
      // untold, so hearing "verified" twice gives one notice.
      if (run.status != status && (status == "verified" || status == "rejected")) run.told = false;
      run.status = std::move(status);
      if (score) run.score = *score;
      run.reason = std::move(reason);
      SaveRecent();
      return;
    }
}

// Once Activate has loaded the list, each change to it ends here, so `recentChanges_` moves on
// with it.
void OnlineScores::SaveRecent() {
  ++recentChanges_;
  Json runs = Json::array();
  for (const RecentRun& r : recent_)
    runs.push_back({{"run_id", r.runId}, {"board", r.board}, {"status", r.status}, {"score", r.score},
                    {"reason", r.reason}, {"told", r.told}});
  Record().SetString(Key("OnlineRecent"), runs.dump());
}

// Copies, newest first. The list is shared by all boards, so one board may have fewer than `most`
// entries even after many runs.
std::vector<OnlineScores::RecentRun> OnlineScores::RecentRuns(std::string_view boardId, size_t most) const {
  std::vector<RecentRun> runs;
  for (const RecentRun& r : recent_)
    if (r.board == boardId && runs.size() < most) runs.push_back(r);
  return runs;
}

std::optional<OnlineScores::RecentRun> OnlineScores::TakeUntold() {
  // Only the newest few are told (a player who restarted twenty times is not held up by twenty
  // notices); the older ones count as told, and the leaderboard screen still lists them.
  constexpr int kMostTold = 3;
  int untold = 0;
  RecentRun* oldest = nullptr;
  bool changed = false;
  for (RecentRun& run : recent_) {  // newest first
    if (run.told) continue;
    if (++untold > kMostTold) {
      run.told = changed = true;
      continue;
    }
    // Overwritten at each step, so it ends at the oldest of the newest three. With A to E untold
    // and E the newest, this call marks A and B as told and returns C; the next calls return D,
    // then E, then nothing.
    oldest = &run;
  }
  std::optional<RecentRun> taken;
  if (oldest) {
    oldest->told = changed = true;
    taken = *oldest;
  }
  if (changed) SaveRecent();
  return taken;
}

// `done` is called on failure too, with a board whose `reached` was never set here. The player's
// id is captured as it was when asking, so the rows are compared with the id the request carried.
void OnlineScores::RequestBoard(const std::string& boardId, int top, std::function<void(const Board&)> done) {
  std::string path = "/v1/boards/" + boardId + "?top=" + std::to_string(top);
  // The player id is 32 hex digits the service gave; nothing else goes into the address.
  const bool known = playerId_.size() == 32 && playerId_.find_first_not_of("0123456789abcdef") == std::string::npos;
  if (known) path += "&around=" + playerId_;
  HttpRequest r = Request("GET", path);
  r.bearer.clear();  // boards are public
  http_->Send(std::move(r), [player = known ? playerId_ : std::string(), done = std::move(done)](const HttpResponse& response) {
    Board board;
    const Json o = Parse(response.body);
    const auto top = o.is_object() ? o.find("top") : o.end();
    if (response.status != 200 || top == o.end() || !top->is_array()) {
      done(board);
      return;
    }
    board.reached = true;
    const auto number = [](const Json& e, const char* key) -> std::optional<int64_t> {
      const auto it = e.find(key);
      return it != e.end() && it->is_number_integer() ? std::optional<int64_t>(it->get<int64_t>()) : std::nullopt;
    };
    for (const Json& e : *top) {
      if (!e.is_object()) continue;
      // Without the check for an empty `player`, a row lacking a player id would match an unknown
      // player and be marked as the player's own.
      board.top.push_back({number(e, "rank").value_or(0), number(e, "score").value_or(0), Text(e, "name"),
                           Text(e, "run_id"), !player.empty() && Text(e, "player_id") == player});
    }
    board.rank = number(o, "rank");
    // The best score is looked for only when the service gave a rank; it comes from the player's
    // own row among the neighbours, as that row may lie outside the top list.
    if (const auto around = o.find("around"); board.rank && around != o.end() && around->is_array())
      for (const Json& e : *around)
        if (e.is_object() && Text(e, "player_id") == player) board.best = number(e, "score");
    done(board);
  });
}

namespace {
// The id becomes part of a request path, so only 32 lower-case hex digits pass; capitals are
// refused.
bool IsRunId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}  // namespace

void OnlineScores::RequestRunLog(const std::string& runId, std::function<void(const WatchableRun&)> done) {
  if (!IsRunId(runId)) {
    // Answered on the next Poll, never from inside this call, so the caller need not be ready for
    // its callback before the call returns.
    answersDue_.push_back([done = std::move(done)] { done(WatchableRun{}); });
    return;
  }
  HttpRequest r = Request("GET", "/v1/runs/" + runId + "/log");
  r.bearer.clear();  // verified runs are public
  http_->Send(std::move(r), [runId, done = std::move(done)](const HttpResponse& response) {
    WatchableRun run;
    const Json o = Parse(response.body);
    const auto log = o.is_object() ? o.find("log") : o.end();
    if (response.status == 200 && log != o.end() && log->is_object()) {
      run.reached = true;
      run.runId = runId;
      run.name = Text(o, "name");
      // Written out again from the parsed value: the content is the same, but keys come out sorted
      // and spacing is gone, so it need not match the service's text byte for byte.
      run.logJson = log->dump();
    } else {
      Log::Line("online: no log of run " + runId + " (" +
                (response.status ? "HTTP " + std::to_string(response.status) : response.error) + ")");
    }
    done(run);
  });
}

// The name is checked before the secret, so a bad name is Refused even without a registration,
// while a good one is then Unreachable. Neither case sends a request.
void OnlineScores::Rename(const std::string& name, std::function<void(RenameResult, const std::string&)> done) {
  const std::optional<std::string> clean = CleanPlayerName(name);
  if (!clean || secret_.empty()) {
    const RenameResult result = clean ? RenameResult::Unreachable : RenameResult::Refused;
    answersDue_.push_back([done = std::move(done), result] { done(result, {}); });
    return;
  }
  http_->Send(Request("PATCH", "/v1/players/me", Json{{"name", *clean}}.dump()),
              [this, done = std::move(done)](const HttpResponse& response) {
                const Json o = Parse(response.body);
                if (response.status == 200 && !Text(o, "name").empty()) {
                  Log::Line("online: renamed player " + playerId_);
                  // The service's form of the name is kept, not the one sent, so the record agrees
                  // with what the service holds.
                  playerName_ = Text(o, "name");
                  Record().SetString(Key("OnlineName"), playerName_);
                  return done(RenameResult::Renamed, Text(o, "name"));
                }
                // 400 is the service's refusal of the name; anything else (a limit, no answer) is
                // taken as the service out of reach.
                const bool refused = response.status == 400;
                done(refused ? RenameResult::Refused : RenameResult::Unreachable, {});
              });
}

// Counts uploads only, and SendNext allows one at a time. Runs still queued, tickets and status
// requests are not included.
size_t OnlineScores::ReportsInFlight() const { return sending_ ? 1 : 0; }

}  // namespace platform
