#pragma once
// The widget kit every screen is built from, the menus' and the level's alike: a placed node, a
// label, a picture, a button, and a board (a panel over a full-screen shade). Sizes and
// positions are reference pixels of the canvas (y up); colours come from the palette.
#include <string>

#include "content/Palette.h"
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

// The frame of the "panel" and "panel_tall" art (its purple border, up to the gold trim) in the
// art's own units: no text drawn on a panel reaches onto it.
inline constexpr float kPanelArtFrame = 44;

// A child of `parent` placed by its rect: the one way a screen places an element.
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

// The width of the frame the panel art draws round a board, in reference pixels: what a board
// holds stays inside it.
inline constexpr float kPanelFrame = 80;

// How a board is drawn. The default is the menus' overlays.
struct BoardLook {
  float shade = 0.55f;       // how opaque the shade over what is behind is
  float titleSize = 70;      // the title's font size (a long translation shrinks to its box)
  float titleY = -85;        // the title's centre, down from the panel's top edge
  float titleHeight = 100;   // the title's box
  float titleInset = 260;    // the panel's width less the title box's: room for a corner button
};

// A full-screen shade that dims what is behind it, with a framed cream panel in its middle; both
// take the presses that land on them. Returns the panel; its parent is the shade (show or hide
// that; its Button is a tap beside the panel).
engine::GameObject* Board(engine::GameObject* canvas, const char* name, const char* title, engine::Vector2 size,
                          engine::TextLabel** titleLabel = nullptr, const BoardLook& look = {});
// Gives a board's panel another size (a tall screen's board is taller): a board taller than wide
// is drawn with the upright panel art, and its title moves with the art's frame and keeps its
// room beside a corner button.
void ResizeBoard(engine::GameObject* panel, engine::Vector2 size, const BoardLook& look = {});

// The reference a menu canvas fits on a screen taller than wide: as wide as a landscape phone is
// high in reference pixels (so texts and buttons keep the size they have there), and tall
// enough for a screen's rows stacked; a squarer upright screen shrinks it whole.
inline constexpr engine::Vector2 kPortraitReference{1200, 2200};
// The same for canvases made for 1920x1080 (the level's HUD and boards, the leaderboard).
inline constexpr engine::Vector2 kPortraitReferenceHd{1080, 1800};

}  // namespace content::widgets
