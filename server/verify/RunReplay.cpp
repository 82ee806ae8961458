#include "server/verify/RunReplay.h"

namespace server {

ReplayVerdict ReplayRunLog(const std::string&, uint64_t) { return {false, 0, 0, "no replay yet"}; }
bool IsKnownLevelHash(int, const std::string&) { return true; }
bool IsKnownVersion(const std::string& version) { return version == RUNNER_SERVER_GAME_VERSION; }

}  // namespace server
