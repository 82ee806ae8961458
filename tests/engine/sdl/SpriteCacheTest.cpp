// Art rasterised once per size, placeholders for missing art, and the cache's size limit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/SpriteCache.h"
#include "platform/Log.h"

using namespace engine;

namespace {

class SpriteCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    cache = std::make_unique<SpriteCache>(renderer, SDL_PIXELFORMAT_RGBA32);
    platform::Log::SetCapture(&log);
  }
  void TearDown() override {
    platform::Log::SetCapture(nullptr);
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SpriteCache> cache;
  std::vector<std::string> log;
};

TEST_F(SpriteCacheTest, RasterisesEachSizeOnceAtTheRequestedSize) {
  SDL_Texture* a = cache->Get("coin", 40, 40);
  ASSERT_TRUE(a);
  EXPECT_FALSE(cache->IsPlaceholder(a));
  int w = 0, h = 0;
  SDL_QueryTexture(a, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 40);
  EXPECT_EQ(cache->Get("coin", 39, 38), a);  // rounded up to the same 4 px step
  EXPECT_EQ(cache->rasterisedCount(), 1u);
  SDL_Texture* big = cache->Get("coin", 120, 120);  // zoomed in: sharp again, not scaled up
  EXPECT_NE(big, a);
  EXPECT_EQ(cache->rasterisedCount(), 2u);
  EXPECT_EQ(cache->Get("coin", 40, 40), a);
  EXPECT_TRUE(log.empty());
}

// The browser's start runs this in a task of its own; it must make its picture and leave the
// cache as it was.
TEST_F(SpriteCacheTest, WarmingUpMakesAPictureAndKeepsNothing) {
  EXPECT_TRUE(cache->WarmUp());
  EXPECT_EQ(cache->textureCount(), 0u);
  EXPECT_EQ(cache->rasterisedCount(), 0u);
  EXPECT_TRUE(log.empty());
}

TEST_F(SpriteCacheTest, ExactSizesAreKeptToThePixel) {
  SDL_Texture* t = cache->GetExact("coin", 39, 38);
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 39);
  EXPECT_EQ(h, 38);
  EXPECT_NE(cache->Get("coin", 39, 38), t);  // the rounded size is another texture
  EXPECT_EQ(cache->GetExact("coin", 39, 38), t);
}

// Art with no transparent pixel is copied without blending, unless it is being faded; textures
// take the target's pixel layout, so a software renderer copies them on its fast path.
TEST_F(SpriteCacheTest, OpaqueArtIsCopiedWithoutBlendingInTheTargetsLayout) {
  struct Case {
    const char* art;
    uint8_t alpha;
    SDL_BlendMode expected;
  };
  for (const Case& c : {Case{"sky", 255, SDL_BLENDMODE_NONE}, Case{"sky", 128, SDL_BLENDMODE_BLEND},
                        Case{"coin", 255, SDL_BLENDMODE_BLEND}}) {
    SDL_Texture* t = cache->GetExact(c.art, 48, 27);
    SpriteCache::Tint(t, 255, 255, 255, c.alpha);
    SDL_BlendMode mode{};
    SDL_GetTextureBlendMode(t, &mode);
    EXPECT_EQ(mode, c.expected) << c.art << " at alpha " << int(c.alpha);
  }
  Uint32 format = 0;
  SDL_QueryTexture(cache->Get("coin", 8, 8), &format, nullptr, nullptr, nullptr);
  EXPECT_EQ(format, SDL_PIXELFORMAT_RGBA32);

  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(window);
  {
    SpriteCache onWindow(r, SDL_PIXELFORMAT_RGB888);
    SDL_QueryTexture(onWindow.Get("coin", 8, 8), &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(window);
}

TEST_F(SpriteCacheTest, MissingOrUnsafeNamesGiveThePlaceholderAndOneLineEach) {
  for (const char* name : {"no_such_art", "../../etc/passwd", "art/coin", ""}) {
    log.clear();
    SDL_Texture* t = cache->Get(name, 32, 32);
    EXPECT_TRUE(cache->IsPlaceholder(t)) << name;
    EXPECT_TRUE(cache->IsPlaceholder(cache->Get(name, 64, 64))) << name;
    EXPECT_EQ(log.size(), 1u) << name;
  }
  EXPECT_EQ(cache->rasterisedCount(), 0u);
}

TEST_F(SpriteCacheTest, DropsTheLeastRecentlyUsedBeyondTheLimit) {
  // 20 × 20 distinct small sizes fill the cache exactly.
  for (int w = 1; w <= 20; ++w)
    for (int h = 1; h <= 20; ++h) cache->Get("coin", w * 4, h * 4);
  ASSERT_EQ(cache->textureCount(), SpriteCache::kMaxTextures);
  cache->Get("coin", 4, 4);  // the oldest, used again: now the newest
  const uint64_t before = cache->rasterisedCount();
  cache->Get("ring", 32, 32);  // one more: the least recently used (4×8) goes
  EXPECT_EQ(cache->textureCount(), SpriteCache::kMaxTextures);
  cache->Get("coin", 4, 4);
  EXPECT_EQ(cache->rasterisedCount(), before + 1);  // still cached
  cache->Get("coin", 4, 8);
  EXPECT_EQ(cache->rasterisedCount(), before + 2);  // was evicted, rasterised again
}

TEST_F(SpriteCacheTest, RationedRasterisingMakesOnePieceThenPutsTheRestOffUntilItEnds) {
  // A deadline already past: the first new piece is still made (every slice of a start makes
  // progress), the next is put off and kept nowhere, and what is made stays made.
  SDL_GetTicks64();  // SDL's clock starts at its first reading
  SDL_Delay(2);
  cache->RationUntil(1);
  SDL_Texture* coin = cache->Get("coin", 32, 32);
  EXPECT_FALSE(cache->IsPlaceholder(coin));
  EXPECT_TRUE(cache->IsPlaceholder(cache->Get("ring", 32, 32)));
  EXPECT_EQ(cache->Get("coin", 32, 32), coin);
  EXPECT_EQ(cache->rasterisedCount(), 1u);
  EXPECT_TRUE(cache->StopRationing());
  // Rationing over: the put-off art is made, and nothing is noted as put off any more.
  EXPECT_FALSE(cache->IsPlaceholder(cache->Get("ring", 32, 32)));
  EXPECT_FALSE(cache->StopRationing());
  // A ration with time to spare puts nothing off.
  cache->RationUntil(SDL_GetTicks64() + 60000);
  EXPECT_FALSE(cache->IsPlaceholder(cache->Get("ring", 16, 16)));
  EXPECT_FALSE(cache->IsPlaceholder(cache->Get("coin", 16, 16)));
  EXPECT_FALSE(cache->StopRationing());
}


// Rationed, large art is made a strip of rows a piece, over as many slices as it takes (two
// sizes of one piece of art side by side, as two boards' panels, each keep their rows), and
// comes out as the picture made whole does.
TEST(SpriteCacheStripsTest, LargeArtIsMadeInStripsOverSlicesAndMatchesTheWholePicture) {
  constexpr int kW = 600, kH = 180;  // above the size made whole in a slice
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(renderer) << SDL_GetError();
  std::vector<uint32_t> whole, strips;
  {
    SpriteCache wholeCache(renderer, SDL_PIXELFORMAT_RGBA32), stripCache(renderer, SDL_PIXELFORMAT_RGBA32);
    SDL_GetTicks64();
    SDL_Delay(2);
    SDL_Texture* big = nullptr;
    SDL_Texture* small = nullptr;
    int slices = 0;
    for (; slices < 50 && (!big || !small); ++slices) {
      stripCache.RationUntil(1);  // past: one piece a slice
      SDL_Texture* b = stripCache.GetExact("bg21", kW, kH);
      SDL_Texture* s = stripCache.GetExact("bg21", 500, 150);
      const bool putOff = stripCache.StopRationing();
      if (!stripCache.IsPlaceholder(b)) big = b;
      if (!stripCache.IsPlaceholder(s)) small = s;
      EXPECT_EQ(putOff, !big || !small) << "slice " << slices;
    }
    ASSERT_TRUE(big && small);
    EXPECT_GE(slices, 4);  // two strips or more each, one a slice
    EXPECT_EQ(stripCache.rasterisedCount(), 2u);
    int w = 0, h = 0;
    SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    const auto pixels = [&](SDL_Texture* t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer, t, nullptr, nullptr);
      std::vector<uint32_t> out(static_cast<size_t>(kW) * kH);
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), kW * 4);
      return out;
    };
    strips = pixels(big);
    whole = pixels(wholeCache.GetExact("bg21", kW, kH));
  }
  // Within a level or so on average, and hardly a pixel far off (the strips are stretched to the
  // size as they are drawn, the whole picture after, which moves an edge by part of a pixel):
  // no seam, no missing or shifted rows.
  double sum = 0;
  size_t far = 0;
  for (size_t i = 0; i < whole.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8) {
      const int d = std::abs(static_cast<int>((whole[i] >> shift) & 0xFF) - static_cast<int>((strips[i] >> shift) & 0xFF));
      sum += d;
      if (d > 24) ++far;
    }
  EXPECT_LT(sum / (4.0 * static_cast<double>(whole.size())), 1.0);
  EXPECT_LT(far, whole.size() / 200) << far;
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
