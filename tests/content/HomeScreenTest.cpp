// The start screen: a first launch gets its lives, play opens the level while lives are left,
// and leaving a level by its home button comes back here.
#include "content/HomeScreen.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "content/RecordNotice.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"
#include "level/MenuGame.h"
#include "../level/LevelScenario.h"

namespace {

// Drives the home screen through real scene loads and clicks, reading the result from the running
// scene and the shared preference store. A test first calls Start, then arranges lives, keys or a
// store fault, and loads Scene0 or runs the level. Frames must pass between an action and a check
// on the scene. home() looks the object up anew on each call, so it only works while Scene0 is the
// active scene.
class HomeScreenTest : public LevelScenario {
 protected:
  HomeScreen* home() { return Find("HomeScreen")->GetComponent<HomeScreen>(); }
};

TEST_F(HomeScreenTest, FirstLaunchGetsFiveLivesAndPlayOpensLevelOne) {
  Start();
  // Wiped after Start and before the load, so that Scene0 comes up on an empty store.
  platform::PreferenceStore::Instance().DeleteAll();
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  Frames(2);
  EXPECT_EQ(Lives(), 5);
  EXPECT_TRUE(home()->playButton->interactable);
  home()->playButton->Click();
  Frames(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Scene1");
  EXPECT_EQ(platform::PreferenceStore::Instance().GetInt(keys::LevelNumber), 1);
}

TEST_F(HomeScreenTest, NoLivesLeftDisablesPlay) {
  Start("", 0);
  // Without this key the screen would hand out its five lives, and the zero set by Start would be
  // lost.
  platform::PreferenceStore::Instance().SetInt(keys::InitialLife, 1);  // not a first launch
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  Frames(2);
  EXPECT_EQ(Lives(), 0);
  EXPECT_FALSE(home()->playButton->interactable);
}

TEST_F(HomeScreenTest, HomeButtonOfTheLevelComesBackHere) {
  Start();
  RunUntil(PlayState::Play);
  Frames(2);
  MenuGame* menu = Find("MenuGame")->GetComponent<MenuGame>();
  menu->pauseButton->Click();
  menu->pgHomeButton->Click();
  // The state changes within the click, while the scene is swapped in the next frame.
  EXPECT_EQ(state(), PlayState::GoHome);
  Frames(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Scene0");
}

TEST_F(HomeScreenTest, ARecordThatCannotBeSavedIsToldOnceOnScreen) {
  TempFolder folder;
  auto& store = platform::PreferenceStore::Instance();
  platform::Log::SetQuiet(true);
  // Set before Open, which has to fail for the screen to have a problem to tell.
  store.InjectOpenFault(SQLITE_FULL);
  EXPECT_FALSE(store.Open(folder / "record.sqlite"));
  Start();
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  Frames(2);
  RecordNotice* notice = Find("Canvas")->GetComponent<RecordNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->tmNotice->gameObject()->activeSelf());
  EXPECT_THAT(notice->tmNotice->text(), ::testing::HasSubstr("cannot be saved"));
  // Seconds become frames at 60 a second, with two to spare: 4 seconds would give 242.
  Frames(static_cast<int>(RecordNotice::kShownSeconds * 60) + 2);
  EXPECT_FALSE(notice->tmNotice->gameObject()->activeSelf());
  Frames(120);
  EXPECT_FALSE(notice->tmNotice->gameObject()->activeSelf()) << "once, not again every frame";

  store.InjectOpenFault(0);
  Frames(platform::PreferenceStore::kRetryFlushes);
  EXPECT_EQ(store.Problem(), "");
  // The store outlives this test, so it leaves the file in the test's own folder.
  store.OpenInMemory();
  platform::Log::SetQuiet(false);
}

}  // namespace
