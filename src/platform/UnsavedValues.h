#pragma once
// The side file of the record: writes the game could not save before it ended, kept beside the
// record ("record.sqlite.unsaved") until the next start saves them.
//
// Each entry holds a key, the value the record held when the game first changed it (its base,
// or none when the key was absent) and the value the game left it at (none: deleted). "Newer"
// is decided per key by that base, not by a clock: the next start writes an entry only where the
// record still holds its base, so a value changed since by anyone else (runner prefs --set, a
// later run that could save) is newer and stays.
//
// The file is text: a header line, one line per entry (key, base, value, separated by tabs), and
// an end line, so a file cut short is told from a whole one. It is written whole or not at all
// (a temporary file renamed over it).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using RecordValue = std::variant<int, std::string>;

struct UnsavedEntry {
  std::string key;
  std::optional<RecordValue> base;   // none: the key was absent from the record
  std::optional<RecordValue> value;  // none: the game deleted it
  friend bool operator==(const UnsavedEntry&, const UnsavedEntry&) = default;
};

namespace unsaved {

std::filesystem::path FileOf(const std::filesystem::path& record);  // record + ".unsaved"

std::string Encode(const std::vector<UnsavedEntry>& entries);
// False, with the reason, for anything that is not a whole file as Encode writes it.
bool Decode(std::string_view bytes, std::vector<UnsavedEntry>& entries, std::string& why);

// Writes `bytes` to `file` so that it holds either its old contents or all of the new ones,
// even if the game is killed or the machine stops halfway. The reason on failure.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes, std::string& why);

// The file's bytes, at most `limit` of them: false (with the reason) when it cannot be read or
// is longer, which no side file of a record ever is.
bool ReadAtMost(const std::filesystem::path& file, size_t limit, std::string& bytes, std::string& why);

}  // namespace unsaved
}  // namespace platform
