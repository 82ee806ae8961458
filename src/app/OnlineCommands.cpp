/*
 * Makes one blocking GET to the scores service and reads the answer as JSON. Both entry points go
 * the same way: build the address on a base without trailing slashes, poll until the answer is in,
 * then check the status and the shape before using a field.
 */
#include "app/OnlineCommands.h"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/LevelProgress.h"
#include "platform/HttpClient.h"

using Json = nlohmann::json;

namespace app {

namespace {

constexpr int kWaitMs = 5000;

// GET `url`; the answer, or one with status 0 and the error after kWaitMs.
platform::HttpResponse Get(const std::string& url) {
  auto http = platform::HttpClient::Make();
  platform::HttpRequest request;
  request.url = url;
  request.timeoutMs = kWaitMs;
  platform::HttpResponse answer;
  bool done = false;
  http->Send(request, [&](const platform::HttpResponse& r) {
    answer = r;
    done = true;
  });
  // Waits a second longer than the request's own timeout, so that the client can report that
  // timeout itself. Only the sleeps are counted: 6000 / 5 gives at most 1200 rounds, plus the time
  // spent in Poll.
  for (int waited = 0; !done && waited < kWaitMs + 1000; waited += 5) {
    http->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!done) answer.error = "no answer";
  return answer;
}

std::string Base(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// Status 0 means no HTTP answer came, so the error text is used. A 200 with the wrong body reads
// as "HTTP 200".
std::string Why(const platform::HttpResponse& r) {
  return r.status ? "HTTP " + std::to_string(r.status) : r.error;
}

}  // namespace

int PrintOnlineBoard(const std::string& url, int level, int top) {
  const std::string board = levels::LeaderboardId(level);
  const platform::HttpResponse r = Get(Base(url) + "/v1/boards/" + board + "?top=" + std::to_string(top));
  // With exceptions off, a body that is not JSON becomes a discarded value, which is_object()
  // refuses below.
  const Json o = Json::parse(r.body, nullptr, false);
  if (r.status != 200 || !o.is_object() || !o.contains("top") || !o["top"].is_array()) {
    std::cerr << "runner scores: no board " << board << " from " << url << " (" << Why(r) << ")\n";
    return 1;
  }
  for (const Json& e : o["top"]) {
    if (!e.is_object()) continue;
    // The default's type decides how a field is read: int64_t{0} keeps a score above 2147483647
    // whole.
    std::cout << e.value("rank", 0) << ". " << e.value("score", int64_t{0}) << "  " << e.value("name", std::string())
              << "  run " << e.value("run_id", std::string()) << '\n';
  }
  if (o["top"].empty()) std::cout << "(no scores on " << board << " yet)\n";
  return 0;
}

bool FetchRunLog(const std::string& url, const std::string& runId, RunLog& log, std::string& name, std::string& error) {
  // A run id is 32 hex digits: nothing else goes into the address.
  if (runId.size() != 32 || runId.find_first_not_of("0123456789abcdef") != std::string::npos) {
    error = "'" + runId + "' is neither a run log file nor a run id";
    return false;
  }
  const platform::HttpResponse r = Get(Base(url) + "/v1/runs/" + runId + "/log");
  const Json o = Json::parse(r.body, nullptr, false);
  if (r.status != 200 || !o.is_object() || !o.contains("log")) {
    error = "no verified run " + runId + " at " + url + " (" + Why(r) + ")";
    return false;
  }
  name = o.value("name", std::string());
  if (!RunLogFromJson(o["log"].dump(), log, error)) {
    error = "the run " + runId + " is not a run log: " + error;
    return false;
  }
  return true;
}

}  // namespace app
