// The service's rules on their own: tickets, names, whole numbers, board names.
#include <gtest/gtest.h>

#include "server/common/Names.h"
#include "server/common/Reasons.h"
#include "server/common/Store.h"
#include "server/common/Ticket.h"
#include "server/common/Validation.h"

namespace {

using namespace server;

const std::string kKey(32, 'k');
// The level stands between two dots in the signed text, as ".3.", which the test of changed fields
// below relies on.
const Ticket kTicket{"0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210", 3, 4242, 1'700'000'000'000};

TEST(Tickets, ASignedTicketChecksAndGivesBackWhatWasSigned) {
  // The clock is an argument, so no test has to wait: here the ticket is 1,000 ms old against a
  // limit of 60,000 ms.
  const auto check = CheckTicket(SignTicket(kTicket, kKey), kKey, kTicket.issuedMs + 1000, 60'000);
  ASSERT_TRUE(check.ticket) << check.reason;
  EXPECT_EQ(check.ticket->runId, kTicket.runId);
  EXPECT_EQ(check.ticket->playerId, kTicket.playerId);
  EXPECT_EQ(check.ticket->level, 3);
  EXPECT_EQ(check.ticket->seed, 4242u);
  EXPECT_EQ(check.ticket->issuedMs, kTicket.issuedMs);
}

TEST(Tickets, EveryChangeOrMissingPartIsRefusedWithItsReason) {
  const std::string good = SignTicket(kTicket, kKey);
  // The last dot parts the fields from the signature, so this keeps the fields alone, without that
  // dot.
  const std::string body = good.substr(0, good.rfind('.'));
  std::string otherLevel = good;
  // Both ids are hex digits without dots, so the first ".3." found is the level. The old signature
  // stays on, which is what makes the changed ticket invalid.
  otherLevel.replace(otherLevel.find(".3."), 3, ".4.");
  const struct {
    const char* what;
    std::string ticket, key;
    int64_t now;
    const char* reason;
  } cases[] = {
      {"empty", "", kKey, kTicket.issuedMs, reasons::kTicketUnsigned},
      {"fields without a signature", body, kKey, kTicket.issuedMs, reasons::kTicketUnsigned},
      {"an empty signature", body + ".", kKey, kTicket.issuedMs, reasons::kTicketUnsigned},
      {"a field changed", otherLevel, kKey, kTicket.issuedMs, reasons::kTicketInvalid},
      {"signed with another key", SignTicket(kTicket, std::string(32, 'x')), kKey, kTicket.issuedMs,
       reasons::kTicketInvalid},
      {"a part added", good + ".1", kKey, kTicket.issuedMs, reasons::kTicketInvalid},
      {"expired", good, kKey, kTicket.issuedMs + 60'001, reasons::kTicketExpired},
      {"issued in the future", good, kKey, kTicket.issuedMs - 120'000, reasons::kTicketInvalid},
  };
  // The times sit around the 60,000 ms limit: an age of 60,001 ms is expired, while a ticket
  // issued 120,000 ms ahead of the clock is invalid, not expired.
  for (const auto& c : cases) {
    const auto check = CheckTicket(c.ticket, c.key, c.now, 60'000);
    EXPECT_FALSE(check.ticket) << c.what;
    EXPECT_EQ(check.reason, c.reason) << c.what;
  }
}

TEST(Names, TrimmedBoundedAndFreeOfControlCharacters) {
  EXPECT_EQ(CleanName("  Player 4821\t"), "Player 4821");
  EXPECT_EQ(CleanName("Zoë 🐦"), "Zoë 🐦");
  EXPECT_EQ(CleanName(std::string(24, 'a')), std::string(24, 'a'));
  // The bound of 24 counts characters, not bytes: these are 24 characters in 72 bytes of UTF-8.
  EXPECT_EQ(CleanName("日本語の名前日本語の名前日本語の名前日本語の名前"), "日本語の名前日本語の名前日本語の名前日本語の名前");
  // A tab is trimmed at the ends but refused inside. The later entries are a C1 control, the line
  // separator U+2028, and malformed UTF-8: bytes that never occur, an overlong form, a surrogate
  // and a sequence cut short.
  for (const char* bad : {"", "   ", "a\nb", "a\rb", "bell\a", "a\tb", "esc\x1b[31m", "del\x7f", "c1\xc2\x85", "\xe2\x80\xa8",
                          "\xff\xfe", "\xc0\xaf", "\xed\xa0\x80", "cut\xe2\x82"})
    EXPECT_FALSE(CleanName(bad)) << "'" << bad << "'";
  EXPECT_FALSE(CleanName(std::string(25, 'a')));
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // at "nul", an acceptable name.
  EXPECT_FALSE(CleanName(std::string("nul\0here", 8)));
}

TEST(Numbers, OnlyWholeNumbersWithinTheBound) {
  const auto j = nlohmann::json::parse(
      R"({"ok": 7, "zero": 0, "max": 2147483647, "neg": -1, "half": 2.5, "whole float": 3.0, "text": "5",
          "huge": 18446744073709551615, "null": null})");
  EXPECT_EQ(WholeNumber(j, "ok"), 7);
  EXPECT_EQ(WholeNumber(j, "zero"), 0);
  EXPECT_EQ(WholeNumber(j, "max"), 2147483647);
  // The same value passes under the default bound, so this shows that the caller's bound is
  // applied.
  EXPECT_FALSE(WholeNumber(j, "max", kMaxScore));
  // A float is refused even when its value is whole, and 18446744073709551615 must not wrap round
  // to -1 or any other signed value.
  for (const char* bad : {"neg", "half", "whole float", "text", "huge", "null", "missing"})
    EXPECT_FALSE(WholeNumber(j, bad)) << bad;
  EXPECT_EQ(WholeNumberText("10", 100), 10);
  for (const char* bad : {"", "-1", "1.5", "101", "1e2", " 5", "5x"}) EXPECT_FALSE(WholeNumberText(bad, 100)) << bad;
}

TEST(Boards, NamedAsTheGameNamesItsLeaderboards) {
  EXPECT_EQ(BoardName(1), "high_score");
  EXPECT_EQ(BoardName(3), "high_score_level3");
  EXPECT_EQ(LevelOfBoard("high_score"), 1);
  EXPECT_EQ(LevelOfBoard("high_score_level10"), 10);
  // Each level has one name only: level 1 has no suffix, a leading zero is refused, and level 11
  // is past the last board.
  for (const char* bad : {"", "high_score_level1", "high_score_level11", "high_score_level03", "level-1"})
    EXPECT_FALSE(LevelOfBoard(bad)) << bad;
}

}  // namespace
