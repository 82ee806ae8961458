/*
 * Stands in for the score service's HTTP side and builds an OnlineScores on top of it. Each
 * request is answered from its method and path as it is sent, but the answer waits in a queue
 * until the next Poll runs its callback. Settling activates the scores object, reports three runs
 * and polls a fixed number of rounds, so a caller gets it with those exchanges behind it.
 */
#include "content/CannedScores.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "core/LevelProgress.h"
#include "platform/HttpClient.h"

namespace content {

namespace {

using Json = nlohmann::json;

constexpr long long kHighestScore = 2147483647;  // scores saturate here
const std::string kPlayerId(32, 'a');
const char* const kLongNames[] = {"Maximilian Wolfgang Horn", "Wilhelmina Montgomery-W.", "Gwendolyn Mühlenkamp-Öz"};
// The longest reason the service gives for a refused run.
constexpr const char* kLongestReason = "sent sooner than the run can be played";

class CannedHttp final : public platform::HttpClient {
 public:
  void Send(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done) override {
    due_.emplace_back(Answer(request), std::move(done));
  }
  void Poll() override {
    // The queue is emptied before the callbacks run: one that sends a new request adds to due_,
    // not to the deque being walked, and gets its answer in the next Poll.
    auto due = std::move(due_);
    due_.clear();
    for (auto& [response, done] : due) done(response);
  }
  size_t InFlight() const override { return due_.size(); }

 private:
  static platform::HttpResponse Reply(int status, const Json& body) { return {status, body.dump(), {}}; }
  platform::HttpResponse Answer(const platform::HttpRequest& r) {
    // The URL must contain "/v1/": without it find gives npos and substr throws.
    const std::string path = r.url.substr(r.url.find("/v1/"));
    if (r.method == "POST" && path == "/v1/players")
      return Reply(201, {{"player_id", kPlayerId}, {"secret", std::string(64, 'b')}, {"name", "Player 4821"}});
    if (r.method == "PUT" && path.starts_with("/v1/runs/")) {
      // The first run sent is refused at once, the others queued and then verified.
      if (puts_++ == 0) return Reply(422, {{"status", "rejected"}, {"reason", kLongestReason}});
      return Reply(202, {{"status", "queued"}});
    }
    if (r.method == "GET" && path.starts_with("/v1/runs/"))
      return Reply(200, {{"status", "verified"}, {"score", kHighestScore}});
    if (r.method == "GET" && path.starts_with("/v1/boards/")) {
      Json top = Json::array();
      // Ranks 1 to 10 end their ids in 1 to 9 and then 0, so the ten ids differ and stay 32
      // characters long. Scores fall with rank, from 2147483646 to 2147483637.
      for (int rank = 1; rank <= 10; ++rank)
        top.push_back({{"rank", rank},
                       {"player_id", std::string(31, 'c') + char('0' + rank % 10)},
                       // Names as long as a name may be (24 characters).
                       {"name", kLongNames[rank % 3]},
                       {"score", kHighestScore - rank},
                       {"run_id", std::string(31, 'd') + char('0' + rank % 10)}});
      return Reply(200, {{"top", top},
                         {"rank", 1234567},
                         {"around", Json::array({{{"player_id", kPlayerId}, {"score", kHighestScore}}})}});
    }
    return Reply(404, {{"error", "no such path"}});
  }
  std::deque<std::pair<platform::HttpResponse, std::function<void(const platform::HttpResponse&)>>> due_;
  int puts_ = 0;
};

}  // namespace

std::unique_ptr<platform::OnlineScores> CannedOnlineScores(std::unique_ptr<platform::GameServices> local) {
  // The host is never contacted, since CannedHttp answers everything; the reserved .invalid domain
  // would not resolve anyway.
  return std::make_unique<platform::OnlineScores>("http://canned.invalid", std::move(local),
                                                  std::make_unique<CannedHttp>());
}

void SettleCannedScores(platform::OnlineScores& online) {
  online.Activate();
  for (int i = 0; i < 5; ++i) online.Poll();
  const std::string board = levels::LeaderboardId(1);
  // Three runs of level 1: refused, verified, and one still waiting for its verdict.
  for (const char* id : {"e1", "e2", "e3"})
    online.ReportRun(kHighestScore, board, std::string(30, 'e') + id, "{}", [](bool) {});
  for (int i = 0; i < 10; ++i) online.Poll();
}

void UseCannedOnlineScores(std::unique_ptr<platform::GameServices> local) {
  std::unique_ptr<platform::OnlineScores> online = CannedOnlineScores(std::move(local));
  // Settled before the hand-over, because the move leaves `online` null.
  SettleCannedScores(*online);
  platform::GameServices::Use(std::move(online));
}

}  // namespace content
