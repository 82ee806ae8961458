#pragma once
// A score service's answers made on the device, for the checks of the texts and the layout
// (runner check-texts, runner check-layout): they look at the leaderboard's global tab as the
// widest board the real service can give fills it, with no service to ask. Ten entries with
// names of the longest kind a player may choose and the highest scores there are, the player's
// own rank far down, and their latest runs queued, verified and rejected with the longest
// reason the service gives. Answers come in a later Poll, as a network's do.
#include <memory>

#include "platform/OnlineScores.h"

namespace content {

std::unique_ptr<platform::OnlineScores> CannedOnlineScores(std::unique_ptr<platform::GameServices> local);
// Activates it and polls until it has registered and its runs have their statuses.
void SettleCannedScores(platform::OnlineScores& online);
// Makes the canned service, over `local` (the device's board), the game's services, settled.
void UseCannedOnlineScores(std::unique_ptr<platform::GameServices> local);

}  // namespace content
