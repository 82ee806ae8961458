#include "content/RecordNotice.h"

#include "content/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "platform/PreferenceStore.h"

void RecordNotice::Start() { tmNotice->gameObject()->SetActive(false); }

void RecordNotice::Update() {
  const std::string& problem = platform::PreferenceStore::Instance().Problem();
  // Once per problem, not once per frame of it: the log has the details.
  if (!problem.empty() && problem != shownFor_) {
    tmNotice->SetText(std::string(GameLanguage::LocalizedText(
        "Your progress cannot be saved right now. It is kept and saved as soon as possible.")));
    tmNotice->gameObject()->SetActive(true);
    hideAt_ = engine::Time::time() + kShownSeconds;
  }
  shownFor_ = problem;
  if (hideAt_ >= 0 && engine::Time::time() >= hideAt_) {
    tmNotice->gameObject()->SetActive(false);
    hideAt_ = -1;
  }
}

namespace content {

void AddRecordNotice(engine::GameObject* canvas) {
  auto* notice = canvas->AddComponent<RecordNotice>();  // the canvas is never hidden
  // Empty until a problem comes; then in the language's font, as every label of the kit.
  // As wide as the narrowest canvas it is on, on two lines where one is too long.
  notice->tmNotice = widgets::Label(canvas, "RecordNotice", "", widgets::kBottom, {0, 75}, {1100, 110}, 40);
  notice->tmNotice->wordWrap = true;
}

}  // namespace content
