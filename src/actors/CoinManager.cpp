#include "actors/CoinManager.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

// Screen pixels (origin top-left, y down) of the HUD icon: the centre of its UI rectangle, or
// its transform position for an icon that is not laid out as UI.
engine::Vector3 ScreenPointOf(const engine::GameObject& icon) {
  if (const auto* rect = icon.GetComponent<engine::RectTransform>()) {
    const engine::UiRect r = rect->ScreenRect(engine::Screen::width(), engine::Screen::height());
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0};
  }
  return icon.transform.position();
}

}  // namespace

void CoinManager::OnEnable() { arrivedFinalPos = false; }

void CoinManager::Update() {
  // Looked up every frame (an indexed look-up): the HUD may have been rebuilt since.
  coinCounterUI = gameObject()->scene()->FindWithTag(tags::UICoin);
  const engine::Camera* camera = engine::Camera::main();
  if (!coinCounterUI || !camera) return;

  // The target follows the camera. It is taken on the world's depth 0, the plane the coins fly
  // in, so the flight speed is the speed seen on screen.
  engine::Vector3 screen = ScreenPointOf(*coinCounterUI);
  screen.z = -camera->gameObject()->transform.position().z;
  posCoinCounterUI = camera->ScreenToWorldPoint(screen);

  startPos = {posCoinCollect.x, posCoinCollect.y, 0};
  journeyDistance = engine::Vector3::Distance(startPos, posCoinCounterUI);
  const float travelled = (engine::Time::time() - startTime) * speed;
  const float fraction = journeyDistance > 0 ? std::clamp(travelled / journeyDistance, 0.0f, 1.0f) : 1.0f;
  // At the end of the flight the coin sits exactly on the target, whatever the rounding.
  currentPos = fraction >= 1 ? posCoinCounterUI : posCoinCollect + (posCoinCounterUI - posCoinCollect) * fraction;
  transform().SetPosition(currentPos);

  if ((currentPos - posCoinCounterUI).SqrMagnitude() < kArrivedSqrDistance && !arrivedFinalPos) {
    gameObject()->SetActive(false);  // back to the pool
    arrivedFinalPos = true;
  }
}
