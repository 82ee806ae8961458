/*
 * Starts real server processes for a test and talks to them over loopback, as a client would. A
 * child process wrapper does the forking, logging and reaping; the Redis server and the whole
 * stack are built on it. Start order matters: Redis must answer before the service starts, and the
 * service must report healthy before any worker does, while teardown goes the other way. Each
 * start-up wait polls with a deadline and throws with the process's own output when it runs out.
 * The stack's port and folder stay the same for its lifetime, so a killed service can be started
 * again over the same data.
 */
#include "server/tests/ServerFixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "server/common/Store.h"

namespace servertest {
namespace {

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Polls `ready` every 20 ms for up to `seconds`.
template <typename F>
bool WaitFor(F ready, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    SleepMs(20);
  }
  // One last look after the deadline, so a condition met during the final sleep still counts.
  return ready();
}

}  // namespace

// Binding to port 0 makes the kernel pick an unused port, and getsockname reads back which one.
// The socket is closed before returning so that the process given the number can bind it.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t size = sizeof a;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) != 0)
    throw std::runtime_error("no free port");
  close(fd);
  return ntohs(a.sin_port);
}

Child::Child(std::vector<std::string> argv, const std::filesystem::path& log) : log_(log) {
  std::vector<char*> args;
  // These pointers lead into the strings of `argv`, which is held by value and so outlives the
  // fork and exec. The list must end in a null pointer for execv.
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // Appending keeps earlier output when a process is started again on the same log, as Redis is
    // after a kill.
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    setenv("RUNNER_SCORES_KEY", kTestKey.c_str(), 1);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered output copied from
    // the test process; 127 is the shell's code for a command that could not be run.
    _exit(127);
  }
}

Child::~Child() {
  if (Running()) Kill(SIGTERM);
}

// Also reaps: waitpid returns 0 while the child runs and its pid once it has ended. The pid is
// then forgotten, so a later signal cannot reach another process that was given the same number.
bool Child::Running() {
  if (pid_ <= 0) return false;
  if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
  return pid_ > 0;
}

void Child::Kill(int signal) {
  if (pid_ <= 0) return;
  kill(pid_, signal);
  // A process asked to stop gets five seconds, then is stopped hard.
  if (!WaitFor([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; }, 5)) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
}

std::string Child::Output() const {
  std::ifstream in(log_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

RedisServer::RedisServer(const std::filesystem::path& dir, bool cluster)
    : dir_(dir), port_(FreePort()), cluster_(cluster) {
  std::ofstream conf(dir_ / "redis.conf");
  // With every append synced, a write that Redis has acknowledged survives a SIGKILL. Staying in
  // the foreground keeps Redis the direct child whose pid is signalled.
  conf << "bind 127.0.0.1\nport " << port_ << "\ndir " << dir_.string()
       << "\nappendonly yes\nappendfsync always\nsave \"\"\ndaemonize no\nlogfile \"\"\n";
  // The cluster's bus gets a free port of its own (by default it is the port + 10000).
  if (cluster_) conf << "cluster-enabled yes\ncluster-config-file nodes.conf\ncluster-port " << FreePort() << "\n";
}

void RedisServer::Start() {
  process_ = std::make_unique<Child>(std::vector<std::string>{RUNNER_REDIS_SERVER, (dir_ / "redis.conf").string()},
                                     dir_ / "redis.log");
  server::Redis probe(address(), 200);
  if (!WaitFor(
          [&] {
            // A RedisError means not up yet, so the polling goes on instead of ending the test.
            try {
              return probe.Command({"PING"}).str == "PONG";
            } catch (const server::RedisError&) {
              return false;
            }
          },
          10))
    throw std::runtime_error("redis-server did not start: " + process_->Output());
  if (!cluster_) return;
  // Every slot on this node (after a restart its nodes.conf has them already).
  probe.Command({"CLUSTER", "ADDSLOTSRANGE", "0", "16383"});
  // Slots being assigned is not enough: a cluster refuses keys until its state turns ok, so the
  // service must not start before that.
  if (!WaitFor([&] { return probe.Command({"CLUSTER", "INFO"}).str.find("cluster_state:ok") != std::string::npos; }, 10))
    throw std::runtime_error("the one-node cluster did not come up: " + process_->Output());
}

void RedisServer::KillHard() { process_->Kill(SIGKILL); }

Stack::Stack(StackOptions options) : options_(std::move(options)) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "runner-scores-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in place, hence the mutable buffer, and
  // creates the folder.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
  dir_ = tmpl;
  redis_ = std::make_unique<RedisServer>(dir_, options_.cluster);
  redis_->Start();
  db_ = std::make_unique<server::Redis>(redis_->address());
  // Chosen once, so a service started again after a kill answers on the same port.
  port_ = FreePort();
  StartService();
  for (int i = 0; i < options_.workers; ++i) StartWorker();
}

Stack::~Stack() {
  // Workers and service go before the Redis they use, and the folder goes last, once no process
  // writes to it. The error code keeps remove_all from throwing out of a destructor.
  workers_.clear();
  service_.reset();
  redis_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void Stack::StartService() {
  std::vector<std::string> argv{RUNNER_SCORES_BINARY, "--port", std::to_string(port_), "--redis",
                                "127.0.0.1:" + std::to_string(redis_->port()),
                                // Tests poll a lot from one address; those of the limits set theirs.
                                "--address-requests-per-minute", "1000000"};
  argv.insert(argv.end(), options_.serviceArgs.begin(), options_.serviceArgs.end());
  // Each start gets its own log, service-0.log and then service-1.log, so a failure message shows
  // only the output of the start that failed.
  service_ = std::make_unique<Child>(argv, dir_ / ("service-" + std::to_string(service_starts_++) + ".log"));
  // While nothing listens yet, Request gives status 0 instead of throwing, so this simply polls
  // again.
  if (!WaitFor([&] { return Request("GET", "/v1/health").status == 200; }, 10))
    throw std::runtime_error("runner-scores did not start: " + service_->Output());
}

void Stack::KillService() { service_->Kill(SIGKILL); }

void Stack::StartWorker() {
  // The counter never goes back, so a worker started after a kill is a new consumer with its own
  // log, not the old one resumed.
  const std::string name = "worker-" + std::to_string(started_workers_++);
  std::vector<std::string> argv{RUNNER_VERIFY_BINARY, "--redis", "127.0.0.1:" + std::to_string(redis_->port()),
                                "--consumer", name, "--claim-idle", std::to_string(options_.claimIdleSeconds)};
  if (options_.relaxTiming) argv.push_back("--relax-timing");
  argv.insert(argv.end(), options_.workerArgs.begin(), options_.workerArgs.end());
  // Killed workers stay in the list too: the indexes given to KillWorker keep their meaning, and
  // WorkerLines still reads their logs.
  workers_.push_back(std::make_unique<Child>(argv, dir_ / (name + ".log")));
}

void Stack::KillWorker(size_t i) { workers_.at(i)->Kill(SIGKILL); }

std::vector<std::string> Stack::WorkerLines() const {
  std::vector<std::string> lines;
  for (const auto& w : workers_) {
    std::stringstream in(w->Output());
    for (std::string line; std::getline(in, line);)
      if (line.rfind("verified ", 0) == 0 || line.rfind("rejected ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

Answer Stack::Request(const std::string& method, const std::string& path, const std::string& body,
                      const std::string& secret, const std::vector<std::pair<std::string, std::string>>& headers) {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(2, 0);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(10, 0);
  httplib::Request req;
  req.method = method;
  req.path = path;
  req.body = body;
  if (!body.empty()) req.set_header("Content-Type", "application/json");
  if (!secret.empty()) req.set_header("Authorization", "Bearer " + secret);
  for (const auto& [k, v] : headers) req.set_header(k, v);
  auto result = client.send(req);
  Answer a;
  // No answer at all, such as a refused connection or a timeout, is told by status 0.
  if (!result) return a;
  a.status = result->status;
  a.text = result->body;
  // Exceptions are off, so a body that is not JSON does not throw; the raw text is kept beside it.
  a.body = json::parse(result->body, nullptr, false);
  for (const auto& [k, v] : result->headers) a.headers[k] = v;
  return a;
}

Player Stack::Register(const std::string& name) {
  const Answer a = Request("POST", "/v1/players", json{{"name", name}}.dump());
  if (a.status != 201) throw std::runtime_error("register: " + a.text);
  return {a.body["player_id"], a.body["secret"]};
}

OpenedRun Stack::Open(const Player& p, int level) {
  const Answer a = Request("POST", "/v1/runs", json{{"level", level}}.dump(), p.secret);
  if (a.status != 201) throw std::runtime_error("open run: " + a.text);
  return {a.body["run_id"], a.body["ticket"], a.body["seed"]};
}

// Returns the answer unchecked, unlike Register and Open, so that tests can look at refusals as
// well.
Answer Stack::Submit(const Player& p, const OpenedRun& run, const json& log) {
  return Request("PUT", "/v1/runs/" + run.id, log.dump(), p.secret);
}

Answer Stack::AwaitDecision(const Player& p, const std::string& runId, double seconds) {
  Answer a;
  WaitFor(
      [&] {
        a = Request("GET", "/v1/runs/" + runId, "", p.secret);
        // The status code is tested first, so the body is read only from a successful answer. On a
        // timeout the caller gets the last answer, still "queued", and its own check fails with
        // that text.
        return a.status == 200 && a.body.value("status", "") != "queued";
      },
      seconds);
  return a;
}

Answer Stack::Board(int level, const std::string& query) {
  // The query is appended as it is, so it must bring its own "?".
  return Request("GET", "/v1/boards/" + server::BoardName(level) + query);
}

}  // namespace servertest
