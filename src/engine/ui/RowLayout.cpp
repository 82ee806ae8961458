#include "engine/ui/RowLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RowLayout::Arrange() {
  const GameObject& row = *gameObject();
  float width = 0;
  int shown = 0;
  for (size_t i = 0; i < row.childCount(); ++i) {
    const GameObject* child = row.GetChild(i);
    const auto* rt = child->GetComponent<RectTransform>();
    if (!child->activeSelf() || !rt) continue;
    width += rt->sizeDelta.x;
    ++shown;
  }
  if (shown == 0) return;
  width += spacing * static_cast<float>(shown - 1);
  float left = -width / 2;
  for (size_t i = 0; i < row.childCount(); ++i) {
    GameObject* child = row.GetChild(i);
    auto* rt = child->GetComponent<RectTransform>();
    if (!child->activeSelf() || !rt) continue;
    rt->anchor.x = 0.5f;
    rt->pivot.x = 0.5f;
    rt->anchoredPosition.x = left + rt->sizeDelta.x / 2;
    left += rt->sizeDelta.x + spacing;
  }
}

}  // namespace engine
