#pragma once
// Small builders for the screens' widgets: a placed node, a label, a picture, a button, a panel
// and a full-screen shade. Sizes and positions are reference pixels of the canvas (y up).
#include <string>

#include "engine/Vector.h"
#include "engine/ui/TextAlign.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace content::widgets {

inline constexpr engine::Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f},
    kCentre{0.5f, 0.5f}, kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr engine::Color kInk{0.22f, 0.16f, 0.35f, 1};  // dark text on the cream panels
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{1.0f, 0.84f, 0.25f, 1};

engine::GameObject* Node(engine::GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 pos,
                         engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f});
// A node that covers its parent, inset by `inset` on each side.
engine::GameObject* Fill(engine::GameObject* parent, const char* name, engine::Vector2 inset = {0, 0});

// A label whose designed `text` is its English key: it translates itself, switching to the
// language's font (also for texts the code sets later, such as messages, which start empty).
engine::TextLabel* Label(engine::GameObject* parent, const char* name, const std::string& text, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size, float fontSize,
                         engine::TextAlign align = engine::TextAlign::Center, engine::Color color = kWhite,
                         bool outline = true);
// A label for numbers and other texts that are never translated.
engine::TextLabel* Value(engine::GameObject* parent, const char* name, const std::string& text, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size, float fontSize,
                         engine::TextAlign align = engine::TextAlign::Center, engine::Color color = kWhite,
                         bool outline = true);

engine::Image* Picture(engine::GameObject* parent, const char* name, const std::string& sprite, engine::Vector2 anchor,
                       engine::Vector2 pos, engine::Vector2 size);
// A plain coloured rectangle (a shade, a strip behind a row).
engine::Image* Block(engine::GameObject* parent, const char* name, engine::Color color, engine::Vector2 anchor,
                     engine::Vector2 pos, engine::Vector2 size);

// A button drawn with `sprite`; with a caption (English, looked up) centred on it.
engine::Button* MakeButton(engine::GameObject* parent, const char* name, const std::string& sprite,
                           engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                           const char* caption = nullptr, float captionSize = 52);

// A full-screen shade that dims what is behind it, with a framed cream panel in its middle; both
// take the presses that land on them. Returns the panel; its parent is the shade (show or hide
// that; its Button is a tap beside the panel).
engine::GameObject* Board(engine::GameObject* canvas, const char* name, const char* title, engine::Vector2 size,
                          engine::TextLabel** titleLabel = nullptr);

}  // namespace content::widgets
