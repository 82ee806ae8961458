#pragma once
// Reading a whole file that someone named on the command line or dropped into a folder: only a
// regular file (a link is followed to what it names) and only up to a bound, so a folder, a FIFO
// that nobody writes, a device such as /dev/zero or a file far larger than any the game makes
// is refused at once with a reason instead of hanging, filling memory or throwing.
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// Replaces `bytes` with the contents of `path`. False, with the reason in `why` ("it is a
// folder", "it is larger than 4194304 bytes", the system's words for a missing file, ...) and
// `bytes` empty, when it is not a regular file, holds more than `maxBytes` or cannot be read.
bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                     std::string& why);

}  // namespace platform
