#pragma once
// Game services that give online tickets for tests: each ticket asked for comes in the next
// Poll (a frame later), or never while `silent`.
#include <functional>
#include <optional>
#include <string>

#include "platform/GameServices.h"

class TicketService final : public platform::GameServices {
 public:
  static constexpr const char* kRunId = "0123456789abcdef0123456789abcdef";
  static constexpr uint64_t kSeed = 424242;

  bool silent = false;
  int asked = 0;
  std::function<void(std::optional<RunTicket>)> waiting;

  void Activate() override {}
  void Authenticate(std::function<void(bool)> done) override {
    if (done) done(true);
  }
  bool IsAuthenticated() const override { return true; }
  std::string LocalUserName() const override { return "Tester"; }
  void ReportScore(int64_t, std::string_view, std::function<void(bool)>) override {}
  void ShowLeaderboardUI() override {}
  void Poll() override {
    if (!waiting || silent) return;
    auto done = std::move(waiting);
    waiting = nullptr;
    done(RunTicket{kRunId, kSeed, "signed.ticket"});
  }
  bool RequestTicket(int, std::function<void(std::optional<RunTicket>)> done) override {
    ++asked;
    waiting = std::move(done);
    return true;
  }
};
