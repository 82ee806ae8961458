#include "server/scores/ScoresService.h"

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "server/common/Crypto.h"
#include "server/common/Names.h"
#include "server/common/Reasons.h"
#include "server/common/Store.h"
#include "server/common/Ticket.h"
#include "server/common/Validation.h"
#include "server/scores/RateLimit.h"

namespace server {
namespace {

using nlohmann::json;

// An answer that ends a request early: its status and the body's "error" text.
struct Refusal {
  int status;
  std::string reason;
};

void Reply(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& res, const Refusal& r) { Reply(res, r.status, {{"error", r.reason}}); }

// The body as a JSON object, or a refusal.
json ParseObject(const std::string& body) {
  json value = json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) throw Refusal{400, reasons::kMalformed};
  return value;
}

const std::string* StringField(const json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

bool IsHexOfLength(const std::string& s, size_t length) {
  return s.size() == length && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

struct ScoresService::Impl {
  Settings settings;
  httplib::Server http;

  explicit Impl(Settings s) : settings(std::move(s)) {}

  // Each request thread talks to Redis over a connection of its own.
  Redis& Db() {
    thread_local std::unique_ptr<Redis> redis;
    if (!redis) redis = std::make_unique<Redis>(settings.redis);
    return *redis;
  }

  // The player of the request's bearer secret; refuses when there is none, or an unknown one,
  // or when a write takes the player over the rate limit for writes.
  std::string Authenticate(const httplib::Request& req, bool write = true) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    if (header.compare(0, kBearer.size(), kBearer) != 0) throw Refusal{401, reasons::kUnauthorised};
    const std::string secret = header.substr(kBearer.size());
    if (!IsHexOfLength(secret, 64)) throw Refusal{401, reasons::kUnauthorised};
    const RedisReply id = Db().Command({"GET", "secret:" + Sha256Hex(secret)});
    if (id.type != RedisReply::Type::String) throw Refusal{401, reasons::kUnauthorised};
    if (write && !WithinRateLimit(Db(), "p:" + id.str, settings.playerWritesPerMinute, NowMs()))
      throw Refusal{429, reasons::kRateLimited};
    return id.str;
  }

  void CreatePlayer(const httplib::Request& req, httplib::Response& res) {
    const json body = ParseObject(req.body);
    const std::string* name = StringField(body, "name");
    if (!name) throw Refusal{400, reasons::kMalformed};
    const auto clean = CleanName(*name);
    if (!clean) throw Refusal{400, reasons::kBadName};
    const std::string id = RandomHex(16);
    const std::string secret = RandomHex(32);
    const std::string sha = Sha256Hex(secret);
    // The player first, then the secret that leads to it: the two keys lie in different slots of
    // a cluster, which takes no transaction across them. A failure between the two leaves a
    // player nobody can sign in as, and the game registers again.
    const auto replies = Db().Pipeline({{"HSET", PlayerKey(id), "name", *clean, "secret_sha", sha, "created_ms",
                                         std::to_string(NowMs())},
                                        {"SET", "secret:" + sha, id}});
    for (const RedisReply& r : replies)
      if (r.IsError()) throw RedisError("player not stored: " + r.str);
    Reply(res, 201, {{"player_id", id}, {"secret", secret}, {"name", *clean}});
  }

  void RenamePlayer(const httplib::Request& req, httplib::Response& res) {
    const std::string player = Authenticate(req);
    const json body = ParseObject(req.body);
    const std::string* name = StringField(body, "name");
    if (!name) throw Refusal{400, reasons::kMalformed};
    const auto clean = CleanName(*name);
    if (!clean) throw Refusal{400, reasons::kBadName};
    Db().Command({"HSET", PlayerKey(player), "name", *clean});
    Reply(res, 200, {{"player_id", player}, {"name", *clean}});
  }

  void OpenRun(const httplib::Request& req, httplib::Response& res) {
    const std::string player = Authenticate(req);
    const json body = ParseObject(req.body);
    const auto level = WholeNumber(body, "level");
    if (!level || !settings.levels.count(static_cast<int>(*level))) throw Refusal{400, reasons::kUnknownLevel};
    Ticket t;
    t.runId = NewRunId(static_cast<int>(*level));
    t.playerId = player;
    t.level = static_cast<int>(*level);
    t.seed = std::stoull(RandomHex(4), nullptr, 16);
    t.issuedMs = NowMs();
    const std::string key = RunKey(t.runId);
    Db().Pipeline({{"HSET", key, "player", player, "level", std::to_string(t.level), "seed", std::to_string(t.seed),
                    "issued_ms", std::to_string(t.issuedMs), "status", "issued"},
                   // An open run that is never sent goes when its ticket could no longer be used.
                   {"PEXPIRE", key, std::to_string(settings.ticketLifetimeMs + 24LL * 3600 * 1000)}});
    Reply(res, 201, {{"run_id", t.runId}, {"seed", t.seed}, {"ticket", SignTicket(t, settings.key)}});
  }

  // Why a log of this player's run must be refused at once (empty when it may be queued).
  std::string RefuseAtOnce(const json& log, const std::string& runId, const std::string& player, int64_t nowMs) {
    const TicketCheck check =
        CheckTicket(*StringField(log, "ticket"), settings.key, nowMs, settings.ticketLifetimeMs);
    if (!check.ticket) return check.reason;
    if (check.ticket->playerId != player) return reasons::kTicketOtherPlayer;
    if (check.ticket->runId != runId) return reasons::kTicketOtherRun;
    const auto level = WholeNumber(log, "level");
    if (!level || *level != check.ticket->level) return reasons::kLevelMismatch;
    const auto& score = log.at("score");
    if (!score.is_number_integer()) return reasons::kScoreNotWhole;
    if (!WholeNumber(log, "score", kMaxScore)) return reasons::kScoreOutOfRange;
    if (log.contains("world_score") && !WholeNumber(log, "world_score", kMaxScore)) return reasons::kScoreOutOfRange;
    if (!log.at("inputs").is_object() && !log.at("inputs").is_array()) return reasons::kBadInputs;
    return {};
  }

  void SubmitRunLog(const httplib::Request& req, httplib::Response& res) {
    const std::string player = Authenticate(req);
    const std::string runId = req.matches[1];
    const json log = ParseObject(req.body);
    for (const char* field : {"ticket", "level_hash", "version"})
      if (!StringField(log, field)) throw Refusal{400, reasons::kMalformed};
    for (const char* field : {"level", "inputs", "score"})
      if (!log.contains(field)) throw Refusal{400, reasons::kMalformed};

    const int64_t now = NowMs();
    const std::string reason = RefuseAtOnce(log, runId, player, now);
    const auto claim = WholeNumber(log, "score", kMaxScore).value_or(0);
    const SubmitOutcome out = SubmitRun(Db(), runId, player, req.body, claim, now, reason);
    switch (out.kind) {
      case SubmitOutcome::Kind::Missing: throw Refusal{404, reasons::kNoSuchRun};
      case SubmitOutcome::Kind::OtherPlayer: throw Refusal{403, reasons::kNotYourRun};
      case SubmitOutcome::Kind::Used: throw Refusal{409, reasons::kTicketUsed};
      case SubmitOutcome::Kind::Accepted:
      case SubmitOutcome::Kind::Repeated: break;
    }
    // A log refused at once is answered so again; one that went to the workers is answered as
    // accepted again, with what became of it.
    json answer = {{"run_id", runId}, {"status", out.status}};
    if (out.status == "rejected") answer["reason"] = out.reason;
    Reply(res, out.refusedAtOnce ? 422 : 202, answer);
  }

  void RunStatus(const httplib::Request& req, httplib::Response& res) {
    const std::string player = Authenticate(req, /*write=*/false);
    const std::string runId = req.matches[1];
    const auto run = LoadRun(Db(), runId);
    if (!run) throw Refusal{404, reasons::kNoSuchRun};
    if (run->player != player) throw Refusal{403, reasons::kNotYourRun};
    json answer = {{"run_id", runId}, {"status", run->status}, {"level", run->level}};
    if (run->status == "verified") {
      answer["score"] = run->score;  // what the board ranks: the run up to its first lost life
      answer["run_score"] = run->claim;
    }
    if (run->status == "rejected") answer["reason"] = run->reason;
    Reply(res, 200, answer);
  }

  void RunLog(const httplib::Request& req, httplib::Response& res) {
    const std::string runId = req.matches[1];
    const auto run = LoadRun(Db(), runId);
    if (!run || run->status != "verified") throw Refusal{404, reasons::kNoSuchRun};
    json log = json::parse(run->log, nullptr, false);
    if (log.is_object()) log.erase("ticket");  // it names the player's id and run; the seed is given
    const RedisReply name = Db().Command({"HGET", PlayerKey(run->player), "name"});
    Reply(res, 200, {{"run_id", runId}, {"player_id", run->player}, {"name", name.str}, {"level", run->level},
                     {"seed", run->seed}, {"score", run->score}, {"game_seconds", run->gameMs / 1000.0},
                     {"log", log}});
  }

  // Entries of a board from rank `first` (0-based) to `last`, with names and runs.
  json Entries(int level, int64_t first, int64_t last) {
    Redis& db = Db();
    const RedisReply range = db.Command({"ZREVRANGE", BoardKey(level), std::to_string(first), std::to_string(last),
                                         "WITHSCORES"});
    json entries = json::array();
    if (range.elements.empty()) return entries;
    std::vector<std::vector<std::string>> lookups;
    std::vector<std::string> runsCommand{"HMGET", BoardRunsKey(level)};
    for (size_t i = 0; i + 1 < range.elements.size(); i += 2) {
      lookups.push_back({"HGET", PlayerKey(range.elements[i].str), "name"});
      runsCommand.push_back(range.elements[i].str);
    }
    lookups.push_back(runsCommand);
    const auto replies = db.Pipeline(lookups);
    const auto& runs = replies.back();
    for (size_t i = 0, k = 0; i + 1 < range.elements.size(); i += 2, ++k)
      entries.push_back({{"rank", first + static_cast<int64_t>(k) + 1},
                         {"player_id", range.elements[i].str},
                         {"name", replies[k].str},
                         {"score", std::stoll(range.elements[i + 1].str)},
                         {"run_id", k < runs.elements.size() ? runs.elements[k].str : ""}});
    return entries;
  }

  void Board(const httplib::Request& req, httplib::Response& res) {
    const auto level = LevelOfBoard(req.matches[1]);
    if (!level || !settings.levels.count(*level)) throw Refusal{404, "no such board"};
    int64_t top = 10;
    if (req.has_param("top")) {
      const auto n = WholeNumberText(req.get_param_value("top"), 100);
      if (!n || *n < 1) throw Refusal{400, "top must be a whole number from 1 to 100"};
      top = *n;
    }
    const RedisReply total = Db().Command({"ZCARD", BoardKey(*level)});
    json answer = {{"board", req.matches[1]}, {"total", total.integer}, {"top", Entries(*level, 0, top - 1)}};
    if (req.has_param("around")) {
      const std::string player = req.get_param_value("around");
      if (!IsHexOfLength(player, 32)) throw Refusal{400, "around must be a player id"};
      const RedisReply rank = Db().Command({"ZREVRANK", BoardKey(*level), player});
      if (rank.type == RedisReply::Type::Integer) {
        constexpr int64_t kNeighbours = 2;
        answer["rank"] = rank.integer + 1;
        answer["around"] = Entries(*level, std::max<int64_t>(0, rank.integer - kNeighbours), rank.integer + kNeighbours);
      } else {
        answer["rank"] = nullptr;
        answer["around"] = json::array();
      }
    }
    Reply(res, 200, answer);
  }

  void Health(const httplib::Request&, httplib::Response& res) {
    const RedisReply pong = Db().Command({"PING"});
    Reply(res, pong.str == "PONG" ? 200 : 503, {{"status", pong.str == "PONG" ? "ok" : "redis unavailable"}});
  }

  // CORS: a configured origin may call the API from a page (the browser build).
  void AllowOrigin(const httplib::Request& req, httplib::Response& res) {
    const std::string origin = req.get_header_value("Origin");
    if (origin.empty()) return;
    if (std::find(settings.origins.begin(), settings.origins.end(), origin) == settings.origins.end()) return;
    res.set_header("Access-Control-Allow-Origin", origin);
    res.set_header("Vary", "Origin");
  }

  // Wraps a handler: a refusal becomes its answer, a Redis outage a 503, anything else a 500
  // that shows nothing of the inside.
  httplib::Server::Handler Guard(void (Impl::*handler)(const httplib::Request&, httplib::Response&)) {
    return [this, handler](const httplib::Request& req, httplib::Response& res) {
      try {
        (this->*handler)(req, res);
      } catch (const Refusal& r) {
        Refuse(res, r);
      } catch (const RedisError& e) {
        std::fprintf(stderr, "runner-scores: %s\n", e.what());
        Refuse(res, {503, "service unavailable"});
      } catch (const std::exception& e) {
        std::fprintf(stderr, "runner-scores: %s %s: %s\n", req.method.c_str(), req.path.c_str(), e.what());
        Refuse(res, {500, "internal error"});
      }
    };
  }

  void Routes() {
    http.set_payload_max_length(settings.maxBodyBytes);
    // Headers and body go out in separate writes: without this, Nagle's algorithm holds the
    // body for the client's delayed acknowledgement (40 ms a request).
    http.set_tcp_nodelay(true);
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    const int threads = settings.threads;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };

    // Every request: CORS, the preflight, and the per-address limit.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      AllowOrigin(req, res);
      if (req.method == "OPTIONS") {
        res.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, PATCH");
        res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
        res.set_header("Access-Control-Max-Age", "600");
        res.status = 204;
        return httplib::Server::HandlerResponse::Handled;
      }
      try {
        if (!WithinRateLimit(Db(), "a:" + req.remote_addr, settings.addressRequestsPerMinute, NowMs())) {
          Refuse(res, {429, reasons::kRateLimited});
          return httplib::Server::HandlerResponse::Handled;
        }
      } catch (const RedisError&) {
        Refuse(res, {503, "service unavailable"});
        return httplib::Server::HandlerResponse::Handled;
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
    // The library's own refusals (an oversized body, an unknown path) get a JSON body too.
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
      if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
      const char* reason = res.status == 413 ? reasons::kTooLarge : res.status == 404 ? "no such path" : "bad request";
      Refuse(res, {res.status, reason});
      return httplib::Server::HandlerResponse::Handled;
    }));

    http.Post("/v1/players", Guard(&Impl::CreatePlayer));
    http.Patch("/v1/players/me", Guard(&Impl::RenamePlayer));
    http.Post("/v1/runs", Guard(&Impl::OpenRun));
    http.Put(R"(/v1/runs/([0-9a-f]{32}))", Guard(&Impl::SubmitRunLog));
    http.Get(R"(/v1/runs/([0-9a-f]{32}))", Guard(&Impl::RunStatus));
    http.Get(R"(/v1/runs/([0-9a-f]{32})/log)", Guard(&Impl::RunLog));
    http.Get(R"(/v1/boards/([a-z0-9_-]{1,64}))", Guard(&Impl::Board));
    http.Get("/v1/health", Guard(&Impl::Health));
  }
};

ScoresService::ScoresService(Settings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {
  impl_->Routes();
}

ScoresService::~ScoresService() = default;

bool ScoresService::Listen() { return impl_->http.listen(impl_->settings.bind, impl_->settings.port); }

void ScoresService::Stop() { impl_->http.stop(); }

}  // namespace server
