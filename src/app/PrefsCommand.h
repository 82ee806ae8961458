#pragma once

#include <string>
#include <vector>

// `runner prefs [--data-dir DIR] [--set Key=value]... [--reset]`: shows or edits the player
// record from the command line, for support and testing. `args` are the words after `prefs`.
// With no action every key is printed as Key=value, sorted by key. Actions run in the order
// given. A key the game uses is stored with the type the game reads, and refuses a value the
// game makes no sense of (see RecordKey::Allowed: a number outside 32 bits, a slot number
// beyond the four slots, an unknown gift box or slot state); for any other key a value that is
// wholly a 32-bit signed integer is stored as one, anything else as text. Returns 0 on success,
// 1 when the record cannot be opened or saved (nothing is changed then), 2 on bad usage or a
// refused value.
int RunPrefsCommand(const std::vector<std::string>& args);
