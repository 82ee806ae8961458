#pragma once
// The rules of a level's score.

// The score of a level: distance × (coins + birds), computed in 64 bits and held at the largest
// 32-bit value rather than wrapping round to a negative score on a very long level.
int LevelScore(int distance, int coins, int birds);
