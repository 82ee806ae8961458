#pragma once
// A run ticket: what the service promised when it opened a run (which run, whose, which level,
// which seed, and when), signed with HMAC-SHA256 under the service's key so that a client can
// carry it back with the run log but cannot make or change one.
//   "1.<run_id>.<player_id>.<level>.<seed>.<issued_ms>.<hmac>"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Ticket {
  std::string runId;
  std::string playerId;
  int level = 0;
  uint64_t seed = 0;
  int64_t issuedMs = 0;  // Unix time in milliseconds
};

std::string SignTicket(const Ticket& ticket, std::string_view key);

struct TicketCheck {
  std::optional<Ticket> ticket;  // set when the ticket is valid
  std::string reason;            // why not, when it is not
};
// Checks the form and the signature, then the age: older than `lifetimeMs` is expired, and one
// issued more than a minute ahead of `nowMs` was not issued by a service with this clock.
TicketCheck CheckTicket(std::string_view text, std::string_view key, int64_t nowMs, int64_t lifetimeMs);

}  // namespace server
