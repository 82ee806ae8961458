/*
 * Builds a Settings from the environment and the command line. The key from the environment is
 * read first and the options then run left to right, so --key-file replaces it and a repeated
 * option replaces its earlier value, except that versions and levels add up. What depends on the
 * whole line, the key's length and two defaults, waits until the loop is done. Bad input ends the
 * process, so a caller gets only a Settings that passed.
 */
#include "server/common/Settings.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace server {
namespace {

[[noreturn]] void Fail(const char* program, const std::string& message, const char* usage) {
  std::fprintf(stderr, "%s: %s\n%s", program, message.c_str(), usage);
  std::exit(2);
}

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  // Empty items are dropped: "1,,3," gives "1" and "3", and an empty text gives an empty list.
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(item);
  return out;
}

// A text file usually ends in a newline, which would otherwise become part of the signing key and
// change every signature.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

Settings ParseSettings(int argc, char** argv, const char* program, const char* usage) {
  Settings s;
  if (const char* key = std::getenv("RUNNER_SCORES_KEY")) s.key = key;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--relax-timing") {
      s.relaxTiming = true;
      continue;
    }
    if (name == "--help") {
      std::fputs(usage, stdout);
      std::exit(0);
    }
    // Each option that reaches this point takes a value, so a name in last place fails here, even
    // an unknown one.
    if (i + 1 >= argc) Fail(program, "missing value for " + std::string(name), usage);
    const std::string value = argv[++i];
    try {
      if (name == "--redis") s.redis = ParseRedisAddress(value);
      else if (name == "--bind") s.bind = value;
      else if (name == "--port") s.port = std::stoi(value);
      else if (name == "--threads") s.threads = std::stoi(value);
      else if (name == "--key-file") {
        std::ifstream in(value);
        if (!in) Fail(program, "cannot read the key file " + value, usage);
        std::stringstream text;
        text << in.rdbuf();
        s.key = Trimmed(text.str());
      } else if (name == "--ticket-lifetime") s.ticketLifetimeMs = static_cast<int64_t>(std::stod(value) * 1000);
      else if (name == "--max-body") s.maxBodyBytes = std::stoul(value);
      else if (name == "--origins") s.origins = SplitCommas(value);
      else if (name == "--player-writes-per-minute") s.playerWritesPerMinute = std::stoi(value);
      else if (name == "--address-requests-per-minute") s.addressRequestsPerMinute = std::stoi(value);
      else if (name == "--claim-idle") s.claimIdleMs = static_cast<int64_t>(std::stod(value) * 1000);
      else if (name == "--consumer") s.consumer = value;
      else if (name == "--versions") {
        for (auto& v : SplitCommas(value)) s.versions.insert(v);
      } else if (name == "--levels") {
        for (auto& v : SplitCommas(value)) s.levels.insert(std::stoi(v));
      } else Fail(program, "unknown option " + std::string(name), usage);
    } catch (const std::logic_error&) {
      Fail(program, "bad value for " + std::string(name) + ": " + value, usage);
    }
  }
  if (s.key.size() < 32)
    Fail(program, "the signing key (RUNNER_SCORES_KEY or --key-file) must be at least 32 bytes", usage);
  if (s.levels.empty())
    for (int level = 1; level <= 10; ++level) s.levels.insert(level);
  if (s.consumer.empty()) {
    // The zeroed array and the byte held back keep the name terminated even when gethostname cuts
    // it. The process id tells apart workers on one host.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    s.consumer = std::string(host) + "-" + std::to_string(getpid());
  }
  return s;
}

}  // namespace server
