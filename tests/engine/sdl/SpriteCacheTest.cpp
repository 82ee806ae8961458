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
    cache = std::make_unique<SpriteCache>(renderer);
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

}  // namespace
