#include "engine/ui/TextLabel.h"

namespace engine {

void TextLabel::SetText(std::string text) {
  if (text == text_) return;  // the HUD sets its numbers every frame; only a change counts
  text_ = std::move(text);
  ++textVersion_;
}

}  // namespace engine
