#pragma once
// Writing a file the player or a tool will open later (a screenshot, generated sources): whole
// or not at all. A full disk or a failing device leaves the old file as it was and no half file
// under either name, and says so, instead of a truncated file and a success.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to "PATH.writing" beside `path` (a link standing there is refused, not
// followed), checks every write, the flush to the device and the close, then renames it over
// `path`. False, with the system's reason in `why` ("No space left on device", ...), when any
// step fails; the temporary file is removed then.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& why);

}  // namespace platform
