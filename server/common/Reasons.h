/*
 * Gives each refusal one shared constant, so that the code refusing and the code checking use the
 * same text. The first group concerns the request itself, its sender and what it names; the second
 * concerns a run's ticket, its claimed values and its replay. The wording is part of what clients
 * receive, so editing a text changes the interface.
 */
#pragma once
// Why a request or a run was refused: the texts clients see in "reason" (and tests compare).
namespace server::reasons {

// These are plain pointers: compare them as strings, since == between two const char* compares
// addresses.
inline constexpr const char* kMalformed = "malformed body";
inline constexpr const char* kTooLarge = "body too large";
// The 24 is written out here, while the bound itself comes from platform/PlayerName.h; change both
// together.
inline constexpr const char* kBadName = "name must be 1 to 24 characters, without control characters";
inline constexpr const char* kUnauthorised = "missing or unknown bearer secret";
inline constexpr const char* kRateLimited = "rate limit exceeded";
inline constexpr const char* kUnknownLevel = "unknown level";
inline constexpr const char* kNoSuchRun = "no such run";
inline constexpr const char* kNotYourRun = "run of another player";

inline constexpr const char* kTicketUnsigned = "ticket unsigned";
inline constexpr const char* kTicketInvalid = "ticket signature invalid";
inline constexpr const char* kTicketExpired = "ticket expired";
inline constexpr const char* kTicketOtherRun = "ticket of another run";
inline constexpr const char* kTicketOtherPlayer = "ticket of another player";
inline constexpr const char* kTicketUsed = "ticket already used";
inline constexpr const char* kSeedMismatch = "seed differs from the ticket";
inline constexpr const char* kLevelMismatch = "level differs from the ticket";
inline constexpr const char* kUnknownLevelHash = "unknown level hash";
inline constexpr const char* kUnknownVersion = "unknown version";
inline constexpr const char* kScoreNotWhole = "score is not a whole number";
inline constexpr const char* kScoreOutOfRange = "score out of range";
inline constexpr const char* kBadInputs = "inputs malformed";
inline constexpr const char* kScoreDiffers = "score differs from the replay";
inline constexpr const char* kWorldScoreDiffers = "world score differs from the replay";
inline constexpr const char* kTooFast = "sent sooner than the run can be played";
inline constexpr const char* kReplayFailed = "replay failed";

}  // namespace server::reasons
