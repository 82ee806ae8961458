// The leaderboard's screen over the home screen: it lists the scores, keeps presses from the
// buttons beneath it, and its close button takes it away.
#include "content/LeaderboardScreen.h"

#include <algorithm>
#include <memory>

#include <sqlite3.h>

#include "../level/LevelScenario.h"
#include "core/FixtureLevels.h"
#include "core/LevelProgress.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWalk.h"
#include "platform/LocalLeaderboard.h"
#include "platform/TempFolder.h"

namespace {

class LeaderboardScreenTest : public LevelScenario {
 protected:
  void TearDown() override {
    LevelScenario::TearDown();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  }
  TempFolder folder;
};

// Counts, in every frame drawn, the sets of lines the leaderboard shows at once.
struct DrawnRows : engine::RenderBackend {
  int most = 0;
  void Render(engine::Scene& scene) override {
    const engine::GameObject* screen = scene.Find("leaderboard");
    if (!screen) return;
    int rows = 0;
    engine::WalkCanvas(*screen->GetComponent<engine::Canvas>(), 1280, 720,
                       [&](const engine::GameObject& o, const engine::UiRect&) { rows += o.name() == "Rows"; });
    most = std::max(most, rows);
  }
  bool SaveScreenshot(const std::string&) override { return false; }
};

TEST_F(LeaderboardScreenTest, ListsTheScoresOverTheHomeScreenAndClosesByItsButton) {
  auto service = std::make_unique<platform::LocalLeaderboard>(folder / "leaderboard.sqlite");
  platform::LocalLeaderboard& board = *service;
  platform::GameServices::Use(std::move(service));
  Start();
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  Frames(2);  // the home screen signs the player in
  ASSERT_TRUE(board.IsAuthenticated());
  board.ReportScore(1200, GPGSIds::leaderboard_high_score, nullptr);
  board.ReportScore(300, GPGSIds::leaderboard_high_score, nullptr);
  Frames(1);

  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "socialButton"));
  Frames(2);
  engine::GameObject* screen = Find("leaderboard");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Count("board leaderboard open"), 1);
  std::vector<std::string> texts;  // the screen's labels in the order they were made
  for (auto* c : scene().ComponentsOfType<engine::TextLabel>()) {
    auto* label = static_cast<engine::TextLabel*>(c);
    for (const engine::GameObject* o = label->gameObject(); o; o = o->parent())
      if (o == screen) texts.push_back(label->text());
  }
  const auto at = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) - texts.begin();
  };
  const auto first = at("1.");
  ASSERT_LT(first + 3, static_cast<std::ptrdiff_t>(texts.size()));
  EXPECT_EQ(texts[first + 1], "1200");
  EXPECT_EQ(texts[first + 2], board.LocalUserName());
  EXPECT_EQ(texts[at("2.") + 1], "300");
  EXPECT_LT(at("Best Score: 1200   #1"), static_cast<std::ptrdiff_t>(texts.size()));

  EXPECT_FALSE(engine::Canvas::PressNextFrame(scene(), "playButton")) << "the screen covers it";
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "closeOverlay"));
  Frames(2);
  EXPECT_EQ(Find("leaderboard"), nullptr);
  EXPECT_EQ(Count("board leaderboard close"), 1);
  EXPECT_TRUE(engine::Canvas::PressNextFrame(scene(), "playButton"));
}

// Under fifty thousand better scores the rank takes a few frames to count: the screen opens
// with the list at once and shows the player's line when the count is done. Closed before
// that, it takes no answer.
TEST_F(LeaderboardScreenTest, ShowsTheRankOnceCountedAndTakesNoAnswerOnceClosed) {
  const auto file = folder / "leaderboard.sqlite";
  auto service = std::make_unique<platform::LocalLeaderboard>(file);
  platform::LocalLeaderboard& board = *service;
  platform::GameServices::Use(std::move(service));
  Start();
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  Frames(2);
  ASSERT_TRUE(board.IsAuthenticated());
  board.ReportScore(500, GPGSIds::leaderboard_high_score, nullptr);
  Frames(1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000)"
                         " INSERT INTO scores (leaderboard, player, score, reported_utc)"
                         " SELECT 'high_score', 'rival', 1000 + i, 1 FROM n",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  const auto bestLine = [&]() -> std::string {
    engine::GameObject* best = Find("leaderboard") ? Find("Best") : nullptr;
    return best ? best->GetComponent<engine::TextLabel>()->text() : "(no screen)";
  };
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "socialButton"));
  Frames(2);
  EXPECT_EQ(bestLine(), "") << "the count has only begun";
  int frames = 0;
  while (bestLine().empty() && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(bestLine(), "Best Score: 500   #50001");

  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "closeOverlay"));
  Frames(2);
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "socialButton"));
  Frames(2);
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "closeOverlay"));
  Frames(200);  // the count of the closed screen ends with nobody to show it
  EXPECT_EQ(Find("leaderboard"), nullptr);
}

// Each level has its own board: the screen opens on the level last chosen to play, and its
// arrows go to the levels the game has (here levels 1 and 2). The frame of a switch draws the
// new level's lines alone, never over the old ones.
TEST_F(LeaderboardScreenTest, OpensOnTheLevelLastPlayedAndSwitchesLevelsByItsArrows) {
  auto renderer = std::make_unique<DrawnRows>();
  const DrawnRows& drawn = *renderer;
  runtime.SetRenderer(std::move(renderer));
  auto service = std::make_unique<platform::LocalLeaderboard>(folder / "leaderboard.sqlite");
  platform::LocalLeaderboard& board = *service;
  platform::GameServices::Use(std::move(service));
  Start();
  WriteFixtureLevels(folder.Path(), 2);
  levels::SetTextFolder(folder.Path());
  Store().SetInt(keys::LevelNumber, 2);
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  Frames(2);
  board.ReportScore(1200, levels::LeaderboardId(1), nullptr);
  board.ReportScore(800, levels::LeaderboardId(2), nullptr);
  Frames(1);

  const auto shown = [&] {
    engine::GameObject* rows = Find("Rows");
    engine::GameObject* score = rows ? rows->FindChild("Score") : nullptr;
    return Find("Level")->GetComponent<engine::TextLabel>()->text() + " " +
           (score ? score->GetComponent<engine::TextLabel>()->text() : "-");
  };
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "socialButton"));
  Frames(2);
  EXPECT_EQ(shown(), "LEVEL 2 800");
  EXPECT_EQ(Find("leaderboardNextLevel"), nullptr) << "level 3 is not in the game";
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardPrevLevel"));
  Frames(2);
  EXPECT_EQ(shown(), "LEVEL 1 1200");
  EXPECT_EQ(Find("leaderboardPrevLevel"), nullptr);
  EXPECT_NE(Find("leaderboardNextLevel"), nullptr);
  EXPECT_EQ(Count("board leaderboard level 1"), 1);
  EXPECT_EQ(drawn.most, 1) << "a frame drew two levels' lines over each other";
  levels::SetTextFolder({});
}

}  // namespace
