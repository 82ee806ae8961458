// The art as the game's rasteriser draws it, at the many sizes screens ask for: no stray lines.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Assets.h"

namespace {

std::string ArtText(const std::string& name) {
  std::ifstream in(engine::AssetPath("art/" + name + ".svg"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The rasteriser (nanosvg, inside SDL_image) can smear a dashed stroke's last, partial dash
// across the whole picture at some sizes: the art draws its dashes one by one instead.
TEST(ArtRaster, NoArtUsesADashedStroke) {
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPath("art"))) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("stroke-dasharray"), std::string::npos) << entry.path().filename();
  }
}

// The empty gift slot's card is a faint even fill inside its dashed border: at every width from
// a small phone's to a big tablet's, the band above its box icon is that fill and nothing else.
TEST(ArtRaster, TheEmptyGiftSlotIsAnEvenFillAtEverySize) {
  const std::string svg = ArtText("slot_blank");
  ASSERT_FALSE(svg.empty());
  for (int w = 120; w <= 600; w += 3) {
    const int h = w * 340 / 270;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    ASSERT_TRUE(raw) << SDL_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_TRUE(s);
    int worst = 0, worstX = 0, worstY = 0;
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    // 0.18 of full alpha; the band stays clear of the border (up to 0.1 of the card) and the
    // icon (from 0.39 of its height down).
    constexpr int kFill = 46;
    for (int y = s->h / 8; y < s->h * 35 / 100; ++y)
      for (int x = s->w / 8; x < s->w * 7 / 8; ++x) {
        const int off = std::abs(pixels[y * s->pitch + x * 4 + 3] - kFill);
        if (off > worst) worst = off, worstX = x, worstY = y;
      }
    SDL_FreeSurface(s);
    EXPECT_LE(worst, 3) << "at " << w << "x" << h << ": alpha off by " << worst << " at " << worstX << "," << worstY;
  }
}

}  // namespace
