/*
 * Checks the bounds and repeatability of seeded integer and float draws; each test seeds first,
 * since the generator's state carries over between static calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

using engine::Random;

TEST(RandomTest, IntegerDrawExcludesUpperBoundAndCoversRange) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int n = Random::Range(-1, 2);
    ASSERT_GE(n, -1);
    ASSERT_LT(n, 2);
    seen.insert(n);
  }
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
  // Equal bounds leave no value below the upper one, so the draw gives the bound itself.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(RandomTest, FloatDrawStaysInsideClosedRange) {
  Random::Seed(3);
  for (int i = 0; i < 2000; ++i) {
    float x = Random::Range(-200.0f, 200.0f);
    ASSERT_GE(x, -200.0f);
    ASSERT_LE(x, 200.0f);
  }
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::Seed(42);
  int a[8];
  for (int& v : a) v = Random::Range(0, 100);
  Random::Seed(42);
  for (int v : a) EXPECT_EQ(Random::Range(0, 100), v);
}
