#pragma once
// What the command line asks of the online scores service before (or instead of) a run: a board
// printed (`runner scores --online URL`) and a verified run's log fetched to be watched
// (`runner --replay RUN_ID --scores-url URL`). They wait for the answer (a few seconds at most):
// no frame is being drawn yet.
#include <string>

#include "core/RunLog.h"

namespace app {

// Prints the top `top` of level `level`'s online board: "RANK. SCORE  NAME  run RUN_ID". 0 when
// it was read, 1 when the service did not answer as a board.
int PrintOnlineBoard(const std::string& url, int level, int top);

// The log of the verified run `runId` and its player's name; false with `error`.
bool FetchRunLog(const std::string& url, const std::string& runId, RunLog& log, std::string& name, std::string& error);

}  // namespace app
