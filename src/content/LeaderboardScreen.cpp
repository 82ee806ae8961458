#include "content/LeaderboardScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/WatchRun.h"
#include "content/Widgets.h"
#include "core/LevelProgress.h"
#include "core/PlayerRecord.h"
#include "core/RunLog.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "platform/GameServices.h"
#include "platform/LocalLeaderboard.h"
#include "platform/OnlineScores.h"
#include "platform/PlayerName.h"
#include "platform/PreferenceStore.h"

namespace {

constexpr const char* kScreenName = "leaderboard";
// The lines of a board, from the top: ten scores, then the player's own best.
constexpr float kFirstRowY = 150, kRowStep = 46, kBestY = -330;
// With a service the panel is taller, for the global tab's row of watch buttons: its title and
// level row move up by half of what it gains.
constexpr float kPanelHeight = 940, kTallPanelHeight = 1060, kLift = (kTallPanelHeight - kPanelHeight) / 2;
// The global tab's lines: the ten best a little closer, the player's rank, the buttons that
// choose a run and watch it, and the tabs. Every text is drawn at 34 or more (12 CSS pixels on
// the smallest phone) and every button takes a fingertip's press.
constexpr float kGlobalFirstRowY = 215, kGlobalRowStep = 36, kGlobalText = 34;
constexpr float kRankY = -148, kWatchY = -282, kTabsY = -410;
// The "Your runs" view, in the place of the ten best: the player's rank, their latest runs
// (each a line, and the reason of a refusal under it), and the rename button where Watch is.
constexpr float kRunsRankY = 200, kFirstRunY = 115, kRunStep = 95, kReasonDrop = 42, kRunText = 40;
constexpr size_t kRunsShown = 3;
// With the tabs below it, the local board's lines sit a little closer too.
constexpr float kTabbedRowStep = 40, kTabbedBestY = -270;
// The buttons along the bottom with a service: the two tabs and the rename button.
constexpr float kTabWidth = 250, kTabStep = 270;
using content::kGold;
using content::kInk;
using engine::Show;

engine::TextLabel* Line(engine::GameObject* panel, const char* name, const std::string& text, float y, float size,
          engine::Color color = kInk, engine::TextAlign align = engine::TextAlign::Left, float x = 0,
          float width = 820, bool outline = false) {
  auto* label =
      content::widgets::Node(panel, name, {0.5f, 0.5f}, {x, y}, {width, size * 1.5f})->AddComponent<engine::TextLabel>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->align = align;
  label->outline = outline;
  // The screen opens during a frame: the label takes its language's font before it is drawn.
  Localizer::AddTo(*label).LoadLocalizedText();
  return label;
}

// Takes away lines the screen builds again in this frame. Objects go at the frame's end, after it
// is drawn (these may hold the very button whose press replaced them): hidden now, they are not
// drawn under their replacement for that one frame.
void Discard(engine::GameObject* lines) {
  lines->SetActive(false);
  engine::Destroy(lines);
}

// Sets a line the screen filled in later (an answer that came) in the language's words.
void Relabel(engine::TextLabel* line, const std::string& text) {
  line->SetText(text);
  auto* localizer = line->gameObject()->GetComponent<Localizer>();
  localizer->originalText = line->text();
  localizer->LoadLocalizedText();
}

}  // namespace

void LeaderboardScreen::Start() {
  closeButton->AddListener([this] {
    if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " close");
    engine::Destroy(gameObject());
  });
  prevLevelButton->AddListener([this] { ShowLevel(NeighbourLevel(level, -1)); });
  nextLevelButton->AddListener([this] { ShowLevel(NeighbourLevel(level, +1)); });
}

void LeaderboardScreen::Update() {
  if (engine::Input::BackDown()) {
    engine::Input::UseBack();
    if (renameBoard_) CloseRename();
    else closeButton->Click();
  }
  if (const int step = engine::Input::ArrowX(); step != 0 && !renameBoard_) ShowLevel(NeighbourLevel(level, step));
  if (engine::Input::ConfirmDown() && !renameBoard_ && watchButton_ && watchButton_->gameObject()->activeSelf())
    watchButton_->Click();  // Enter watches the run chosen
  // A status the service gave since (a run verified while the screen is up) shows at once.
  if (runs_ && online->RecentChanges() != runsSeen_) ShowRuns();
}

int LeaderboardScreen::NeighbourLevel(int from, int step) {
  for (int n = from + step; n >= 1 && n <= levels::kLevelCount; n += step)
    if (levels::HasText(n)) return n;
  return from;
}

int LeaderboardScreen::LastPlayedLevel() {
  const int chosen = Store().GetInt(keys::LevelNumber);
  return levels::HasText(chosen) ? chosen : 1;
}

void LeaderboardScreen::ShowLevel(int number) {
  if (rows && number == level) return;
  level = number;
  Refresh();
}

void LeaderboardScreen::ShowYourRuns() {
  if (!online) return;
  globalTab = runsView = true;
  Refresh();
}

void LeaderboardScreen::Refresh() {
  ++shown_;
  runs_ = nullptr;
  selection_ = nullptr;
  prevRunButton_ = nextRunButton_ = watchButton_ = nullptr;
  rankLine_ = nullptr;
  watchable_.clear();
  fetching_ = false;  // a run asked for from the board before is dropped when it comes
  if (rows) Discard(rows);
  rows = content::widgets::Node(panel, "Rows", {0.5f, 0.5f}, {0, 0}, {0, 0});
  rows->GetComponent<engine::RectTransform>()->stretch = true;
  tmLevel->SetText(std::string(GameLanguage::LocalizedText("LEVEL " + std::to_string(level))));
  tmLevel->gameObject()->GetComponent<Localizer>()->originalText = "LEVEL " + std::to_string(level);
  Show(prevLevelButton, NeighbourLevel(level, -1) != level);
  Show(nextLevelButton, NeighbourLevel(level, +1) != level);
  if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " level " + std::to_string(level));
  const std::string boardId = levels::LeaderboardId(level);
  if (online) {
    MakeTabs();
    if (globalTab) return ShowGlobal(boardId);
  }
  ShowLocal(boardId);
}

void LeaderboardScreen::MakeTabs() {
  // Three views of the level: the world's ten best, the player's own runs there (both the
  // service's), and the device's board.
  const auto tab = [this](const char* name, const char* caption, bool global, bool runs, float x) {
    const bool selected = globalTab == global && (!global || runsView == runs);
    engine::Button* button = content::widgets::MakeButton(rows, name, selected ? "btn_wide_selected" : "btn_wide",
                                                          {0.5f, 0.5f}, {x, kTabsY}, {kTabWidth, 96}, caption, 44);
    button->AddListener([this, global, runs] {
      if (globalTab == global && (!global || runsView == runs)) return;
      globalTab = global;
      if (global) runsView = runs;
      if (engine::Trace::Enabled())
        engine::Trace::Event(std::string("board ") + kScreenName + (!global ? " local" : runs ? " runs" : " global"));
      Refresh();
    });
  };
  tab("leaderboardGlobal", "Global", true, false, -kTabStep);
  tab("leaderboardLocal", "Local", false, false, 0);
  tab("leaderboardRuns", "Your runs", true, true, kTabStep);
}

void LeaderboardScreen::ShowLocal(const std::string& boardId) {
  // Read once for the level shown: the scores cannot change while the screen is up.
  platform::GameServices& services = online ? online->local() : platform::GameServices::Instance();
  auto* board = dynamic_cast<platform::LocalLeaderboard*>(&services);
  const std::string player = services.LocalUserName();
  const auto top = board ? board->TopScores(boardId, 10) : std::vector<platform::LocalLeaderboard::Score>{};
  float y = kFirstRowY;
  int rank = 0;
  using engine::TextAlign;
  for (const auto& s : top) {
    // Columns: rank, score (right-aligned, so the digits line up), player, date. The player's
    // own scores stand out in red.
    const engine::Color ink = s.player == player ? content::kHighlight : kInk;
    Line(rows, "Rank", std::to_string(++rank) + ".", y, 36, ink, TextAlign::Right, -370, 80);
    Line(rows, "Score", std::to_string(s.score), y, 36, ink, TextAlign::Right, -225, 190);
    Line(rows, "Player", s.player, y, 36, ink, TextAlign::Left, -20, 190);
    Line(rows, "Date", platform::LocalLeaderboard::LocalTimeText(s.reportedUtc), y, 36, ink, TextAlign::Left, 255, 340);
    y -= online ? kTabbedRowStep : kRowStep;
  }
  if (top.empty())
    Line(rows, "Row", std::string(GameLanguage::LocalizedText("No scores yet")), 60, 44, kInk, engine::TextAlign::Center);
  // The player's best is a look-up; the rank under it is counted over the next frames, away
  // from this one, and shown when it is ready.
  const bool signedIn = board && !player.empty();
  engine::TextLabel* bestLine =
      Line(rows, "Best", signedIn ? std::string() : std::string(GameLanguage::LocalizedText("Not signed in")),
           online ? kTabbedBestY : kBestY,
           44, kInk, engine::TextAlign::Center);
  if (signedIn) {
    // A request for another level replaces this one's: its answer then never comes.
    board->RequestStanding(boardId, player,
                           [line = bestLine, alive = alive](std::optional<platform::LocalLeaderboard::Standing> standing) {
                             if (!*alive) return;  // closed before the count was done
                             Relabel(line, standing ? GameLanguage::Format(GameLanguage::LocalizedText("Best Score: {0}"),
                                                                           standing->best.score) +
                                                          "   #" + std::to_string(standing->rank)
                                                    : std::string(GameLanguage::LocalizedText("No score of yours yet")));
                           });
  }
}

void LeaderboardScreen::ShowRuns() {
  // What the service made of the player's latest runs here: known on the device already.
  if (runs_) Discard(runs_);
  runs_ = content::widgets::Node(rows, "Runs", {0.5f, 0.5f}, {0, 0}, {0, 0});
  runs_->GetComponent<engine::RectTransform>()->stretch = true;
  runsSeen_ = online->RecentChanges();
  const auto recent = online->RecentRuns(levels::LeaderboardId(level), kRunsShown);
  if (recent.empty())
    Line(runs_, "Run", std::string(GameLanguage::LocalizedText("No runs of yours yet")), kFirstRunY - kRunStep,
         kRunText, kInk, engine::TextAlign::Center);
  float y = kFirstRunY;
  for (const auto& run : recent) {
    const char* pattern = run.status == "verified"   ? "Your run {0}: verified"
                          : run.status == "queued"   ? "Your run {0}: queued"
                          : run.status == "rejected" ? "Your run {0}: rejected"
                                                     : "Your run {0}: not sent yet";
    const bool rejected = run.status == "rejected";
    Line(runs_, "Run", GameLanguage::Format(GameLanguage::LocalizedText(pattern), run.score), y, kRunText,
         rejected ? content::kHighlight : kInk, engine::TextAlign::Center);
    // The service's reason, in its own words, on a line of its own so that it is never cut.
    if (rejected && !run.reason.empty())
      Line(runs_, "Reason", "(" + run.reason + ")", y - kReasonDrop, kGlobalText, content::kHighlight,
           engine::TextAlign::Center);
    y -= kRunStep;
  }
}

void LeaderboardScreen::ShowGlobal(const std::string& boardId) {
  using engine::TextAlign;
  using content::widgets::MakeButton;
  engine::TextLabel* status = nullptr;
  if (runsView) {
    ShowRuns();
    rankLine_ = Line(rows, "Best", "", kRunsRankY, kGlobalText, kInk, TextAlign::Center);
    MakeButton(rows, "leaderboardRename", "btn_wide", {0.5f, 0.5f}, {0, kWatchY}, {420, 110}, "Rename", 40)
        ->AddListener([this] { OpenRename(); });
  } else {
    status = Line(rows, "Row", std::string(GameLanguage::LocalizedText("Fetching world scores")), 60, 44, kInk,
                  TextAlign::Center);
    rankLine_ = Line(rows, "Best", "", kRankY, kGlobalText, kInk, TextAlign::Center);
    prevRunButton_ = MakeButton(rows, "leaderboardPrevRun", "btn_prev", {0.5f, 0.5f}, {-340, kWatchY}, {120, 120});
    prevRunButton_->AddListener([this] { Select(selected_ - 1); });
    watchButton_ = MakeButton(rows, "leaderboardWatch", "btn_wide", {0.5f, 0.5f}, {0, kWatchY}, {420, 110}, "Watch", 40);
    watchButton_->AddListener([this] {
      if (selected_ >= 0 && selected_ < static_cast<int>(watchable_.size()))
        Watch(watchable_[selected_].runId, watchable_[selected_].rank);
    });
    nextRunButton_ = MakeButton(rows, "leaderboardNextRun", "btn_next", {0.5f, 0.5f}, {340, kWatchY}, {120, 120});
    nextRunButton_->AddListener([this] { Select(selected_ + 1); });
    Select(0);
  }
  online->RequestBoard(boardId, 10, [this, alive = alive, shown = shown_, status, rankLine = rankLine_](
                                        const platform::OnlineScores::Board& board) {
    if (!*alive || shown != shown_) return;  // closed, or another level or tab is showing
    if (!board.reached) {
      const std::string why(GameLanguage::LocalizedText("The score service cannot be reached"));
      return Relabel(status ? status : rankLine, why);
    }
    if (engine::Trace::Enabled())
      engine::Trace::Event(std::string("board ") + kScreenName + (runsView ? " runs " : " global ") +
                           std::to_string(board.top.size()) + " rank " +
                           (board.rank ? std::to_string(*board.rank) : std::string("none")));
    Relabel(rankLine, board.rank && board.best
                          ? GameLanguage::Format(GameLanguage::LocalizedText("World rank: #{0}"), *board.rank) + "   " +
                                GameLanguage::Format(GameLanguage::LocalizedText("Best Score: {0}"), *board.best)
                          : std::string(GameLanguage::LocalizedText("No world rank yet")));
    if (!status) return;  // the player's own runs: the rank is all they take from the board
    Relabel(status, board.top.empty() ? std::string(GameLanguage::LocalizedText("No scores yet")) : std::string());
    // The run chosen to watch stands on a strip of its own (the arrows beside Watch move it).
    selection_ = content::widgets::Block(rows, "Selection", content::Shade(0.12f), {0.5f, 0.5f}, {0, kGlobalFirstRowY},
                                         {880, kGlobalRowStep})
                     ->gameObject();
    watchable_.clear();
    float y = kGlobalFirstRowY;
    for (const auto& e : board.top) {
      const engine::Color ink = e.mine ? content::kHighlight : kInk;
      if (!e.runId.empty()) {
        // A tap on a line chooses its run, a tap on the chosen line watches it. The lines are
        // closer than a fingertip on a phone: this is a shortcut beside the arrows and Watch,
        // which take a fingertip's press each, and a tap that lands on a neighbour only moves
        // the strip there, where the player sees it (the layout check knows such lines).
        const int index = static_cast<int>(watchable_.size());
        watchable_.push_back({e.runId, static_cast<int>(e.rank), y});
        const std::string name = "leaderboardRow" + std::to_string(index + 1);
        auto* row = content::widgets::Node(rows, name.c_str(), {0.5f, 0.5f}, {0, y}, {880, kGlobalRowStep - 2})
                        ->AddComponent<engine::Button>();
        row->selectsFor = "leaderboardWatch";
        row->AddListener([this, index] {
          if (index == selected_) return watchButton_->Click();
          if (engine::Trace::Enabled())
            engine::Trace::Event(std::string("board ") + kScreenName + " select " + std::to_string(index + 1));
          Select(index);
        });
      }
      Line(rows, "Rank", std::to_string(e.rank) + ".", y, kGlobalText, ink, TextAlign::Right, -400, 60);
      Line(rows, "Score", std::to_string(e.score), y, kGlobalText, ink, TextAlign::Right, -245, 210);
      engine::TextLabel* player = Line(rows, "Player", e.name, y, kGlobalText, ink, TextAlign::Left, 195, 500);
      // A name of the longest kind the service allows is drawn smaller, never past the panel.
      player->enableAutoSizing = true;
      player->fontSizeMin = kGlobalText * 0.75f;
      player->fontSizeMax = kGlobalText;
      y -= kGlobalRowStep;
    }
    Select(0);
  });
}

void LeaderboardScreen::Select(int index) {
  const int count = static_cast<int>(watchable_.size());
  selected_ = count == 0 ? 0 : std::clamp(index, 0, count - 1);
  Show(prevRunButton_, selected_ > 0);
  Show(nextRunButton_, selected_ + 1 < count);
  Show(watchButton_, count > 0);
  Show(selection_, count > 0);
  if (selection_ && count > 0)
    selection_->GetComponent<engine::RectTransform>()->anchoredPosition = {0, watchable_[selected_].y};
}

void LeaderboardScreen::Say(const std::string& englishKey) {
  if (rankLine_) Relabel(rankLine_, std::string(GameLanguage::LocalizedText(englishKey)));
}

void LeaderboardScreen::Watch(const std::string& runId, int rank) {
  if (fetching_ || renameBoard_) return;
  fetching_ = true;
  if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " watch " + std::to_string(rank));
  Say("Fetching the run");
  online->RequestRunLog(runId, [this, alive = alive, shown = shown_](const platform::OnlineScores::WatchableRun& run) {
    if (!*alive || shown != shown_) return;
    fetching_ = false;
    content::WatchedRun watched{run.runId, run.name, {}};
    std::string why;
    if (!run.reached) why = "This run could not be fetched";
    else if (!RunLogFromJson(run.logJson, watched.log, why)) why = "This run could not be fetched";
    else content::CanWatch(watched.log, why);
    if (!why.empty()) {
      if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " watch failed");
      return Say(why);
    }
    const int watchedLevel = watched.log.level;
    content::BeginWatching(std::move(watched), /*backToBoard=*/true, level);
    engine::SceneManager::LoadScene(scenes::Level(watchedLevel));
  });
}

void LeaderboardScreen::OpenRename() {
  if (renameBoard_ || !online) return;
  using namespace content::widgets;
  // A screen over the leaderboard: nothing of the board below takes a press while it is up.
  renameBoard_ = gameObject()->scene()->CreateObject("renameBoard");
  auto* canvas = renameBoard_->AddComponent<engine::Canvas>();
  canvas->fitInside = true;
  canvas->portraitReference = kPortraitReferenceHd;
  canvas->sortingOrder = 101;
  canvas->blocksPressesBelow = true;
  engine::GameObject* board = Board(renameBoard_, "Board", "Your name", {1000, 640});
  engine::GameObject* fieldNode = Node(board, "renameField", kCentre, {0, 70}, {760, 110});
  fieldNode->AddComponent<engine::Image>()->color = content::kWhite;
  fieldNode->AddComponent<engine::Button>()->touchSize = {760, 130};
  // A name is the player's own text: drawn as typed, never looked up in the text table.
  engine::TextLabel* typed = Value(fieldNode, "renameText", "", kCentre, {0, 0}, {720, 90}, 48,
                                   engine::TextAlign::Left, kInk, false);
  Localizer::AddTo(*typed).LoadLocalizedText();  // the language's face, for names in its script
  nameField_ = fieldNode->AddComponent<engine::TextField>();
  nameField_->label = typed;
  nameField_->maxCharacters = platform::kMaxPlayerNameCharacters;
  nameField_->SetText(online->playerName());
  nameField_->onSubmit = [this] { SubmitRename(); };
  nameField_->Focus();
  renameMessage_ = Label(board, "renameMessage", "", kCentre, {0, -50}, {880, 60}, 36, engine::TextAlign::Center,
                         kInk, false);
  MakeButton(board, "renameCancel", "btn_wide", kCentre, {-200, -185}, {320, 110}, "Cancel", 44)
      ->AddListener([this] { CloseRename(); });
  MakeButton(board, "renameSave", "btn_wide", kCentre, {200, -185}, {320, 110}, "OK", 44)
      ->AddListener([this] { SubmitRename(); });
  if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " rename");
}

void LeaderboardScreen::CloseRename() {
  if (!renameBoard_) return;
  nameField_->Blur();
  engine::Destroy(renameBoard_);
  renameBoard_ = nullptr;
  nameField_ = nullptr;
  renameMessage_ = nullptr;
}

void LeaderboardScreen::SubmitRename() {
  if (!renameBoard_ || renaming_) return;
  const auto tell = [this](const char* englishKey) {
    if (renameMessage_) Relabel(renameMessage_, std::string(GameLanguage::LocalizedText(englishKey)));
  };
  // The service's own rule, here first: a refusal is explained before anything is sent.
  if (!platform::CleanPlayerName(nameField_->text())) {
    if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " rename refused");
    return tell("A name has 1 to 24 letters and no control characters");
  }
  renaming_ = true;
  tell("Saving the name");
  online->Rename(nameField_->text(), [this, alive = alive, tell](platform::OnlineScores::RenameResult result, const std::string&) {
    if (!*alive) return;
    renaming_ = false;
    using R = platform::OnlineScores::RenameResult;
    if (engine::Trace::Enabled())
      engine::Trace::Event(std::string("board ") + kScreenName + " rename " +
                           (result == R::Renamed ? "done" : result == R::Refused ? "refused" : "unreachable"));
    if (result == R::Refused) return tell("The score service refused this name");
    if (result == R::Unreachable) return tell("The score service cannot be reached");
    CloseRename();
    Refresh();  // the board again, with the new name on it
  });
}

namespace content {

LeaderboardScreen* OpenLeaderboardScreen(engine::Scene& scene, int level) {
  if (scene.Find(kScreenName)) return nullptr;
  engine::GameObject* root = scene.CreateObject(kScreenName);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->fitInside = true;
  canvas->portraitReference = content::widgets::kPortraitReferenceHd;
  canvas->sortingOrder = 100;
  canvas->blocksPressesBelow = true;
  auto* screen = root->AddComponent<LeaderboardScreen>();
  screen->online = dynamic_cast<platform::OnlineScores*>(&platform::GameServices::Instance());
  // The player's id, name and runs come from the record when the service starts; the home
  // screen has started it, a screen opened first of all starts it here (a second call does nothing).
  if (screen->online) screen->online->Activate();

  engine::GameObject* dim = widgets::Node(root, "Dim", {0.5f, 0.5f}, {0, 0}, {0, 0});
  dim->GetComponent<engine::RectTransform>()->stretch = true;
  dim->AddComponent<engine::Image>()->color = Shade(0.6f);
  // The panel's art fills its rect, frame and all, as every board's does: the lines below are
  // placed inside that frame.
  const float lift = screen->online ? kLift : 0;
  auto* art = widgets::Picture(dim, "Panel", "panel", {0.5f, 0.5f}, {0, 0},
                               {1000, screen->online ? kTallPanelHeight : kPanelHeight});
  art->preserveAspect = false;
  art->frame = widgets::kPanelArtFrame;
  engine::GameObject* panel = art->gameObject();
  screen->panel = panel;
  Line(panel, "Title", std::string(GameLanguage::LocalizedText("Leaderboard")), 338 + lift, 60, kGold,
       engine::TextAlign::Center, 0, 820, true);
  // Each level has a board of its own: the one last played first, the others a press away.
  screen->prevLevelButton =
      widgets::MakeButton(panel, "leaderboardPrevLevel", "btn_prev", {0.5f, 0.5f}, {-260, 235 + lift}, {120, 120});
  screen->nextLevelButton =
      widgets::MakeButton(panel, "leaderboardNextLevel", "btn_next", {0.5f, 0.5f}, {260, 235 + lift}, {120, 120});
  screen->tmLevel = Line(panel, "Level", "", 235 + lift, 48, kInk, engine::TextAlign::Center, 0, 360);
  screen->ShowLevel(level > 0 && levels::HasText(level) ? level : LeaderboardScreen::LastPlayedLevel());

  // In the panel's corner, as on every other board.
  screen->closeButton = widgets::MakeButton(panel, "closeOverlay", "btn_close", widgets::kTopRight, {-80, -80}, {120, 120});
  if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " open");
  return screen;
}

}  // namespace content
