#pragma once
// What the command line adds to a run for testers, from outside the game's scenes: the button
// presses of --press, the computer player's start from the home screen (it presses the home
// screen's play button, as a player would), and the end of a headless computer-played run once it
// is back on the home screen after a level, with an error for a run that cannot end.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace app {

class TesterSession {
 public:
  // "NAME@FRAME[,NAME@FRAME...]" added to the presses; false when it does not read so.
  bool AddPresses(std::string_view list);

  bool autoplay = false;
  bool quitBackHome = false;  // end the run when it is back home after a level
  bool levelAfterLevel = false;   // --repeat: back home, the computer plays again (soaks)
  bool recordEveryFrame = false;  // --record-every-frame: a frame counter saved each frame

  // The keys --record-every-frame writes, all in the same frame: the frame count (continued from
  // what the record holds) under kFrameKey and kMirrorKey, and under kSlotKey + (count mod
  // kSlots). A record cut off at any moment holds the same count under both, and its slots hold
  // the last kSlots counts without a gap: every save before the last one reached the file.
  static constexpr std::string_view kFrameKey = "TesterFrame", kMirrorKey = "TesterMirror", kSlotKey = "TesterSlot";
  static constexpr int kSlots = 8;

  // Called by the frame loop before each frame's Update.
  void BeforeUpdate();
  // Why the run ended early, empty when it did not.
  const std::string& failure() const { return failure_; }

 private:
  void Fail(std::string why);
  void WriteFrameCounter();
  std::multimap<int64_t, std::string> presses_;  // frame → button object name
  bool playedLevel_ = false;
  bool pressedPlay_ = false;
  int64_t homeSince_ = -1;  // first frame of the current visit of the home screen
  std::string failure_;
};

}  // namespace app
