// The scenery moods of the level road: which level plays in which, that every piece of art a
// mood names is there, and that a level scene shows its own mood and no other's.
#include "content/LevelMood.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Tags.h"
#include "engine/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelScenario.h"

namespace {

TEST(LevelMood, TheRoadGoesFromDayThroughDuskIntoSnowAndEveryArtIsThere) {
  std::vector<std::string> road;
  for (int level = 1; level <= 10; ++level) road.emplace_back(content::MoodOfLevel(level).name);
  EXPECT_EQ(road, (std::vector<std::string>{"day", "day", "day", "dusk", "dusk", "dusk", "snow", "snow", "snow",
                                            "snow"}));
  content::RegisterContent();
  for (const content::LevelMood& mood : content::Moods()) {
    SCOPED_TRACE(std::string(mood.name));
    const std::vector<std::string> art = content::SceneryArt(mood);
    EXPECT_EQ(art.size(), 11u);  // the sky, five suffixed templates, five landscape pieces
    // A missing file draws nothing: a level without ground or hills.
    for (const std::string& name : art) EXPECT_TRUE(std::filesystem::exists(engine::AssetPath("art/" + name + ".svg"))) << name;
  }
}

TEST(LevelMood, LevelOfATextIsReadFromItsName) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases{
      {"levels/Scene7.txt", 7},       {"/data/levels/Scene10.txt", 10}, {"C:\\game\\Scene3.txt", 3},
      {"Scene1.txt", 1},              {"Scene.txt", std::nullopt},      {"Scene07.txt", std::nullopt},
      {"Scene-2.txt", std::nullopt},  {"Scene2.txt.bak", std::nullopt}, {"level-12-3.txt", std::nullopt},
      {"Scene2b.txt", std::nullopt},  {"Scene99999999999.txt", std::nullopt},
  };
  for (const auto& [path, level] : cases) EXPECT_EQ(content::LevelOfText(path), level) << path;
}

class LevelMoodScene : public LevelScenario {
 protected:
  // The game's own level scene `name` (its own text, or `levelFile` as --level gives it), run
  // a few frames so that the pool's copies have been laid.
  void Load(const std::string& name, std::optional<std::string> levelFile = std::nullopt) {
    content::ContentOptions options;
    options.levelFile = levelFile;
    content::RegisterContent(options);
    ASSERT_TRUE(engine::SceneManager::LoadNow(name));
    Frames(3);
  }
  std::set<std::string> ArtTagged(std::string_view tag) {
    std::vector<engine::GameObject*> found;
    scene().FindGameObjectsWithTag(tag, found);
    std::set<std::string> art;
    for (engine::GameObject* o : found) art.insert(o->GetComponent<engine::SpriteRenderer>()->sprite);
    return art;
  }
  std::string Sky() { return scene().FindWithTag(tags::MainCamera)->GetComponent<engine::Camera>()->backgroundSprite; }
};

TEST_F(LevelMoodScene, EachLevelShowsItsOwnMoodAndTheDayComesBack) {
  Start();
  Load("Scene7");
  EXPECT_EQ(Sky(), "sky_snow");
  EXPECT_EQ(ArtTagged(tags::Platform1), (std::set<std::string>{"tile_ground_snow"}));
  EXPECT_EQ(ArtTagged(tags::Landscape), (std::set<std::string>{"snowflake"}));
  ASSERT_FALSE(ArtTagged(tags::Background).empty());
  for (const std::string& art : ArtTagged(tags::Background)) EXPECT_TRUE(art.ends_with("_snow")) << art;

  // The templates outlive the scene: the next level must not inherit the snow.
  Load("Scene2");
  EXPECT_EQ(Sky(), "sky");
  EXPECT_EQ(ArtTagged(tags::Platform1), (std::set<std::string>{"tile_ground"}));
  for (const std::string& art : ArtTagged(tags::Landscape)) EXPECT_TRUE(art.starts_with("balloon")) << art;
  for (const std::string& art : ArtTagged(tags::Background)) EXPECT_EQ(art.find('_'), std::string::npos) << art;

  // --level plays a text in the mood of the level it is named for, whatever the scene.
  Load("Scene1", engine::AssetPath("levels/Scene5.txt").string());
  EXPECT_EQ(Sky(), "sky_dusk");
  EXPECT_EQ(ArtTagged(tags::Platform1), (std::set<std::string>{"tile_ground_dusk"}));
}

}  // namespace
