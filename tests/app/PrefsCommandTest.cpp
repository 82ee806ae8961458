/*
 * Runs the prefs command in-process on the record of a temporary data folder and checks its
 * status, stdout and stderr. Each call of the fixture's Run is a whole command, so what one call
 * sets has to reach the next through the record. Some tests also open record.sqlite directly, to
 * see the type a value is stored with, to hold it locked or to put in keys the command must hide.
 * Status 0 means success, 2 a refused word or value, and 1 a record that could not be changed.
 */
#include "app/PrefsCommand.h"

#include "platform/DataFolderLock.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <initializer_list>

using ::testing::HasSubstr;

namespace {

class PrefsCommandTest : public ::testing::Test {
protected:
  void SetUp() override { platform::Log::SetQuiet(true); }
  void TearDown() override {
    // The data folder is a setting of the whole process, so it is reset here lest a later test go
    // on using this one's folder.
    platform::Device::SetDataFolder({});
    platform::Log::SetQuiet(false);
  }

  struct Result {
    int code;
    std::string out, err;
  };
  // Runs `prefs --data-dir <temp> ARGS...`.
  Result Run(std::initializer_list<std::string> args) {
    // The folder goes in front of the test's own words, so Run({}) is a command without any
    // action, which lists the record.
    std::vector<std::string> all = {"--data-dir", folder.Path().string()};
    all.insert(all.end(), args);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RunPrefsCommand(all);
    std::string err = testing::internal::GetCapturedStderr();
    return {code, testing::internal::GetCapturedStdout(), std::move(err)};
  }

  TempFolder folder;
};

TEST_F(PrefsCommandTest, SetsNumbersAndTextsAndListsThemSorted) {
  // Walks the border between numbers and texts: "+7" is listed as 7, so it was taken as a number,
  // while 2147483648 is one more than a 32-bit int holds and " 5" keeps its space, so both stay
  // text. In "Eq=a=b" the first '=' parts key from value and the second belongs to the value.
  EXPECT_EQ(Run({"--set", "Coins=250", "--set", "Name=Ada Lovelace", "--set", "Neg=-12", "--set",
                 "Plus=+7", "--set", "Big=2147483648", "--set", "Spaced= 5", "--set", "Eq=a=b",
                 "--set", "Blank="})
                .code,
            0);

  const Result list = Run({});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out,
            "Big=2147483648\nBlank=\nCoins=250\nEq=a=b\nName=Ada Lovelace\nNeg=-12\nPlus=7\n"
            "Spaced= 5\n");

  // The listing looks the same for a number and for a text of digits, so the types are checked in
  // the store itself.
  platform::PreferenceStore store;
  ASSERT_TRUE(store.Open(folder / "record.sqlite"));
  EXPECT_EQ(store.GetInt("Coins"), 250);
  EXPECT_EQ(store.GetInt("Neg"), -12);
  EXPECT_EQ(store.GetString("Big"), "2147483648") << "beyond 32 bits is text";
  EXPECT_EQ(store.GetString("Spaced"), " 5");
  EXPECT_TRUE(store.HasKey("Blank"));
  EXPECT_EQ(store.GetInt("Blank", -1), -1) << "an empty value is text";
}

TEST_F(PrefsCommandTest, ActionsRunInOrderAndResetEmptiesTheRecord) {
  ASSERT_EQ(Run({"--set", "A=1", "--set", "B=2"}).code, 0);
  // The reset stands between the sets: it drops A, B and the new C, while D and the second A come
  // after it and remain.
  ASSERT_EQ(Run({"--set", "C=3", "--reset", "--set", "D=4", "--set", "A=x"}).code, 0);
  EXPECT_EQ(Run({}).out, "A=x\nD=4\n");
  ASSERT_EQ(Run({"--reset"}).code, 0);
  EXPECT_EQ(Run({}).out, "");
}

TEST_F(PrefsCommandTest, BadUsageSaysWhyAndChangesNothing) {
  ASSERT_EQ(Run({"--set", "Kept=1"}).code, 0);
  const std::vector<std::vector<std::string>> cases = {
      {"--set"},
      {"--set", "NoEquals"},
      {"--set", "=5"},
      {"--set", "Lost=2", "--set", "bad"},  // nothing is applied when any word is wrong
      {"--reset", "--frobnicate"},
      {"--data-dir"},
  };
  for (const auto& args : cases) {
    // Run does not serve here, because it puts the folder in front every time and the last case
    // must do without it.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::vector<std::string> all = {"--data-dir", folder.Path().string()};
    // A folder in front would give the command a valid --data-dir; this case is about the word
    // standing alone without its value.
    if (args.front() == "--data-dir") all.clear();
    all.insert(all.end(), args.begin(), args.end());
    const int code = RunPrefsCommand(all);
    const std::string err = testing::internal::GetCapturedStderr();
    // The text is not needed, but the capture must be ended, since GoogleTest aborts when a second
    // capture of the same stream begins.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 2) << args.back();
    EXPECT_THAT(err, HasSubstr("usage:")) << args.back();
  }
  // Neither the reset before a wrong word nor the valid Lost=2 before "bad" was carried out, so
  // all words are checked before the first action runs.
  EXPECT_EQ(Run({}).out, "Kept=1\n");
}

TEST_F(PrefsCommandTest, KeysTheGameUsesTakeTheTypeAndTheValuesTheGameReads) {
  struct Case {
    std::string set;
    std::string allowed;  // what the refusal names; "" when the value is stored
  };
  const std::string amount = "a whole number from -2147483648 to 2147483647";
  const std::string boxes = "0 (no box), 1, 2, 3, 4 or 5";
  const std::string states = "one of Unlock, InProgress, Locked, Open or Done";
  // Pairs values at the edge of a key's range with ones beyond it: slot 4 is stored and 7 refused,
  // gift box 5 is stored and 6 refused. The spelling of a state counts too, so "Open" is stored
  // and "open" is not.
  const Case cases[] = {
      // Amounts: any 32-bit number, as the wallet and the scores hold them.
      {"LifeNumber=five", amount},
      {"TotalCoin=99999999999", amount},
      {"TotalCoin=2147483647", ""},
      {"LifeNumber=-3", ""},
      {"BestScore=-2147483648", ""},
      // The slot whose timer runs: none or one of the four.
      {"SlotNumberInProgress=0", ""},
      {"SlotNumberInProgress=4", ""},
      {"SlotNumberInProgress=7", "a whole number from 0 to 4"},
      {"SlotNumberInProgress=-1", "a whole number from 0 to 4"},
      {"SlotNumberInProgress=two", "a whole number from 0 to 4"},
      // A slot's state: the five the slot code knows, spelled as it writes them.
      {"SlotStatus1=Open", ""},
      {"SlotStatus4=Done", ""},
      {"SlotStatus2=open", states},
      {"SlotStatus3=5", states},
      {"SlotStatus1=", states},
      // Flags.
      {"Music=0", ""},
      {"Sound=1", ""},
      {"InitialLife=1", ""},
      {"Music=2", "0 or 1"},
      {"InitialAudio=-1", "0 or 1"},
      {"InitialRewardGiftBox=yes", "0 or 1"},
      {"ReducedMotion=1", ""},
      {"ReducedMotion=2", "0 or 1"},
      {"StrongOutlines=1", ""},
      {"StrongOutlines=-1", "0 or 1"},
      // Gift boxes: none or one of the game's.
      {"RewardGiftBox=0", ""},
      {"SlotGift2=5", ""},
      {"RewardGiftBox=6", boxes},
      {"SlotGift1=-1", boxes},
      {"LevelNumber=0", ""},
      {"LevelNumber=-1", "a whole number from 0 to 2147483647"},
      // Keys without a range of their own, and keys the game does not use.
      {"UnlockTimer1=5", ""},  // a text key keeps a number as text
      {"Localizer_defLang=French", ""},
      {"MyOwnKey=12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // Each case starts from a record that holds Kept=1 alone, so a refusal can be seen to leave
    // exactly that.
    ASSERT_EQ(Run({"--reset", "--set", "Kept=1"}).code, 0);
    const Result result = Run({"--set", c.set});
    // Splits at the first '='. "SlotStatus1=" gives the key SlotStatus1 and an empty value, which
    // the refusal quotes as "".
    const std::string key = c.set.substr(0, c.set.find('='));
    const std::string value = c.set.substr(c.set.find('=') + 1);
    if (c.allowed.empty()) {
      EXPECT_EQ(result.code, 0) << result.err;
      EXPECT_THAT(Run({}).out, HasSubstr(key + "=" + value + "\n"));
    } else {
      EXPECT_EQ(result.code, 2);
      EXPECT_EQ(result.err,
                "runner prefs: " + key + " takes " + c.allowed + ", got \"" + value + "\"; nothing was changed\n");
      EXPECT_EQ(Run({}).out, "Kept=1\n");
    }
  }
  // Both values are plain digits, yet the key decides the type: UnlockTimer1 must come back as the
  // text "5" and MyOwnKey as the number 12.
  ASSERT_EQ(Run({"--set", "UnlockTimer1=5", "--set", "MyOwnKey=12"}).code, 0);
  platform::PreferenceStore store;
  ASSERT_TRUE(store.Open(folder / "record.sqlite"));
  EXPECT_EQ(store.GetString("UnlockTimer1"), "5");
  EXPECT_EQ(store.GetInt("MyOwnKey"), 12);
}

TEST_F(PrefsCommandTest, ASetThatCannotBeSavedFailsWithOneLineNamingTheCause) {
  ASSERT_EQ(Run({"--set", "TotalCoin=500"}).code, 0);
  sqlite3* game = nullptr;  // a running game in the middle of saving
  ASSERT_EQ(sqlite3_open((folder / "record.sqlite").c_str(), &game), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the
  // command's save meets a locked database.
  ASSERT_EQ(sqlite3_exec(game, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  platform::Log::SetQuiet(false);  // what a person at the terminal sees

  const Result result = Run({"--set", "TotalCoin=9"});
  // Lets go of the lock before the checks, so the listing at the end reads a record that is free
  // again.
  sqlite3_exec(game, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(game);
  EXPECT_EQ(result.code, 1);
  // MatchesRegex has to match the whole text, so anything printed before or after this message
  // fails the test as well.
  EXPECT_THAT(result.err, ::testing::MatchesRegex(
                              "runner prefs: cannot save the record .*: database is locked; "
                              "nothing was changed\n"));
  EXPECT_EQ(Run({}).out, "TotalCoin=500\n") << "not saved behind the message's back at exit";
}

TEST_F(PrefsCommandTest, WhileTheGameRunsTheRecordIsListedButNotChanged) {
  ASSERT_EQ(Run({"--set", "TotalCoin=500"}).code, 0);
  // Held until the test ends, so the set, the reset and the listing below all run while the folder
  // is taken.
  const platform::DataFolderLock game(folder.Path(), "game");

  const Result set = Run({"--set", "TotalCoin=9"});
  EXPECT_EQ(set.code, 1);
  EXPECT_THAT(set.err, ::testing::MatchesRegex("runner prefs: the data folder .* is in use by another "
                                               "copy of the game, process [0-9]+; close it first; "
                                               "nothing was changed\n"));
  EXPECT_EQ(Run({"--reset"}).code, 1);
  const Result list = Run({});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out, "TotalCoin=500\n");
}


// The online board's secret is kept in the record but never printed; the player's id is.
TEST_F(PrefsCommandTest, TheOnlineSecretIsNeverPrinted) {
  {
    // The inner block ends the store's life before the command opens the same file.
    platform::PreferenceStore store;
    ASSERT_TRUE(store.Open(folder / "record.sqlite"));
    store.SetString("OnlinePlayer_49dfb1a397c0f125", "ffbc857c");
    store.SetString("OnlineSecret_49dfb1a397c0f125", "s3cr3t-b3ar3r");
    store.SetInt("Coins", 3);
  }
  const Result list = Run({});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out, "Coins=3\nOnlinePlayer_49dfb1a397c0f125=ffbc857c\n");
  // Looks for the start of the secret's value anywhere in the output, so it holds whatever key or
  // form it might be printed under.
  EXPECT_EQ(list.out.find("s3cr3t"), std::string::npos);
}

}  // namespace
