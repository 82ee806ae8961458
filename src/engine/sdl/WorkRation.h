#pragma once
// Work made in slices, for a start spread over the browser's frames (the page has one thread,
// and a long task freezes it: a touch waits for it). While a slice runs, new pieces of work (a
// picture rasterised or a strip of one, a text fitted or drawn) are made only until the slice's
// deadline on SDL's clock, and one piece in any case, so that every slice moves the start on.
// What is put off is asked for again by the next slice. Outside a slice all work is done at once.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {

class WorkRation {
 public:
  // A slice that ends at `deadlineMs` (SDL_GetTicks64's clock).
  void Begin(uint64_t deadlineMs) {
    deadlineMs_ = std::max<uint64_t>(deadlineMs, 1);
    made_ = 0;
    putOff_ = false;
  }
  // Ends the slice; true if any work was put off in it.
  bool End() {
    deadlineMs_ = 0;
    return std::exchange(putOff_, false);
  }
  bool active() const { return deadlineMs_ != 0; }
  // Whether one more piece may be made now (it is counted); false notes that it was put off.
  bool Take() {
    if (deadlineMs_ == 0) return true;
    if (made_ > 0 && SDL_GetTicks64() >= deadlineMs_) {
      putOff_ = true;
      return false;
    }
    ++made_;
    return true;
  }

 private:
  uint64_t deadlineMs_ = 0;  // 0: no slice, nothing rationed
  int made_ = 0;
  bool putOff_ = false;
};

}  // namespace engine
