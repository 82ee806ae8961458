// Art rasterised once per size, placeholders for missing art, and the cache's size limit.
#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
