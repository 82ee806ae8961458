#pragma once
// The one way the scene builders place a UI element: a child object with its rect.
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content {

inline engine::GameObject* UiNode(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                  engine::Vector2 pos, engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f}) {
  engine::GameObject* o = parent->CreateChild(name);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->anchor = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return o;
}

}  // namespace content
