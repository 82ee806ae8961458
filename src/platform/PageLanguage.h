#pragma once
#include <string_view>

namespace platform {

// The language the game shows (its member name, "Japanese"), told to whatever surrounds the
// game. web/: the page keeps it in the browser's local storage, where its own screens (loading,
// turn your phone, could not start) read it on the next visit before the game has started.
// desktop/: nothing surrounds the game; the record alone keeps the choice.
void TellPageLanguage(std::string_view languageName);

}  // namespace platform
