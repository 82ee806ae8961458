#pragma once
// A real scores stack for one test: its own redis-server (AOF on) in a temporary folder on a
// free loopback port, runner-scores on another, and as many runner-verify workers as asked.
// Every process is the real program; tests kill them with SIGKILL to play faults.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/common/Redis.h"

namespace servertest {

using nlohmann::json;

// The key the test stacks sign tickets with (a setting of the service, as in production).
inline const std::string kTestKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

int FreePort();

// A child process with its output in a file.
class Child {
 public:
  Child(std::vector<std::string> argv, const std::filesystem::path& log);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  void Kill(int signal);  // and waits for it
  bool Running();
  std::string Output() const;

 private:
  pid_t pid_ = -1;
  std::filesystem::path log_;
};

class RedisServer {
 public:
  // `cluster`: a Redis Cluster of this one node, holding every slot. It answers every key, but
  // refuses, as any cluster does, a command or script whose keys lie in more than one slot.
  explicit RedisServer(const std::filesystem::path& dir, bool cluster = false);
  void Start();
  void KillHard();  // kill -9
  int port() const { return port_; }
  server::RedisAddress address() const { return {"127.0.0.1", port_}; }

 private:
  std::filesystem::path dir_;
  int port_;
  bool cluster_;
  std::unique_ptr<Child> process_;
};

struct StackOptions {
  int workers = 1;
  bool relaxTiming = true;
  double claimIdleSeconds = 30;
  bool cluster = false;
  std::vector<std::string> serviceArgs;  // extra options of runner-scores
  std::vector<std::string> workerArgs;   // ... and of runner-verify

  StackOptions& Workers(int n) { workers = n; return *this; }
  StackOptions& Cluster() { cluster = true; return *this; }
  StackOptions& StrictTiming() { relaxTiming = false; return *this; }
  StackOptions& ClaimIdle(double seconds) { claimIdleSeconds = seconds; return *this; }
  StackOptions& Service(std::vector<std::string> args) { serviceArgs = std::move(args); return *this; }
  StackOptions& Worker(std::vector<std::string> args) { workerArgs = std::move(args); return *this; }
};

// An HTTP answer: its status and JSON body (null when the body is not JSON).
struct Answer {
  int status = 0;
  json body;
  std::string text;
  std::map<std::string, std::string> headers;
};

struct Player {
  std::string id, secret;
};
struct OpenedRun {
  std::string id, ticket;
  uint64_t seed = 0;
};

class Stack {
 public:
  explicit Stack(StackOptions options = {});
  ~Stack();

  void StartService();
  void KillService();  // kill -9
  void StartWorker();
  void KillWorker(size_t i);  // kill -9
  RedisServer& redis() { return *redis_; }
  server::Redis& db() { return *db_; }
  int port() const { return port_; }
  // Every "verified RUN" / "rejected RUN" line the workers printed, from all their logs.
  std::vector<std::string> WorkerLines() const;

  Answer Request(const std::string& method, const std::string& path, const std::string& body = "",
                 const std::string& secret = "", const std::vector<std::pair<std::string, std::string>>& headers = {});
  Player Register(const std::string& name = "Player 4821");
  OpenedRun Open(const Player& p, int level = 1);
  Answer Submit(const Player& p, const OpenedRun& run, const json& log);
  // Waits up to `seconds` for the run to leave "queued"; returns the last GET answer.
  Answer AwaitDecision(const Player& p, const std::string& runId, double seconds = 20);
  Answer Board(int level, const std::string& query = "");

 private:
  StackOptions options_;
  std::filesystem::path dir_;
  std::unique_ptr<RedisServer> redis_;
  std::unique_ptr<server::Redis> db_;
  int port_ = 0;
  std::unique_ptr<Child> service_;
  std::vector<std::unique_ptr<Child>> workers_;
  int started_workers_ = 0;
  int service_starts_ = 0;
};

}  // namespace servertest
