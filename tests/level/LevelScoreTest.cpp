// A level's score: distance times what was caught, held at the largest 32-bit value.
#include "level/LevelScore.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(LevelScoreTest, IsDistanceTimesCoinsAndBirdsAndHoldsAtTheLargestValue) {
  const struct {
    int distance, coins, birds, score;
  } cases[] = {
      {120, 3, 2, 600},
      {5000, 0, 0, 0},
      {0, 40, 7, 0},
      {1000000, 3000, 0, INT_MAX},  // 3e9 does not wrap to a negative
      {100000, INT_MAX, 1, INT_MAX},  // the catch itself past 32 bits
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LevelScore(c.distance, c.coins, c.birds), c.score) << c.distance << " x (" << c.coins << " + " << c.birds << ")";
}

}  // namespace
