#pragma once
// The world's templates, registered under "Items/…": ground and floating tiles, background
// pieces and balloons, coins, coin trees, crows, birds, every hazard, shots and effects.
namespace content {
void RegisterTemplates();
}
