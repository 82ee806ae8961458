/*
 * Measures the shown children line by line, then writes anchors, pivots and positions back into
 * them. Sizes are only read, so arranging again without a change gives the same layout.
 */
#include "engine/ui/RowLayout.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RowLayout::Arrange() {
  const GameObject& row = *gameObject();
  std::vector<RectTransform*> shown;  // only when the shown set or the line length changes
  for (size_t i = 0; i < row.childCount(); ++i) {
    GameObject* child = row.GetChild(i);
    if (auto* rt = child->GetComponent<RectTransform>(); rt && child->activeSelf()) shown.push_back(rt);
  }
  // Past this point there is at least one line of at least one element; otherwise a line length of
  // 0 would keep the loops below from advancing.
  if (shown.empty()) return;
  const size_t lineLength = perLine > 0 ? static_cast<size_t>(perLine) : shown.size();

  // The lines' heights first, for the block's height.
  std::vector<float> heights;
  for (size_t first = 0; first < shown.size(); first += lineLength) {
    float h = 0;
    for (size_t i = first; i < std::min(shown.size(), first + lineLength); ++i) h = std::max(h, shown[i]->sizeDelta.y);
    heights.push_back(h);
  }
  float block = lineSpacing * static_cast<float>(heights.size() - 1);
  for (float h : heights) block += h;

  float top = block / 2;
  for (size_t line = 0, first = 0; first < shown.size(); ++line, first += lineLength) {
    const size_t end = std::min(shown.size(), first + lineLength);
    // Two elements 100 wide with spacing 20 make a width of 220, so `left` starts at -110 and
    // their centres land at -60 and 60.
    float width = spacing * static_cast<float>(end - first - 1);
    for (size_t i = first; i < end; ++i) width += shown[i]->sizeDelta.x;
    float left = -width / 2;
    for (size_t i = first; i < end; ++i) {
      RectTransform& rt = *shown[i];
      rt.anchor.x = 0.5f;
      rt.pivot.x = 0.5f;
      rt.anchoredPosition.x = left + rt.sizeDelta.x / 2;
      left += rt.sizeDelta.x + spacing;
      if (perLine > 0) {  // one line without perLine keeps each element's own height on the row
        rt.anchor.y = 0.5f;
        rt.pivot.y = 0.5f;
        rt.anchoredPosition.y = top - heights[line] / 2;
      }
    }
    top -= heights[line] + lineSpacing;
  }
}

}  // namespace engine
