#include "meta/LevelMap.h"

#include <string>

#include "core/LevelProgress.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "meta/MenuHome.h"

using engine::Show;

LevelMap::LevelState LevelMap::StateOf(int level, int next) {
  if (!levels::HasText(level)) return LevelState::ComingSoon;
  if (!levels::IsOpen(level)) return LevelState::Locked;
  if (levels::IsWon(level)) return LevelState::Won;
  return level == next ? LevelState::Next : LevelState::Open;
}

const char* LevelMap::StateText(LevelState state) {
  switch (state) {
    case LevelState::ComingSoon: return "Coming soon";
    case LevelState::Locked: return "LOCKED";
    case LevelState::Open: return "START";
    case LevelState::Next: return "NEXT";
    case LevelState::Won: return "REPLAY";
  }
  return "";
}

void LevelMap::Start() {
  for (LevelButton& b : levelButtons)
    b.button->AddListener([this, level = b.levelNumber] { home->GotoLevel(level); });
  Refresh();
}

void LevelMap::Refresh() {
  const int next = levels::NextToPlay();
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButton& b = levelButtons[i];
    b.state = StateOf(b.levelNumber, next);
    const bool playable = b.state != LevelState::ComingSoon && b.state != LevelState::Locked;
    b.button->interactable = playable;
    // The next level's card is lit gold (once every level is won, the one START plays again);
    // the others keep the plain card.
    const bool startPlaysIt = playable && b.levelNumber == next;
    std::string& art = b.button->GetComponent<engine::Image>()->sprite;
    const char* card = startPlaysIt ? "card_gold" : "shop_card";
    if (art != card) art = card;
    b.tmState->SetText(std::string(GameLanguage::LocalizedText(StateText(b.state))));
    const int best = levels::BestScore(b.levelNumber);
    Show(b.bestScore, best > 0);
    if (best > 0) b.tmBestScore->SetText(std::to_string(best));
    Show(b.imgLock, !playable);
    Show(b.imgWon, levels::IsWon(b.levelNumber));
    Show(b.imgPlay, b.state == LevelState::Next || b.state == LevelState::Open);
    if (startPlaysIt) Select(static_cast<int>(i));
  }
}

void LevelMap::Select(int index) {
  if (index < 0 || index >= static_cast<int>(levelButtons.size())) return;
  selected = index;
  if (!selection) return;
  // The frame sits behind the card, a little larger than it, wherever the card is placed.
  const auto* card = levelButtons[static_cast<size_t>(index)].button->GetComponent<engine::RectTransform>();
  auto* frame = selection->GetComponent<engine::RectTransform>();
  frame->anchor = card->anchor;
  frame->anchoredPosition = card->anchoredPosition;
}

void LevelMap::Update() {
  const bool shown = overlay && overlay->activeInHierarchy();
  if (shown && !wasShown_) Refresh();  // what the player sees is the record as it is now
  wasShown_ = shown;
  if (!shown) return;
  if (const int step = engine::Input::ArrowX(); step != 0) {
    // To the neighbour that can be played, skipping locked levels; the selection stays put at an end.
    for (int i = selected + step; i >= 0 && i < static_cast<int>(levelButtons.size()); i += step) {
      if (levelButtons[static_cast<size_t>(i)].button->interactable) {
        Select(i);
        break;
      }
    }
  }
  if (engine::Input::ConfirmDown()) levelButtons[static_cast<size_t>(selected)].button->Click();
}
