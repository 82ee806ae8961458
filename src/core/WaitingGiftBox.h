#pragma once
// A gift box won in a level waits in "RewardGiftBox" until it is put in a free gift slot. The
// home screen's slots do that on their first frame; a level left by its restart button does it
// itself, since the restarted level clears the waiting box as it starts and the box would
// otherwise never reach the home screen.

// Moves the waiting box into the lowest empty slot, as a box to unlock, and returns that slot's
// number (traced "slot N Unlock"); 0 when no box waits or every slot holds one (the box then
// keeps waiting).
int PlaceWaitingGiftBox();
