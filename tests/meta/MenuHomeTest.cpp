// The home screen: first-run set-up, the per-frame pass over the record, the switches, and the
// navigation between the home, about, gift, loading and level scenes.
#include "HomeScenario.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "content/RecordNotice.h"
#include "platform/TempFolder.h"

#include "engine/Screen.h"
#include "engine/render/Motion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SvgSize.h"
#include "level/MenuGame.h"
#include "platform/LocalLeaderboard.h"
#include "../level/LevelScenario.h"

namespace {

class MenuHomeTest : public HomeScenario {};

// SetUp leaves the record empty, so the first load counts as a first launch. The lives and the
// slot are then changed to values a first launch would overwrite; that they survive shows the
// set-up is remembered separately from the values it wrote.
TEST_F(MenuHomeTest, FirstLaunchSetsUpTheRecordOnceAndASecondLaunchKeepsIt) {
  LoadHome();
  Frames(1);
  EXPECT_EQ(Int(keys::LifeNumber), 5);
  EXPECT_EQ(Int(keys::Music), 1);
  EXPECT_EQ(Int(keys::Sound), 1);
  EXPECT_EQ(Gift(1), 1) << "the welcome gift is in slot 1 from the first frame";
  EXPECT_EQ(Status(1), "Unlock");
  EXPECT_TRUE(Shown("btnUnlock1"));

  store().SetInt(keys::LifeNumber, 2);
  PutGift(1, 0, "Done");
  LoadHome();
  Frames(2);
  EXPECT_EQ(Int(keys::LifeNumber), 2);
  EXPECT_EQ(Gift(1), 0) << "no second welcome gift";
  EXPECT_EQ(home().tmLifeNumber->text(), "2");
}

TEST_F(MenuHomeTest, PlayIsDisabledWithoutALifeAndComesBackWithOne) {
  Returning(0);
  LoadHome();
  Frames(1);
  // The pointer stays good for the whole test because home is not loaded again; only the record
  // changes between frames.
  auto* image = home().playButton->gameObject()->GetComponent<engine::Image>();
  EXPECT_FALSE(home().playButton->interactable);
  EXPECT_EQ(image->color.r, 0);
  EXPECT_TRUE(Shown("PlayMessage"));
  home().playButton->Click();
  Frames(1);
  EXPECT_EQ(sceneName(), "Scene0") << "a disabled play button does nothing";

  // A negative count (a record edited by hand) is no life, as the level would find it.
  for (auto [lives, canPlay] : {std::pair{1, true}, {-1, false}, {7, true}}) {
    // Each case passes through a frame with no lives, so the button starts out disabled and has to
    // be enabled by the change itself. For -1 it stays disabled, and the counter shows 0 rather
    // than the negative number.
    store().SetInt(keys::LifeNumber, 0);
    Frames(1);
    store().SetInt(keys::LifeNumber, lives);  // as the shop or a gift would
    Frames(1);
    EXPECT_EQ(home().playButton->interactable, canPlay) << lives;
    EXPECT_EQ(image->color.r, canPlay ? 1 : 0) << lives;
    EXPECT_EQ(Shown("PlayMessage"), !canPlay) << lives;
    EXPECT_EQ(home().tmLifeNumber->text(), std::to_string(canPlay ? lives : 0));
  }
}

TEST_F(MenuHomeTest, BestScoreLineIsEmptyUntilThereIsAScore) {
  Returning(3);
  for (auto [best, line] : {std::pair{0, ""}, std::pair{1, "Best Score: 1"}}) {
    // The score is stored before home is loaded, and each case loads home afresh, so the line is
    // checked as a player arriving on the screen would see it.
    store().SetInt(keys::BestScore, best);
    LoadHome();
    Frames(1);
    EXPECT_EQ(home().tmBestScore->text(), line);
  }
}

// A press only writes the record; the next frame's pass over it swaps the buttons and sets the
// listener. The checks between press and frame hold that order, and the second half switches both
// back on to show that nothing stays muted.
TEST_F(MenuHomeTest, MusicAndSoundSwitchesShowTheOtherButtonOnTheNextFrame) {
  Returning(3);
  LoadHome();
  Frames(1);
  Press("musicOnButton");
  EXPECT_EQ(Int(keys::Music), 0);
  Frames(1);
  EXPECT_TRUE(Shown("musicOffButton"));
  EXPECT_FALSE(Shown("musicOnButton"));

  Press("soundOnButton");
  EXPECT_EQ(Int(keys::Sound), 0);
  EXPECT_FALSE(engine::AudioListener::pause) << "applied on the next frame";
  Frames(1);
  EXPECT_TRUE(Shown("soundOffButton"));
  EXPECT_TRUE(engine::AudioListener::pause);
  EXPECT_EQ(engine::AudioListener::volume, 0);

  Press("soundOffButton");
  Press("musicOffButton");
  Frames(1);
  EXPECT_EQ(Int(keys::Sound), 1);
  EXPECT_EQ(Int(keys::Music), 1);
  EXPECT_FALSE(engine::AudioListener::pause);
  EXPECT_EQ(engine::AudioListener::volume, 1);
}

TEST_F(MenuHomeTest, LookSwitchesLightUpAndHoldForEveryScene) {
  Returning(3);
  LoadHome();
  Frames(1);
  auto art = [this](const char* name) { return Find(name)->GetComponent<engine::Image>()->sprite; };
  EXPECT_EQ(art("reducedMotionButton"), "btn_wide");
  EXPECT_EQ(art("strongOutlinesButton"), "btn_wide");
  Press("reducedMotionButton");
  Press("strongOutlinesButton");
  EXPECT_EQ(Int(keys::ReducedMotion), 1);
  EXPECT_EQ(Int(keys::StrongOutlines), 1);
  Frames(1);
  EXPECT_EQ(art("reducedMotionButton"), "btn_wide_selected");
  EXPECT_EQ(art("strongOutlinesButton"), "btn_wide_selected");
  EXPECT_TRUE(engine::motion::reduced);
  EXPECT_TRUE(engine::SpriteRenderer::strongOutlines);

  // Both switches are static and would still be on from before. Clearing them by hand and checking
  // before any frame runs shows that loading the scene sets them from the record, not a later
  // update.
  engine::motion::reduced = false;
  engine::SpriteRenderer::strongOutlines = false;
  LoadHome();  // any scene, the level too, is built as the record asks
  EXPECT_TRUE(engine::motion::reduced);
  EXPECT_TRUE(engine::SpriteRenderer::strongOutlines);
  Frames(1);
  // Switching both off again also matters for the tests that follow, since the fixture's TearDown
  // does not reset these two static values.
  Press("reducedMotionButton");
  Press("strongOutlinesButton");
  Frames(1);
  EXPECT_EQ(Int(keys::ReducedMotion), 0);
  EXPECT_EQ(Int(keys::StrongOutlines), 0);
  EXPECT_EQ(art("reducedMotionButton"), "btn_wide");
  EXPECT_FALSE(engine::motion::reduced);
  EXPECT_FALSE(engine::SpriteRenderer::strongOutlines);
}

TEST_F(MenuHomeTest, GotoLevelOpensTheScenesByNumber) {
  struct Case {
    int level;
    std::vector<std::string> scenes;  // loaded after the press, in order
    int levelNumber;                  // "LevelNumber" afterwards (7 = untouched)
  };
  // Numbers -2 and 0 open their scene directly and leave LevelNumber alone. The others store the
  // number first and go through the loading scene, which reads it; -1 shows that the number stays
  // stored even when its scene is missing.
  const Case cases[] = {
      {-2, {"Scene-2"}, 7},
      {0, {"Scene0"}, 7},
      {1, {"SceneLoading", "Scene1"}, 1},
      // No level -1: the loading scene asks for "Scene-1" and the game goes home instead.
      {-1, {"SceneLoading", "Scene0"}, -1},
  };
  for (const Case& c : cases) {
    Returning(3);
    // 7 is a value none of the cases writes, so finding it afterwards proves that the key was not
    // touched.
    store().SetInt(keys::LevelNumber, 7);
    LoadHome();
    Frames(1);
    events.clear();
    log.clear();
    home().GotoLevel(c.level);
    // Three frames leave room for two loads in a row, the loading scene and then the scene it asks
    // for.
    Frames(3);
    std::vector<std::string> loaded;
    for (const auto& e : events)
      if (e.rfind("scene ", 0) == 0) loaded.push_back(e.substr(6));
    EXPECT_EQ(loaded, c.scenes) << c.level;
    EXPECT_EQ(Int(keys::LevelNumber), c.levelNumber) << c.level;
    EXPECT_EQ(LogCount("scene 'Scene-1' does not exist"), c.level == -1 ? 1 : 0);
  }
}

TEST_F(MenuHomeTest, LanguageButtonsSelectAndReloadHome) {
  Returning(3);
  LoadHome();
  Frames(1);
  EXPECT_FALSE(Shown("TitleCN1"));
  events.clear();
  Press("languageCN");
  Frames(2);
  EXPECT_EQ(Count("scene Scene0"), 1);
  EXPECT_EQ(Text(keys::LocalizerDefLang), "ChineseSimplified");
  EXPECT_TRUE(Shown("TitleCN1"));
  EXPECT_TRUE(Shown("TitleCN2"));
  // "XX" is no known code and must end in English as well. It runs with English already chosen, so
  // it may not move the choice elsewhere.
  for (const char* code : {"EN", "XX"}) {
    home().Language(code);
    Frames(2);
    EXPECT_EQ(Text(keys::LocalizerDefLang), "English") << code;
    EXPECT_FALSE(Shown("TitleCN1"));
  }
}

TEST_F(MenuHomeTest, TheLanguageListOffersTwelveLanguagesByTheirOwnNames) {
  Returning(3);
  LoadHome();
  Frames(1);
  EXPECT_EQ(home().languageList.size(), 12u);
  Press("languageButton");
  Frames(1);
  ASSERT_TRUE(Shown("language-Japanese"));
  EXPECT_EQ(Find("language-Japanese")->GetComponentInChildren<engine::TextLabel>()->text(), "日本語");
  events.clear();
  Press("language-French");
  Frames(2);
  EXPECT_EQ(Count("scene Scene0"), 1);
  EXPECT_EQ(GameLanguage::SelectedLanguage(), LanguageId::French);
  EXPECT_EQ(Text(keys::LocalizerDefLang), "French");
  // The button is looked up again because choosing a language reloads home, and the objects found
  // before the press belong to the old scene.
  EXPECT_EQ(Find("playButton")->GetComponentInChildren<engine::TextLabel>()->text(), "JOUER");
}

TEST_F(MenuHomeTest, TheChosenLanguagesButtonIsDrawnInTheListsOwnShapeNotStretched) {
  Returning(3);
  LoadHome();
  Frames(1);
  Press("languageButton");
  Frames(1);
  // Every row's art is drawn into its box at the art's own proportions: the chosen one stands
  // out by its colour, not by a picture of another shape pulled out of shape.
  for (const auto& [button, language] : home().languageList) {
    const engine::Image* image = button->GetComponent<engine::Image>();
    const engine::Vector2 art = engine::ArtSize(image->sprite);
    const engine::Vector2 box = button->GetComponent<engine::RectTransform>()->sizeDelta;
    // The height is a divisor in the next line, so art without a size has to stop the test here.
    ASSERT_GT(art.y, 0) << image->sprite;
    // The art's width-to-height ratio may differ from the box's by 35 percent of the latter: for a
    // box of 300 by 100, ratio 3, anything from 1.95 to 4.05 passes.
    EXPECT_NEAR(art.x / art.y, box.x / box.y, 0.35f * box.x / box.y) << button->gameObject()->name() << " " << image->sprite;
  }
  EXPECT_NE(Find("language-English")->GetComponent<engine::Image>()->sprite,
            Find("language-French")->GetComponent<engine::Image>()->sprite);
}

TEST_F(MenuHomeTest, AboutAndGiftPagesCloseBackHome) {
  Returning(3);
  LoadHome();
  Frames(1);
  Press("aboutButton");
  Frames(2);
  // This has to be an ASSERT: in any other scene the Version object below could be missing, and
  // the test would follow a null pointer.
  ASSERT_EQ(sceneName(), "Scene-2");
  EXPECT_EQ(Find("Version")->GetComponent<engine::TextLabel>()->text().rfind(RUNNER_PROJECT_VERSION, 0), 0u)
      << "the project's version";
  Press("menuClose");
  Frames(2);
  ASSERT_EQ(sceneName(), "Scene0");
  Press("giftMenuButton");
  Frames(2);
  ASSERT_EQ(sceneName(), "SceneGift");
  Press("menuClose");
  Frames(2);
  EXPECT_EQ(sceneName(), "Scene0");
}

TEST_F(MenuHomeTest, ShopOverlayClosesWithItsButtonEscapeOrATapBesideAndCoversWhatIsUnder) {
  Returning(3);
  // The box in slot 1 puts a live button under the shop panel. If a tap went through, the slot's
  // state would change from "Unlock".
  PutGift(1, 1, "Unlock");
  LoadHome();
  Frames(1);
  EXPECT_FALSE(Shown("ShopOverlay"));
  Press("shopButton");
  Frames(1);
  EXPECT_TRUE(Shown("ShopOverlay"));
  Press("closeOverlay");
  Frames(1);
  EXPECT_FALSE(Shown("ShopOverlay"));
  Press("shopButton");
  Frames(1);
  engine::Input::AddBack();  // Escape in this frame's input
  // Only the scene's updates run, not a whole frame, so BackUsed can be read straight afterwards
  // for the very input added above.
  scene().RunUpdate();
  EXPECT_FALSE(Shown("ShopOverlay"));
  EXPECT_TRUE(engine::Input::BackUsed());
  // With nothing open, back is nobody's: the browser's page lets the player leave.
  Frames(1);
  engine::Input::AddBack();
  scene().RunUpdate();
  EXPECT_FALSE(engine::Input::BackUsed());

  // A tap on the panel over a slot presses nothing under it; a tap beside the panel closes it.
  Press("shopButton");
  Frames(1);
  const engine::UiRect slot =
      Find("btnUnlock1")->GetComponent<engine::RectTransform>()->ScreenRect(engine::Screen::width(), engine::Screen::height());
  // The press lands in the middle of the slot's button, worked out from its rectangle on the
  // screen: x plus half the width, y plus half the height.
  engine::Input::InjectPointerPress({slot.x + slot.w / 2, slot.y + slot.h / 2});
  Frames(1);
  EXPECT_EQ(Status(1), "Unlock");
  EXPECT_TRUE(Shown("ShopOverlay"));
  // Five pixels from the left edge at half height lies beside the panel, so this tap counts as one
  // outside it.
  engine::Input::InjectPointerPress({5, static_cast<float>(engine::Screen::height()) / 2});
  Frames(1);
  EXPECT_FALSE(Shown("ShopOverlay"));
}

TEST_F(MenuHomeTest, LeaderboardBeforeSignInOnlyLogsAndOpensOnceSignedIn) {
  Returning(3);
  int shown = 0;
  // The callback is static and holds a reference to a local counter, so it must be cleared before
  // the test returns; otherwise a later call would write to a variable that no longer exists.
  platform::LocalLeaderboard::showScreen = [&shown] { ++shown; };
  LoadHome();
  // Running just the pending starts asks for the sign-in without reaching the end of the frame,
  // where the answer comes. That leaves a moment in which the button is pressed while nobody is
  // signed in.
  scene().RunPendingStarts();  // the sign-in is asked for; it answers at the end of the frame
  Press("socialButton");
  EXPECT_EQ(LogCount("Auth failed"), 1);
  EXPECT_EQ(shown, 0);
  Frames(2);
  EXPECT_EQ(LogCount("Android Authentication successful"), 1);
  Press("socialButton");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(sceneName(), "Scene0");
  platform::LocalLeaderboard::showScreen = nullptr;
}

// Begins in a running level instead of on the home screen, for what carries over from one scene to
// the other.
class LevelToHomeTest : public LevelScenario {};

TEST_F(LevelToHomeTest, HomeButtonOfTheLevelComesBackHome) {
  Start();
  RunUntil(PlayState::Play);
  Frames(2);
  MenuGame* menu = Find("MenuGame")->GetComponent<MenuGame>();
  // The level is paused first, as a player would do to reach the home button on the pause page.
  menu->pauseButton->Click();
  menu->pgHomeButton->Click();
  Frames(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Scene0");
}

TEST_F(LevelToHomeTest, ARecordThatCannotBeSavedIsToldOnceOnScreen) {
  TempFolder folder;
  auto& store = platform::PreferenceStore::Instance();
  platform::Log::SetQuiet(true);
  // Makes opening fail with SQLite's code for a full disk, so the record has a problem to report
  // without a disk being filled.
  store.InjectOpenFault(SQLITE_FULL);
  EXPECT_FALSE(store.Open(folder / "record.sqlite"));
  Start();
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  Frames(2);
  RecordNotice* notice = Find("Canvas")->GetComponent<RecordNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->tmNotice->gameObject()->activeSelf());
  EXPECT_THAT(notice->tmNotice->text(), ::testing::HasSubstr("cannot be saved"));
  // Frames last 1/60 second, so the shown seconds times 60 is the notice's whole life in frames;
  // two more let it pass the end.
  Frames(static_cast<int>(RecordNotice::kShownSeconds * 60) + 2);
  EXPECT_FALSE(notice->tmNotice->gameObject()->activeSelf());
  Frames(120);
  EXPECT_FALSE(notice->tmNotice->gameObject()->activeSelf()) << "once, not again every frame";
  // The new scene has its own RecordNotice, looked up again below. Its silence shows that having
  // told the player is remembered beyond a single component.
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene1"));
  Frames(2);
  EXPECT_FALSE(Find("Canvas")->GetComponent<RecordNotice>()->tmNotice->gameObject()->activeSelf())
      << "once per run, not again on the next screen";

  // Code 0 takes the fault away. After kRetryFlushes frames the store has tried again by itself,
  // and the problem it reported is cleared.
  store.InjectOpenFault(0);
  Frames(platform::PreferenceStore::kRetryFlushes);
  EXPECT_EQ(store.Problem(), "");
  // The store is shared by all tests, so it goes back to memory here, before the temporary folder
  // with its file is removed at the end of the test.
  store.OpenInMemory();
  platform::Log::SetQuiet(false);
}

}  // namespace
