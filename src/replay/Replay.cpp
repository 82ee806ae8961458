/*
 * Plays a logged run again through the real level scene, without waiting on a clock, and reports
 * the score it reaches. ReplayRun first checks that the level text is the one the log was made
 * with, then sets up an in-memory record, a scripted clock and the log's inputs, loads the scene
 * and runs frames until the run is over or the log's steps are used up. Only then does it check
 * that presses, steps and taps all agree with the log. Store, clock, input, scene and LevelRun are
 * shared by the whole process, so a replay cannot run beside a game or another replay.
 */
#include "replay/Replay.h"

#include <filesystem>

#include "content/Content.h"
#include "core/GameState.h"
#include "core/LevelProgress.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "level/MenuGame.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "world/ZoneImport.h"

namespace replay {

namespace {

constexpr double kStepSeconds = engine::Time::kFixedDeltaTime;

// States a run does not leave by itself.
bool Over(PlayState s) {
  return s == PlayState::Winner || s == PlayState::GameOver || s == PlayState::GoHome || s == PlayState::Restart;
}

// Works on a copy of the result so far, so a failure found after the run still carries its score
// and time.
ReplayResult Fail(ReplayResult r, std::string why) {
  r.ok = false;
  r.reason = std::move(why);
  return r;
}

// Puts back what a replay changed, however it ends.
struct Session {
  // The session is declared before the runtime in ReplayRun, so this runs after the runtime has
  // been destroyed, on early returns too.
  ~Session() {
    engine::SceneManager::Unload();
    LevelRun::SetReplay(std::nullopt);
    LevelRun::SetPressApplier(nullptr);
    platform::Clock::UseSystem();
  }
};

}  // namespace

// Empty for a number outside 1 to kLevelCount or a level without a text; callers take empty as
// unknown.
std::string LevelFileOf(int level) {
  if (level < 1 || level > levels::kLevelCount || !levels::HasText(level)) return {};
  return levels::TextPath(level);
}

namespace {
// A relative name is looked up among the assets, an absolute one is kept.
std::filesystem::path Resolved(const std::string& file) {
  const std::filesystem::path path(file);
  return path.is_relative() ? std::filesystem::path(engine::AssetPath(file)) : path;
}
}  // namespace

// The hash that ReplayRun would compare with a log's when no level file is given; none when the
// level is unknown or its text cannot be read.
std::optional<std::string> KnownLevelHash(int level) {
  const std::string file = LevelFileOf(level);
  std::string text, why;
  if (file.empty() || !ReadLevelTextFile(Resolved(file), text, why)) return std::nullopt;
  return LevelHash(text);
}

ReplayResult ReplayRun(const RunLog& log, const ReplayOptions& options) {
  ReplayResult result;
  const RunInputs& in = log.inputs;

  std::string file = options.levelFile.empty() ? LevelFileOf(log.level) : options.levelFile;
  if (file.empty()) return Fail(result, "unknown level " + std::to_string(log.level));
  // A file named in the options is taken as given, so a relative one starts at the working
  // directory, not at the assets.
  const std::filesystem::path path = options.levelFile.empty() ? Resolved(file) : std::filesystem::path(file);
  std::string text, why;
  if (!ReadLevelTextFile(path, text, why)) return Fail(result, "the level text cannot be read: " + why);
  if (LevelHash(text) != log.levelHash) return Fail(result, "level hash does not match level " + std::to_string(log.level));

  // Everything above only reads, so a log refused there has changed no shared state.
  Session session;
  auto& store = platform::PreferenceStore::Instance();
  store.OpenInMemory();
  // Cleared before the values are set, so the run sees only the log's lives and silent sound,
  // whatever the store held before.
  store.DeleteAll();
  store.SetInt(keys::LifeNumber, in.lives);
  store.SetInt(keys::Music, 0);
  store.SetInt(keys::Sound, 0);
  engine::Time::Reset();
  engine::Input::Reset();
  // The level reads no wall clock; the record's timers (lives, gifts) get a fixed one.
  platform::Clock::UseScripted(*platform::DateTime::FromBinaryText("-8584556379000000000"));

  content::ContentOptions content;
  content.levelFile = std::filesystem::absolute(path).string();
  content::RegisterContent(content);
  LevelRun::SetReplay(in);
  LevelRun::SetLevel(log.level);

  engine::RuntimeConfig config;
  config.fixedStep = true;
  config.fixedFrameSeconds = kStepSeconds;  // one physics step a frame
  engine::Runtime runtime(config);
  try {
    if (!engine::SceneManager::LoadNow(scenes::Level(log.level)) ||
        engine::SceneManager::ActiveSceneName() != scenes::Level(log.level))
      return Fail(result, "the level scene cannot be built");
  } catch (const std::exception& e) {
    return Fail(result, std::string("the level cannot be played: ") + e.what());
  }

  int64_t frames = 0;
  bool over = false;
  const MenuGame* menu = nullptr;
  for (;;) {
    runtime.RunFrame();
    ++frames;
    // Searched for each frame until found, then kept for the rest of the run.
    if (!menu)
      if (engine::Scene* scene = engine::SceneManager::ActiveScene())
        if (engine::GameObject* o = scene->Find("MenuGame")) menu = o->GetComponent<MenuGame>();
    if (!GameState::GameStateInstance || !menu) return Fail(result, "the level scene has no play state");
    // Each frame is one step: the log's last step, or a run over before it, is the end.
    over = Over(GameState::GameStateInstance->currentState);
    // Tested after the frame, so at least one frame runs even for a log of 0 steps.
    if (over || LevelRun::Steps() >= in.steps) break;
  }
  LevelRun::MakeDuePresses();  // those after the last step (a pause before leaving)
  result.score = menu->RunScore();
  result.worldScore = LevelRun::WorldScore(result.score);
  result.gameSeconds = static_cast<double>(frames) * kStepSeconds;

  const RunInputs& played = LevelRun::Inputs();
  if (!LevelRun::PressesDone()) {
    // The presses made so far number the first one not made: after 3 made, it is in.presses[3].
    const RunPress& p = in.presses[played.presses.size()];
    return Fail(result, "the press \"" + std::string(RunActionName(p.action)) + "\" after step " + std::to_string(p.step) +
                            " could not be made");
  }
  // A run that is over ends its log at any later step (the player looks at the board a while).
  if (over ? LevelRun::Steps() > in.steps : LevelRun::Steps() != in.steps)
    return Fail(result, "the run ended after " + std::to_string(LevelRun::Steps()) + " steps, the log says " +
                            std::to_string(in.steps));
  // Fewer taps played than logged means that some were due after the last step played.
  if (played.taps.size() != in.taps.size()) return Fail(result, "taps after the run had ended");
  result.ok = true;
  return result;
}

}  // namespace replay
