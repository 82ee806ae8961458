// Redis Cluster slots: every key a script of the service touches at once lies in one slot (a
// cluster refuses a script whose keys do not), checked with the cluster's own hash of a key,
// and the whole service run on a real one-node cluster, which would refuse any that did not.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/LevelProgress.h"
#include "server/common/Store.h"
#include "server/tests/ServerFixture.h"
#include "server/tests/TestRuns.h"

namespace servertest {
namespace {

// The slot Redis Cluster gives a key: CRC16 (XMODEM) of its hash tag (the text between its first
// "{" and the first "}" after it, when that is not empty), or of the whole key, modulo 16384.
uint16_t Crc16(std::string_view bytes) {
  uint16_t crc = 0;
  for (const unsigned char c : bytes) {
    crc ^= static_cast<uint16_t>(c << 8);
    for (int bit = 0; bit < 8; ++bit) crc = static_cast<uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  return crc;
}
int Slot(std::string_view key) {
  const size_t open = key.find('{');
  if (open != std::string_view::npos) {
    const size_t close = key.find('}', open + 1);
    if (close != std::string_view::npos && close > open + 1) key = key.substr(open + 1, close - open - 1);
  }
  return Crc16(key) % 16384;
}

TEST(KeySlots, TheClustersHashOfAKey) {
  EXPECT_EQ(Crc16("123456789"), 0x31C3);  // the check value of CRC16/XMODEM
  EXPECT_EQ(Slot("{user1000}.following"), Slot("{user1000}.followers"));
  EXPECT_EQ(Slot("foo{}{bar}"), Crc16("foo{}{bar}") % 16384);  // an empty tag: the whole key
  EXPECT_EQ(Slot("foo{{bar}}zap"), Crc16("{bar") % 16384);
}

TEST(KeySlots, EachScriptsKeysShareTheSlotOfTheRunsBoard) {
  for (int level = 1; level <= levels::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string run = server::NewRunId(level);
    ASSERT_EQ(server::LevelOfRunId(run), level);
    // Submitting: the run and its board's stream. A verdict: the run, the board, the board's
    // runs and the stream.
    const int slot = Slot(server::RunKey(run));
    for (const std::string& key : {server::StreamKey(level), server::BoardKey(level), server::BoardRunsKey(level)})
      EXPECT_EQ(Slot(key), slot) << key;
  }
  // An id of an earlier build (all random digits) names no board and is read at its old key.
  EXPECT_FALSE(server::LevelOfRunId("ff0123456789abcdef0123456789abcd"));
  EXPECT_EQ(server::RunKey("ff0123456789abcdef0123456789abcd"), "run:ff0123456789abcdef0123456789abcd");
}

TEST(KeySlots, TheServicePlaysThroughOnARedisCluster) {
  // On a cluster each worker reads one board's stream: a read over several is refused there.
  Stack stack(StackOptions().Cluster().Worker({"--levels", "1"}));
  const std::string run = server::NewRunId(1);
  for (const std::string& key : {server::RunKey(run), server::BoardKey(1), server::StreamKey(1)})
    EXPECT_EQ(stack.db().Command({"CLUSTER", "KEYSLOT", key}).integer, Slot(key)) << key;
  // The cluster does refuse a script across slots, so what passes below passes for a reason.
  const auto across = stack.db().Command({"EVAL", "return 1", "2", server::BoardKey(1), server::BoardKey(2)});
  ASSERT_TRUE(across.IsError());
  EXPECT_NE(across.str.find("CROSSSLOT"), std::string::npos) << across.str;

  const Player me = stack.Register("Clustered");
  const OpenedRun opened = stack.Open(me);
  const json log = HonestLog(opened, 1, SomeInputs(opened, 2));
  ASSERT_EQ(stack.Submit(me, opened, log).status, 202);
  ASSERT_EQ(stack.Submit(me, opened, log).status, 202);  // the same PUT again
  const Answer verdict = stack.AwaitDecision(me, opened.id);
  ASSERT_EQ(verdict.body.value("status", ""), "verified") << verdict.text;
  const Answer board = stack.Board(1, "?around=" + me.id);
  ASSERT_EQ(board.status, 200) << board.text;
  EXPECT_EQ(board.body["rank"], 1) << board.text;
  EXPECT_EQ(board.body["top"][0]["name"], "Clustered") << board.text;
  EXPECT_EQ(board.body["top"][0]["run_id"], opened.id) << board.text;
  EXPECT_EQ(stack.Request("GET", "/v1/runs/" + opened.id + "/log").status, 200);
}

TEST(KeySlots, BoardsOfAnEarlierBuildKeepTheirScoresAndLogs) {
  Stack stack(StackOptions().Workers(0));
  server::Redis& db = stack.db();
  const Player me = stack.Register("Old Timer");
  const std::string oldRun = "ff0123456789abcdef0123456789abcd";
  db.Command({"ZADD", "board:1", "4200", me.id});
  db.Command({"HSET", "board:1:runs", me.id, oldRun});
  db.Command({"HSET", server::LegacyRunKey(oldRun), "player", me.id, "level", "1", "seed", "7", "status", "verified",
              "score", "4200", "claim", "4200", "log", R"({"inputs":{"seed":7}})"});
  stack.KillService();
  stack.StartService();  // the service renames the old boards as it starts
  const Answer board = stack.Board(1);
  ASSERT_EQ(board.body["total"], 1) << board.text;
  EXPECT_EQ(board.body["top"][0]["score"], 4200);
  EXPECT_EQ(board.body["top"][0]["run_id"], oldRun);
  EXPECT_EQ(stack.Request("GET", "/v1/runs/" + oldRun + "/log").body.value("score", 0), 4200);
  EXPECT_EQ(db.Command({"EXISTS", "board:1"}).integer, 0);
}

}  // namespace
}  // namespace servertest
