// The scores service's load figures, each on a real stack of its own on 127.0.0.1 (Redis with
// AOF, runner-scores, runner-verify), with redis-benchmark on the same Redis as the yardstick:
//   accepted submissions per second (wrk against PUT /v1/runs/{id}, each request a new run),
//   verification throughput with 1, 2 and 4 workers (runs and game seconds replayed a second),
//   board reads p50/p99 with 10^6 and 10^7 entries on one board, Redis memory per million.
// Bounded: every part has a fixed size or duration, and the program stops by itself.
//   runner-scores-bench [--quick] [--parts submissions,verification,boards]
//   (--quick: small sizes, for a look at the numbers' shape; --parts: only those)
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/common/Store.h"
#include "server/tests/ServerFixture.h"
#include "server/tests/TestRuns.h"
#include "server/verify/RunReplay.h"

using namespace servertest;
using Clock = std::chrono::steady_clock;

namespace {

// Turns a steady_clock duration into fractional seconds, so 1500 ms gives 1.5; the board reads
// multiply this by 1000 to report milliseconds.
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Collects what the command writes to stdout. The exit status is dropped and a pipe that cannot be
// opened gives an empty string, so a failed tool shows up only as missing text in the report.
std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// The colon in the search text keeps it from matching longer field names such as used_memory_rss.
// Twelve is the length of "used_memory:", and stoll stops at the end of the number.
int64_t UsedMemory(server::Redis& db) {
  const std::string info = db.Command({"INFO", "memory"}).str;
  const auto at = info.find("used_memory:");
  return std::stoll(info.substr(at + 12));
}

// Both request limits are passed as 0 because the whole load comes from one address. The three
// parts all ask for 0 workers: submissions are counted while they stay queued, and Verification
// starts its workers itself.
StackOptions Unlimited(int workers) {
  return StackOptions().Workers(workers).Service(
      {"--player-writes-per-minute", "0", "--address-requests-per-minute", "0", "--threads", "16"});
}

// Runs `work(i)` for i in [0, n) on `threads` threads.
template <typename F>
void Parallel(size_t n, int threads, F work) {
  // Calls of work overlap, so each must write only to what belongs to its own index. The joins
  // make all results visible to the caller. An exception leaving work would end the program, since
  // it runs directly on a std::thread.
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // The atomic increment gives each index to exactly one thread. With n = 3 and 8 threads,
      // indices 0 to 2 are worked and the threads stop on 3 to 10.
      for (size_t i; (i = next++) < n;) work(i);
    });
  for (auto& t : pool) t.join();
}

// A run ready to be sent: the player's secret authorises it, the opened run supplies the id and
// the log is the request body.
struct Prepared {
  Player player;
  OpenedRun run;
  json log;
};

// Does the registering and opening ahead of time, so that the timed phases do not pay for it.
// Players are registered in a first pass that must finish before the second pass reads them.
std::vector<Prepared> PrepareRuns(Stack& stack, size_t runs, size_t runsPerPlayer, bool honest) {
  // Rounds up so that a last, partly filled player still exists: 41 runs at 20 each need (41 + 19)
  // / 20 = 3 players.
  std::vector<Player> players((runs + runsPerPlayer - 1) / runsPerPlayer);
  Parallel(players.size(), 8, [&](size_t i) { players[i] = stack.Register("Bench " + std::to_string(i)); });
  std::vector<Prepared> out(runs);
  Parallel(runs, 8, [&](size_t i) {
    out[i].player = players[i / runsPerPlayer];
    out[i].run = stack.Open(out[i].player);
    // Honest logs are meant for replay, with inputs varied over 50 patterns. The other kind serves
    // the submissions part, where no worker replays anything.
    out[i].log = honest ? HonestLog(out[i].run, 1, SomeInputs(out[i].run, static_cast<int>(i % 50)))
                        : LogFor(out[i].run, 1, 0);
  });
  return out;
}

void RedisYardstick(Stack& stack) {
  std::printf("\n== redis-benchmark on the same Redis (50 clients, no pipelining): requests per second\n");
  const std::string out = Run("redis-benchmark -h 127.0.0.1 -p " + std::to_string(stack.redis().port()) +
                              " -q --csv -n 100000 -c 50 -t ping,set,get,hset,zadd 2>/dev/null");
  std::fputs(out.c_str(), stdout);
}

void Submissions(bool quick) {
  Stack stack(Unlimited(0));
  RedisYardstick(stack);
  // The supply must outlast the timed phase: 80,000 runs in 3 s cover up to about 26,667
  // submissions per second.
  const size_t runs = quick ? 5000 : 80000;
  const int seconds = quick ? 2 : 3;
  const auto prepared = PrepareRuns(stack, runs, 20, false);
  const std::string lua = "/tmp/runner-scores-bench-" + std::to_string(getpid()) + ".lua";
  {
    // The enclosing block closes, and so flushes, the script before wrk is started on it.
    std::ofstream out(lua);
    // LuaJIT holds at most 65,536 constants in one function: the table is filled by a function
    // for each ten thousand runs.
    out << "local runs = {}\n";
    // Run 0 opens the first filling function; run 10,000 closes it and opens the next, so 80,000
    // runs make eight functions.
    for (size_t i = 0; i < prepared.size(); ++i) {
      // (A leading ';' keeps Lua from reading the parenthesis as a call of the line before.)
      if (i % 10000 == 0) out << (i ? "end)()\n" : "") << ";(function() local t = runs\n";
      const auto& p = prepared[i];
      // The [==[ ]==] long brackets let the JSON's quotes and backslashes stand unescaped in Lua.
      out << "t[#t + 1] = {\"/v1/runs/" << p.run.id << "\",\"" << p.player.secret << "\",[==[" << p.log.dump()
          << "]==]}\n";
    }
    // Each wrk thread has its own Lua state, so setup hands out offsets 0 to 3 and each thread
    // steps by the stride. Offset 1 with stride 4 sends table entries 2, 6, 10 and so on, and no
    // two threads send the same run before the table wraps round.
    out << "end)()\n"
           "local n = 0\n"
           "function setup(thread) thread:set('offset', n); n = n + 1 end\n"
           "function init(args) stride = tonumber(args[1]); i = offset end\n"
           "function request()\n"
           "  local r = runs[(i % #runs) + 1]; i = i + stride\n"
           "  return wrk.format('PUT', r[1], {['Authorization'] = 'Bearer ' .. r[2],\n"
           "                    ['Content-Type'] = 'application/json'}, r[3])\n"
           "end\n";
  }
  std::printf("\n== submissions: wrk, 4 threads, 64 connections, %d s, each PUT a run of its own (%zu prepared)\n",
              seconds, runs);
  // The 4 after "--" reaches the script's init as the stride and must equal the thread count in
  // -t4; otherwise threads would share runs or skip some.
  const std::string out = Run("wrk -t4 -c64 -d" + std::to_string(seconds) + "s --latency -s " + lua +
                              " http://127.0.0.1:" + std::to_string(stack.port()) + " -- 4 2>&1");
  std::remove(lua.c_str());
  std::fputs(out.c_str(), stdout);
  // Counts the entries on the stream rather than wrk's own responses, so refused requests do not
  // enter the figure. This relies on there being no worker on this stack.
  const long long accepted = stack.db().Command({"XLEN", server::StreamKey(1)}).integer;
  std::printf("figure: accepted submissions per second: %.0f (%lld queued in %d s%s)\n",
              static_cast<double>(accepted) / seconds, accepted, seconds,
              static_cast<size_t>(accepted) >= runs ? "; every prepared run was sent: at least this" : "");
}

// Each worker count gets a fresh stack whose queue is filled completely before any worker starts,
// so the wall time measures draining and not submitting.
void Verification(bool quick) {
  std::printf("\n== verification: queued runs replayed by N workers (one process, one core each)\n");
  for (int workers : {1, 2, 4}) {
    Stack stack(Unlimited(0));
    // The work grows with the workers (200, 400 and 800 runs), so with perfect scaling the wall
    // time would stay the same.
    const size_t runs = static_cast<size_t>((quick ? 40 : 200) * workers);
    auto prepared = PrepareRuns(stack, runs, 1, true);
    double gameSeconds = 0;
    for (const auto& p : prepared) {
      // This replay only learns how much game time the log holds; it happens before the clock
      // starts.
      gameSeconds += Replayed(p.log).gameSeconds;
      stack.Submit(p.player, p.run, p.log);
    }
    // Started before the workers, so their start-up time is part of the figure.
    const auto start = Clock::now();
    for (int w = 0; w < workers; ++w) stack.StartWorker();
    for (;;) {
      const auto groups = stack.db().Command({"XINFO", "GROUPS", server::StreamKey(1)});
      if (!groups.elements.empty()) {
        const auto& g = groups.elements[0];
        // Starting at -1 keeps the loop polling when a field is absent from the reply.
        long long pending = -1, lag = -1;
        for (size_t i = 0; i + 1 < g.elements.size(); i += 2) {
          if (g.elements[i].str == "pending") pending = g.elements[i + 1].integer;
          if (g.elements[i].str == "lag") lag = g.elements[i + 1].integer;
        }
        // Pending counts entries delivered but not yet acknowledged, lag those not yet delivered.
        // Only both at zero mean the queue is finished; lag alone reaches zero while the last runs
        // are still being replayed.
        if (pending == 0 && lag == 0) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double wall = Seconds(Clock::now() - start);
    // For example, 400 runs holding 12,000 game seconds, done by 2 workers in 10 s, give 40
    // runs/s, 1200 game seconds per second and 600x per worker.
    std::printf("figure: %d worker(s): %zu runs in %.2f s: %.0f runs/s; %.0f game seconds replayed per second, "
                "%.0fx real time per worker\n",
                workers, runs, wall, runs / wall, gameSeconds / wall, gameSeconds / wall / workers);
  }
}

void Boards(bool quick) {
  for (const int64_t entries : quick ? std::vector<int64_t>{100'000} : std::vector<int64_t>{1'000'000, 10'000'000}) {
    Stack stack(Unlimited(0));
    server::Redis& db = stack.db();
    const int64_t before = UsedMemory(db);
    // The fixed seed gives the same scores and the same sequence of looked-up players on every
    // run.
    std::mt19937_64 random(7);
    const auto fillStart = Clock::now();
    constexpr int64_t kBatch = 1000, kDepth = 20;
    // Only the innermost loop advances i. A round trip carries 20 ZADDs of 1000 members, so
    // 100,000 entries take five pipelines.
    for (int64_t i = 0; i < entries;) {
      std::vector<std::vector<std::string>> commands;
      for (int64_t d = 0; d < kDepth && i < entries; ++d) {
        std::vector<std::string> zadd{"ZADD", server::BoardKey(1)};
        for (int64_t k = 0; k < kBatch && i < entries; ++k, ++i) {
          // Room for 32 digits and the terminating NUL. The zero-padded counter makes every member
          // distinct and as long as a real player id, which the memory figure depends on.
          char id[33];
          std::snprintf(id, sizeof id, "%032llx", static_cast<unsigned long long>(i));
          zadd.push_back(std::to_string(random() % 5'000'000));
          zadd.push_back(id);
        }
        commands.push_back(std::move(zadd));
      }
      db.Pipeline(commands);
    }
    const double fill = Seconds(Clock::now() - fillStart);
    const int64_t after = UsedMemory(db);
    std::printf("\n== a board of %lld entries (filled in %.1f s)\n", static_cast<long long>(entries), fill);
    // Equals bytes per entry: growth of 120,000,000 bytes over a million entries prints 120.0 MB.
    std::printf("figure: Redis memory per million board entries: %.1f MB (sorted set of 32-hex player ids)\n",
                (after - before) / 1e6 / (entries / 1e6));

    httplib::Client client("127.0.0.1", stack.port());
    // One kept-open connection, so that reads are not charged for connecting each time.
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    for (const bool around : {false, true}) {
      std::vector<double> ms;
      const int reads = quick ? 500 : 3000;
      for (int r = 0; r < reads; ++r) {
        char id[33];
        // Same format as in the filling loop and below entries, so the player asked for is on the
        // board.
        std::snprintf(id, sizeof id, "%032llx", static_cast<unsigned long long>(random() % entries));
        const std::string path = "/v1/boards/high_score?top=10" + (around ? std::string("&around=") + id : "");
        const auto t = Clock::now();
        const auto res = client.Get(path.c_str());
        ms.push_back(Seconds(Clock::now() - t) * 1000);
        if (!res || res->status != 200) {
          std::printf("read failed\n");
          // Leaves the whole part, including any larger board still to come.
          return;
        }
      }
      std::sort(ms.begin(), ms.end());
      // With 3000 sorted reads, p50 is element 1500 and p99 element 2970.
      std::printf("figure: board reads (%s), %lld entries: p50 %.3f ms, p99 %.3f ms (%d reads, one client)\n",
                  around ? "top 10 and around a random player" : "top 10", static_cast<long long>(entries),
                  ms[ms.size() / 2], ms[ms.size() * 99 / 100], reads);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  std::string parts = "submissions,verification,boards";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quick") quick = true;
    else if (a == "--parts" && i + 1 < argc) parts = argv[++i];
    else {
      // Reached by an unknown argument and also by --parts as the last word, without its value.
      std::fprintf(stderr, "usage: runner-scores-bench [--quick] [--parts submissions,verification,boards]\n");
      return 2;
    }
  }
  // A substring search, so the order in the list does not matter: parts run in the order below,
  // and an unknown name selects nothing.
  const auto wanted = [&](const char* part) { return parts.find(part) != std::string::npos; };
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // lines as they come, into a pipe or a file too
  std::printf("runner-scores-bench%s: %u cores\n", quick ? " --quick" : "", std::thread::hardware_concurrency());
  if (wanted("submissions")) Submissions(quick);
  if (wanted("verification")) Verification(quick);
  if (wanted("boards")) Boards(quick);
  return 0;
}
