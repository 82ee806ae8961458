/*
 * Start hooks up and hides the listed overlays; from then on each overlay object's own active flag
 * is the only record of what is open.
 */
#include "meta/MenuOverlays.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

void MenuOverlays::Start() {
  for (const Overlay& o : overlays) {
    // Copied out so that the listener holds the object pointer itself, not a reference into the
    // list.
    engine::GameObject* overlay = o.overlay;
    o.openButton->AddListener([this, overlay] { Open(overlay); });
    o.closeButton->AddListener([this] { CloseAll(); });
    // A tap beside the overlay's panel closes it too.
    if (auto* beside = overlay->GetComponent<engine::Button>()) beside->AddListener([this] { CloseAll(); });
    overlay->SetActive(false);
  }
}

void MenuOverlays::Update() {
  // With nothing open the back press is left unused for others to read.
  if (!engine::Input::BackDown() || !anyOpen()) return;
  engine::Input::UseBack();
  CloseAll();
}

void MenuOverlays::Open(engine::GameObject* overlay) {
  // An object that is not in the list closes them all.
  for (const Overlay& o : overlays) o.overlay->SetActive(o.overlay == overlay);
}

void MenuOverlays::CloseAll() {
  for (const Overlay& o : overlays) o.overlay->SetActive(false);
}

bool MenuOverlays::anyOpen() const {
  for (const Overlay& o : overlays)
    if (o.overlay->activeSelf()) return true;
  return false;
}
