#pragma once
// The gift boxes of the game, by number. A level's draw awards one of them (its chances are the
// level scene's draw table) and the home screen's gift slots hold and open them; both use these
// numbers and pictures. 0 means "no box". Box 1 is the commonest and the fallback of every draw;
// the higher the number, the rarer and richer the box.
#include <array>
#include <string_view>

struct GiftBoxKind {
  int number;
  std::string_view picture;  // sprite name (assets/art/NAME.svg)
  std::string_view name;     // English name, looked up in the player's language when shown
};

inline constexpr std::array<GiftBoxKind, 5> kGiftBoxes = {{
    {1, "gift1", "Standard Gift"},
    {2, "gift2", "Classic Gift"},
    {3, "gift3", "Super Gift"},
    {4, "gift4", "Fortune Gift"},
    {5, "gift5", "Epic Gift"},
}};

// The box with that number, or nullptr.
constexpr const GiftBoxKind* FindGiftBox(int number) {
  for (const GiftBoxKind& box : kGiftBoxes)
    if (box.number == number) return &box;
  return nullptr;
}
