/*
 * Runs the home screen's controls from the player record. Most button handlers only write a flag
 * or a level number to the store; Update reads the store again each frame and redraws the
 * counters, the switches and the play button from it. A change made by another component, such as
 * a gift slot's grant, therefore shows without a notification. Scene changes go through GotoLevel,
 * which a language choice also uses to reload the home scene.
 */
#include "meta/MenuHome.h"

#include <string>

#include "core/LevelProgress.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Motion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

using engine::Show;

namespace {

// Any nonzero value counts as on, so a stored 1 becomes 0 and a stored 0 becomes 1.
void FlipFlag(std::string_view key) { Store().SetInt(key, Store().GetInt(key) != 0 ? 0 : 1); }

// A switch's art is lit while its flag is on; returns the flag.
bool ShowSwitch(engine::Button* button, std::string_view key) {
  const bool on = Store().GetInt(key) != 0;
  const std::string_view art = on ? "btn_wide_selected" : "btn_wide";
  std::string& sprite = button->GetComponent<engine::Image>()->sprite;
  if (sprite != art) sprite = art;  // only on a change: no string built every frame
  return on;
}

}  // namespace

void MenuHome::Awake() { RunHomeFirstRunSetup(); }

void MenuHome::Start() {
  const bool chinese = GameLanguage::SelectedLanguage() == LanguageId::ChineseSimplified;
  Show(tmCNMurvo, chinese);
  Show(tmCNQuenzel, chinese);

  if (languageCN) languageCN->AddListener([this] { Language("CN"); });
  if (languageEN) languageEN->AddListener([this] { Language("EN"); });
  // START plays on along the road of levels: level 1 on a first run, then the next one to win.
  playButton->AddListener([this] { GotoLevel(levels::NextToPlay()); });
  // The "on" button is the one visible while music plays, so pressing it mutes; ToggleMusic swaps
  // the pair on the next Update.
  musicOnButton->AddListener([this] { SetMuteMusic(true); });
  musicOffButton->AddListener([this] { SetMuteMusic(false); });
  soundOnButton->AddListener([this] { SetMuteSound(true); });
  soundOffButton->AddListener([this] { SetMuteSound(false); });
  reducedMotionButton->AddListener([] { FlipFlag(keys::ReducedMotion); });
  strongOutlinesButton->AddListener([] { FlipFlag(keys::StrongOutlines); });
  if (aboutButton) aboutButton->AddListener([this] { GotoLevel(-2); });
  socialButton->AddListener([this] { SocialRanking(); });
  // The handler keeps its own copy of the language, because the loop's bindings are gone by the
  // time it is pressed.
  for (auto& [button, language] : languageList) button->AddListener([this, id = language] { SelectLanguage(id); });

  pfMenuLifeImg = gameObject()->scene()->FindWithTag(tags::UILife);

  RefreshLifeNumberCoin();

  const int best = Store().GetInt(keys::BestScore);
  tmBestScore->SetText(best >= 1 ? GameLanguage::Format(GameLanguage::LocalizedText("Best Score: {0}"), best) : "");

  // A playable look until the first Update, when SetupPlay decides from the actual number of
  // lives.
  Show(tmPlayMessage, false);
  playButton->interactable = true;
  playButton->GetComponent<engine::Image>()->color = {1, 1, 1, 1};

  auto& services = platform::GameServices::Instance();
  services.Activate();
  // The callback captures nothing, so it does not need this menu to exist when the answer arrives.
  services.Authenticate([](bool success) {
    platform::Log::Line(success ? "Android Authentication successful" : "Android Authentication failed");
  });
}

void MenuHome::Update() {
  RefreshLifeNumberCoin();
  ToggleMusic();
  ToggleSound();
  ToggleLookSwitches();
  SetupPlay();
}

// Also called by GiftSlot right after a grant, so the counters are right without waiting for the
// next Update.
void MenuHome::RefreshLifeNumberCoin() {
  lifeNumber = Wallet::Lives();
  tmLifeNumber->SetText(std::to_string(lifeNumber));
  totalCoin = Wallet::Coins();
  tmCoin->SetText(std::to_string(totalCoin));
}

void MenuHome::SetupPlay() {
  lifeNumber = Wallet::Lives();
  const bool canPlay = lifeNumber != 0;
  // While playMessageLineTaken is set the message stays hidden, but with 0 lives the button is
  // still disabled and tinted black.
  Show(tmPlayMessage, !canPlay && !playMessageLineTaken);
  playButton->interactable = canPlay;
  playButton->GetComponent<engine::Image>()->color = canPlay ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
}

// Two values are reserved: -2 opens the about page and 0 reloads home. Any other number is stored
// as the level before the loading scene is requested; 3, for example, writes 3 to LevelNumber.
void MenuHome::GotoLevel(int levelNumber) {
  if (levelNumber == -2) {
    engine::SceneManager::LoadScene(scenes::About);
  } else if (levelNumber == 0) {
    engine::SceneManager::LoadScene(scenes::Home);
  } else {
    Store().SetInt(keys::LevelNumber, levelNumber);
    engine::SceneManager::LoadScene(scenes::Loading);
  }
}

void MenuHome::Language(const std::string& languageCode) {
  // Every code other than "CN" selects English.
  SelectLanguage(languageCode == "CN" ? LanguageId::ChineseSimplified : LanguageId::English);
}

void MenuHome::SelectLanguage(LanguageId language) {
  // Must come before the reload, since the new scene's Start reads the selected language.
  GameLanguage::SetSelectedLanguage(language);  // also stored
  GotoLevel(0);  // every text of the new home scene is looked up in the new language
}

void MenuHome::ToggleMusic() {
  const bool on = Store().GetInt(keys::Music) != 0;
  Show(musicOnButton, on);
  Show(musicOffButton, !on);
}

void MenuHome::ToggleSound() {
  const bool on = Store().GetInt(keys::Sound) != 0;
  Show(soundOnButton, on);
  Show(soundOffButton, !on);
  // Set every frame from the stored flag, so the listener follows the record whichever code
  // changed it.
  engine::AudioListener::pause = !on;
  engine::AudioListener::volume = on ? 1.0f : 0.0f;
}

void MenuHome::ToggleLookSwitches() {
  // The returned flag goes straight into the engine-wide setting, so the switch's art and its
  // effect change together.
  engine::motion::reduced = ShowSwitch(reducedMotionButton, keys::ReducedMotion);
  engine::SpriteRenderer::strongOutlines = ShowSwitch(strongOutlinesButton, keys::StrongOutlines);
}

// The record stores "on", the opposite of mute: muting writes 0.
void MenuHome::SetMuteMusic(bool mute) { Store().SetInt(keys::Music, mute ? 0 : 1); }

void MenuHome::SetMuteSound(bool mute) { Store().SetInt(keys::Sound, mute ? 0 : 1); }

void MenuHome::SocialRanking() {
  auto& services = platform::GameServices::Instance();
  // Depends on the sign-in begun in Start; without it the press only leaves a log line.
  if (services.IsAuthenticated()) {
    services.ShowLeaderboardUI();
  } else {
    platform::Log::Line("Auth failed");
  }
}
