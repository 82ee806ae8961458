#include "app/TesterSession.h"

#include <charconv>
#include <string>

#include "core/SceneNames.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "level/MenuGame.h"
#include "meta/MenuHome.h"
#include "platform/PreferenceStore.h"

namespace app {

namespace {
constexpr int64_t kFramesOnHomeBeforePlay = 30;  // long enough to see the home screen
constexpr int64_t kFramesToWaitForPlay = 600;    // a play button that stays unavailable ends the run
}  // namespace

bool TesterSession::AddPresses(std::string_view list) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view item = list.substr(start, comma - start);
    const size_t at = item.rfind('@');
    if (at == std::string_view::npos || at == 0) return false;
    int64_t frame = 0;
    const std::string_view number = item.substr(at + 1);
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), frame);
    if (ec != std::errc() || end != number.data() + number.size() || frame < 1) return false;
    presses_.emplace(frame, std::string(item.substr(0, at)));
    start = comma + 1;
  }
  return true;
}

void TesterSession::Fail(std::string why) {
  if (failure_.empty()) failure_ = std::move(why);
  engine::Application::Quit();
}

void TesterSession::WriteFrameCounter() {
  auto& store = platform::PreferenceStore::Instance();
  const int count = store.GetInt(kFrameKey) + 1;
  store.SetInt(kFrameKey, count);
  store.SetInt(kMirrorKey, count);
  store.SetInt(std::string(kSlotKey) + std::to_string(count % kSlots), count);
}

void TesterSession::BeforeUpdate() {
  engine::Scene* scene = engine::SceneManager::ActiveScene();
  if (!scene) return;
  const int64_t frame = engine::Time::frameCount();

  // --press: a person's press at the centre of the button, if it is there to be pressed.
  for (auto [it, end] = presses_.equal_range(frame); it != end; ++it) {
    engine::Vector2 point;
    if (engine::Canvas::PressPointOf(*scene, it->second, engine::Screen::width(), engine::Screen::height(), point))
      engine::Input::AddPointerPress(point);
    else
      engine::Trace::Event("press " + it->second + " ignored");
  }
  if (recordEveryFrame) WriteFrameCounter();
  if (!autoplay) return;

  const auto& menus = scene->ComponentsOfType<MenuGame>();
  if (!menus.empty()) {
    playedLevel_ = true;
    homeSince_ = -1;
    // A level that cannot be won never ends: say so rather than run for ever. (The scene's
    // Starts have run by now, so the level controller has looked for its last zone.)
    const auto* menu = static_cast<const MenuGame*>(menus.front());
    if (quitBackHome && !menu->getLastZone)
      Fail("the level has no last zone (no usable rows, or zones not numbered 1..N): it cannot be finished");
    return;
  }
  if (engine::SceneManager::ActiveSceneName() != scenes::Home) return;
  if (homeSince_ < 0) {
    homeSince_ = frame;
    pressedPlay_ = false;
  }
  if (playedLevel_) {
    if (quitBackHome) engine::Application::Quit();  // back home after the level: the run is done
    if (!levelAfterLevel) return;
  }
  if (pressedPlay_ || frame - homeSince_ < kFramesOnHomeBeforePlay) return;
  // The home screen's play button, pressed by its object's name as --press would.
  const auto& homes = scene->ComponentsOfType<MenuHome>();
  const auto* home = homes.empty() ? nullptr : static_cast<const MenuHome*>(homes.front());
  if (home && home->playButton && engine::Canvas::PressNextFrame(*scene, home->playButton->gameObject()->name())) {
    pressedPlay_ = true;
  } else if (quitBackHome && frame - homeSince_ > kFramesToWaitForPlay) {
    Fail("the home screen's play button cannot be pressed (no lives left?): no level to play");
  }
}

}  // namespace app
