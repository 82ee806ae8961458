/*
 * Writes tickets as dotted text and reads them back. SignTicket appends an HMAC to the fields
 * joined by Body, and CheckTicket recomputes it over the received text itself. The checks run in a
 * fixed order: the number of parts, the signature, the fields, then the age. Fields are therefore
 * parsed only once the signature has matched.
 */
#include "server/common/Ticket.h"

#include <charconv>
#include <vector>

#include "server/common/Crypto.h"
#include "server/common/Reasons.h"

namespace server {
namespace {

constexpr int64_t kClockSlackMs = 60'000;

std::string Body(const Ticket& t) {
  return "1." + t.runId + "." + t.playerId + "." + std::to_string(t.level) + "." + std::to_string(t.seed) + "." +
         std::to_string(t.issuedMs);
}

bool IsHexId(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

template <typename T>
bool ParseNumber(std::string_view s, T& out) {
  // Twenty characters fit the largest uint64_t, 18446744073709551615. A value too big for T fails
  // in from_chars, and "12x" fails because parsing must reach the end.
  if (s.empty() || s.size() > 20) return false;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  return error == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::string SignTicket(const Ticket& ticket, std::string_view key) {
  const std::string body = Body(ticket);
  return body + "." + HmacSha256Hex(key, body);
}

TicketCheck CheckTicket(std::string_view text, std::string_view key, int64_t nowMs, int64_t lifetimeMs) {
  if (text.empty()) return {std::nullopt, reasons::kTicketUnsigned};
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Eight parts are enough to show that a text has too many, so one full of dots is not split to
  // its end.
  while (parts.size() < 8) {
    const size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() == 6) return {std::nullopt, reasons::kTicketUnsigned};  // the fields without a signature
  if (parts.size() != 7 || parts[0] != "1") return {std::nullopt, reasons::kTicketInvalid};
  const std::string_view signature = parts[6];
  // The extra 1 is the dot before the signature, which SignTicket leaves out of the signed text.
  const std::string_view body = text.substr(0, text.size() - signature.size() - 1);
  if (signature.empty()) return {std::nullopt, reasons::kTicketUnsigned};
  if (!ConstantTimeEquals(signature, HmacSha256Hex(key, body))) return {std::nullopt, reasons::kTicketInvalid};

  Ticket t;
  t.runId = std::string(parts[1]);
  t.playerId = std::string(parts[2]);
  if (!IsHexId(t.runId) || !IsHexId(t.playerId) || !ParseNumber(parts[3], t.level) || !ParseNumber(parts[4], t.seed) ||
      !ParseNumber(parts[5], t.issuedMs))
    return {std::nullopt, reasons::kTicketInvalid};
  if (t.issuedMs > nowMs + kClockSlackMs) return {std::nullopt, reasons::kTicketInvalid};
  // An age of exactly lifetimeMs still passes.
  if (nowMs - t.issuedMs > lifetimeMs) return {std::nullopt, reasons::kTicketExpired};
  return {std::move(t), {}};
}

}  // namespace server
