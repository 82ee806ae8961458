/*
 * Update asks the score service for a verdict whenever no notice is up, and shows it on a label
 * that borrows the home screen's play message line. The member hideAt_ carries the state between
 * frames: negative means nothing shows, otherwise it is the time to hide. Both pointers must be
 * set before Start runs, since Start already uses the label.
 */
#include "content/RunVerdictNotice.h"

#include "content/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "meta/MenuHome.h"
#include "platform/GameServices.h"
#include "platform/OnlineScores.h"

void RunVerdictNotice::Start() { tmNotice->gameObject()->SetActive(false); }

namespace {
// The notice stands where the line it shares stands (the screen's layout moves that line when the
// screen turns).
void TakePlace(engine::GameObject* notice, const engine::GameObject* line) {
  auto* to = notice->GetComponent<engine::RectTransform>();
  const auto* from = line->GetComponent<engine::RectTransform>();
  if (!to || !from) return;
  to->anchoredPosition = from->anchoredPosition;
  to->sizeDelta = from->sizeDelta;
}
}  // namespace

void RunVerdictNotice::Update() {
  // Later verdicts are not taken while one shows. On expiry control falls through, so the next can
  // appear in the same frame.
  if (hideAt_ >= 0) {
    TakePlace(tmNotice->gameObject(), home->tmPlayMessage->gameObject());
    if (engine::Time::time() < hideAt_) return;
    tmNotice->gameObject()->SetActive(false);
    home->playMessageLineTaken = false;
    hideAt_ = -1;
  }
  auto* online = dynamic_cast<platform::OnlineScores*>(&platform::GameServices::Instance());
  if (!online) return;
  const auto verdict = online->TakeUntold();
  if (!verdict) return;
  // Any status other than "verified" is told as rejected.
  const char* pattern = verdict->status == "verified" ? "Your run {0}: verified" : "Your run {0}: rejected";
  tmNotice->SetText(GameLanguage::Format(GameLanguage::LocalizedText(pattern), verdict->score));
  tmNotice->gameObject()->SetActive(true);
  TakePlace(tmNotice->gameObject(), home->tmPlayMessage->gameObject());
  home->playMessageLineTaken = true;
  home->tmPlayMessage->gameObject()->SetActive(false);
  // Shown at time 10, it goes at the first update at 14 or later.
  hideAt_ = engine::Time::time() + kShownSeconds;
}

namespace content {

void AddRunVerdictNotice(engine::GameObject* canvas, MenuHome& home) {
  auto* notice = canvas->AddComponent<RunVerdictNotice>();
  notice->home = &home;
  // Only a starting place: TakePlace copies it afresh while a notice shows.
  const auto* at = home.tmPlayMessage->gameObject()->GetComponent<engine::RectTransform>();
  notice->tmNotice = widgets::Label(canvas, "RunVerdict", "", widgets::kCentre, at->anchoredPosition, at->sizeDelta, 40,
                                    engine::TextAlign::Center, kGold);
  notice->tmNotice->wordWrap = true;
}

}  // namespace content
