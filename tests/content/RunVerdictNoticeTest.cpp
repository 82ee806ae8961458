// The home screen tells each verdict of the player's online runs once, a few seconds each, one
// after another, on the play message's line; verdicts told at an earlier start are not told again.
#include "content/RunVerdictNotice.h"

#include <memory>
#include <string>
#include <vector>

#include "../level/LevelScenario.h"
#include "engine/ui/TextLabel.h"
#include "platform/HttpClient.h"
#include "platform/LocalLeaderboard.h"
#include "platform/OnlineScores.h"
#include "platform/TextHash.h"

namespace {

constexpr const char* kUrl = "http://127.0.0.1:9";  // nothing answers there: the record is all there is

class RunVerdictNoticeTest : public LevelScenario {
 protected:
  void TearDown() override {
    LevelScenario::TearDown();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  }
  // The home screen under the online service, with these recent runs in the record.
  // No lives: the home screen shows its play message on the line the notice borrows.
  void OpenHome(const std::string& recentJson) {
    Start("", 0);
    platform::PreferenceStore::Instance().SetInt(keys::InitialLife, 1);  // not a first run: no lives given
    platform::PreferenceStore::Instance().SetString("OnlineRecent_" + platform::TextHash(kUrl), recentJson);
    auto online = std::make_unique<platform::OnlineScores>(kUrl, std::make_unique<platform::LocalLeaderboard>(":memory:"),
                                                           platform::HttpClient::Make());
    online->Activate();
    platform::GameServices::Use(std::move(online));
    ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  }
  engine::TextLabel* Notice() {
    const auto notices = scene().ComponentsOfType<RunVerdictNotice>();
    return notices.empty() ? nullptr : static_cast<RunVerdictNotice*>(notices.front())->tmNotice;
  }
  bool Shown() { return Notice() && Notice()->gameObject()->activeSelf(); }
};

TEST_F(RunVerdictNoticeTest, TellsEachVerdictOnceInTurn) {
  // Newest first, as the record keeps them: a run still queued, four verdicts not told yet (only
  // the newest three are worth telling), and one told before.
  OpenHome(R"([{"run_id":"05","board":"high_score","status":"queued","score":5,"told":true},
               {"run_id":"04","board":"high_score","status":"verified","score":11470,"told":false},
               {"run_id":"03","board":"high_score","status":"rejected","score":900,"reason":"x","told":false},
               {"run_id":"02","board":"high_score","status":"verified","score":500,"told":false},
               {"run_id":"01","board":"high_score","status":"verified","score":444,"told":false},
               {"run_id":"00","board":"high_score","status":"verified","score":777,"told":true}])");
  Frames(2);
  ASSERT_NE(Notice(), nullptr);
  std::vector<std::string> told;
  for (int i = 0; i < 5 && Shown(); ++i) {
    told.push_back(Notice()->text());
    EXPECT_EQ(Find("PlayMessage"), nullptr) << "the line is the notice's while it shows";
    Frames(static_cast<int>(RunVerdictNotice::kShownSeconds * 60) + 2);
  }
  EXPECT_EQ(told, (std::vector<std::string>{"Your run 500: verified", "Your run 900: rejected",
                                            "Your run 11470: verified"}));
  EXPECT_FALSE(Shown()) << "nothing more to tell";
  EXPECT_NE(Find("PlayMessage"), nullptr) << "the play message has its line back";

  // The next start tells nothing again.
  auto& online = dynamic_cast<platform::OnlineScores&>(platform::GameServices::Instance());
  EXPECT_FALSE(online.TakeUntold().has_value());
  const std::string kept = platform::PreferenceStore::Instance().GetString("OnlineRecent_" + platform::TextHash(kUrl));
  TearDown();
  OpenHome(kept);
  Frames(5);
  EXPECT_FALSE(Shown());
}

}  // namespace
