#pragma once
// The home screen's controller ("Scene0"). When created it gives a new player their first lives
// and turns music and sound on; before the first frame it wires the home buttons and signs the
// player in to the game services; every frame it re-reads the record and brings the counters,
// the music and sound switches and the play button up to date. Its taps mute and unmute,
// change the language, open the leaderboard and the about screen, and start a level through
// the loading scene.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "localisation/LanguageId.h"

namespace engine {
class Button;
class GameObject;
class TextLabel;
}  // namespace engine

class MenuHome : public engine::ComponentBase<MenuHome> {
 public:
  engine::Button* playButton = nullptr;  // with an Image on the same object; plays the next level
  engine::TextLabel* tmLifeNumber = nullptr;
  engine::TextLabel* tmCoin = nullptr;
  engine::TextLabel* tmBestScore = nullptr;
  engine::TextLabel* tmPlayMessage = nullptr;
  // Another message has the play message's line for now (content/RunVerdictNotice.h).
  bool playMessageLineTaken = false;
  engine::Button* aboutButton = nullptr;  // may be absent
  engine::Button* musicOnButton = nullptr;
  engine::Button* musicOffButton = nullptr;
  engine::Button* soundOnButton = nullptr;
  engine::Button* soundOffButton = nullptr;
  engine::Button* reducedMotionButton = nullptr;   // with an Image on the same object
  engine::Button* strongOutlinesButton = nullptr;  // likewise
  engine::Button* socialButton = nullptr;
  engine::Button* languageEN = nullptr;  // may be absent
  engine::Button* languageCN = nullptr;  // may be absent
  engine::TextLabel* tmCNMurvo = nullptr;
  engine::TextLabel* tmCNQuenzel = nullptr;
  // The language list: each entry picks its language.
  std::vector<std::pair<engine::Button*, LanguageId>> languageList;
  int lifeNumber = 0;
  int totalCoin = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void RefreshLifeNumberCoin();
  void SetupPlay();
  void GotoLevel(int levelNumber);
  void Language(const std::string& languageCode);
  // The language list's entries: any language, then the home scene again.
  void SelectLanguage(LanguageId language);
  void ToggleMusic();
  void ToggleSound();
  void SetMuteMusic(bool mute);
  void SetMuteSound(bool mute);
  void ToggleLookSwitches();  // less motion, strong outlines
  void SocialRanking();

 private:
  engine::GameObject* pfMenuLifeImg = nullptr;  // the counter bar's life icon ("UILife")
};
