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
// (ReplaceFile).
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

}  // namespace unsaved
}  // namespace platform
