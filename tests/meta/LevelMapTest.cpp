// The home screen's level map and START, on fixture levels 1 to 3 (4 to 10 not made yet).
#include "HomeScenario.h"
#include "core/FixtureLevels.h"
#include "core/LevelProgress.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "meta/LevelMap.h"
#include "platform/TempFolder.h"

namespace {

// Keeps three made-up levels in a temporary folder that lives as long as the fixture, so scenes
// loaded during a test can still read them.
class LevelMapTest : public HomeScenario {
 protected:
  // The order matters: the base class registers the standard content and empties the record, so
  // the fixture levels and the returning player have to come after it, and both before the first
  // LoadHome.
  void SetUp() override {
    HomeScenario::SetUp();
    WriteFixtureLevels(levelFolder.Path(), 3);
    content::ContentOptions options;
    options.levelFolder = levelFolder.Path().string();
    content::RegisterContent(options);
    Returning(3);
  }
  // The base class unloads the scene first. The standard content is then registered again, so that
  // the next test does not look for levels in a folder that is gone by then.
  void TearDown() override {
    HomeScenario::TearDown();
    content::RegisterContent({});
  }

  LevelMap& map() { return *Find("MenuHome")->GetComponent<LevelMap>(); }
  // Levels count from 1, the cards from 0. Level 0 would become a huge index, which at() answers
  // with an exception instead of reading outside the list.
  const LevelMap::LevelButton& Card(int level) { return map().levelButtons.at(static_cast<size_t>(level - 1)); }
  std::string Art(int level) { return Card(level).button->GetComponent<engine::Image>()->sprite; }
  std::vector<std::string> ScenesLoaded() const {
    std::vector<std::string> loaded;
    for (const auto& e : events)
      if (e.rfind("scene ", 0) == 0) loaded.push_back(e.substr(6));
    return loaded;
  }
  // Press finds only active objects, so the level buttons can be pressed by name only once the map
  // is open.
  void OpenMap() {
    Press("levelMapButton");
    Frames(1);
  }

  TempFolder levelFolder;
};

// Winning level 1 alone yields each kind of card: 1 can be replayed, 2 is next, 3 exists but waits
// for 2, and from 4 on there is no level file. The mark, lock and play pictures are checked on
// every card, since a card must also hide what does not apply.
TEST_F(LevelMapTest, EachLevelShowsItsStateAndTheNextOneStandsOut) {
  store().SetInt("LevelWon1", 1);
  store().SetInt("LevelBestScore1", 4200);
  LoadHome();
  Frames(1);
  OpenMap();
  ASSERT_TRUE(Shown("LevelMapOverlay"));
  struct Expect {
    int level;
    const char* state;
    bool playable;
    bool gold;
    const char* best;  // nullptr: no best score shown
  };
  const Expect expected[] = {
      {1, "REPLAY", true, false, "4200"},
      {2, "NEXT", true, true, nullptr},
      {3, "LOCKED", false, false, nullptr},
      {4, "Coming soon", false, false, nullptr},
      {10, "Coming soon", false, false, nullptr},
  };
  for (const Expect& e : expected) {
    const LevelMap::LevelButton& card = Card(e.level);
    EXPECT_EQ(card.tmState->text(), e.state) << e.level;
    EXPECT_EQ(card.button->interactable, e.playable) << e.level;
    EXPECT_EQ(Art(e.level), e.gold ? "card_gold" : "shop_card") << e.level;
    EXPECT_EQ(card.imgWon->activeSelf(), e.level == 1) << e.level;
    EXPECT_EQ(card.imgLock->activeSelf(), !e.playable) << e.level;
    EXPECT_EQ(card.imgPlay->activeSelf(), e.level == 2) << e.level;
    EXPECT_EQ(card.bestScore->activeSelf(), e.best != nullptr) << e.level;
    if (e.best) {
      EXPECT_EQ(card.tmBestScore->text(), e.best);
    }
  }
}

TEST_F(LevelMapTest, AnOpenLevelPlaysThroughTheLoadingSceneALockedOneStaysPut) {
  store().SetInt("LevelWon1", 1);
  LoadHome();
  Frames(1);
  OpenMap();
  // Drops the "scene Scene0" event of loading home. The list checked at the end then also proves
  // that the press on level 3 loaded nothing.
  events.clear();
  Press("level3");  // locked: the press does nothing
  Frames(2);
  EXPECT_EQ(sceneName(), "Scene0");
  Press("level2");
  Frames(3);
  EXPECT_EQ(ScenesLoaded(), (std::vector<std::string>{"SceneLoading", "Scene2"}));
  EXPECT_EQ(Int(keys::LevelNumber), 2);
}

TEST_F(LevelMapTest, StartPlaysTheNextLevelToPlay) {
  struct Case {
    std::vector<int> won;
    const char* scene;
  };
  // The next level is the first one not won. With 1 to 3 won that would be level 4, which has no
  // file, so START stays with level 3, the last that can be played.
  const Case cases[] = {{{}, "Scene1"}, {{1}, "Scene2"}, {{1, 2, 3}, "Scene3"}};
  for (const Case& c : cases) {
    for (int level = 1; level <= levels::kLevelCount; ++level) store().SetInt(levels::WonKey(level), 0);
    for (int level : c.won) levels::MarkWon(level);
    LoadHome();
    Frames(1);
    events.clear();
    Press("playButton");
    Frames(3);
    EXPECT_EQ(sceneName(), c.scene) << c.won.size();
  }
}

TEST_F(LevelMapTest, ArrowKeysMoveTheSelectionOverPlayableLevelsAndEnterPlaysIt) {
  store().SetInt("LevelWon1", 1);
  store().SetInt("LevelWon2", 1);
  LoadHome();
  Frames(1);
  OpenMap();
  EXPECT_EQ(map().selected, 2);  // level 3, the next to play
  // Feeds one arrow step or Enter to the map and runs only its Update, so each call stands for one
  // key press.
  const auto key = [this](int step, bool enter) {
    engine::Input::BeginFrame();
    if (step) engine::Input::AddArrowX(step);
    if (enter) engine::Input::AddConfirm();
    map().Update();
  };
  key(+1, false);  // level 4 has no text yet: the selection stays on level 3
  EXPECT_EQ(map().selected, 2);
  // The selection counts from 0: three steps left from 2 go to 1, to 0, and then stay at 0 instead
  // of wrapping round to the last level.
  key(-1, false);
  key(-1, false);
  key(-1, false);  // past the first level: stays there
  EXPECT_EQ(map().selected, 0);
  events.clear();
  key(0, true);
  Frames(3);
  EXPECT_EQ(ScenesLoaded(), (std::vector<std::string>{"SceneLoading", "Scene1"}));
}

}  // namespace
