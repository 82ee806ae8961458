#pragma once
// Every option and subcommand of the runner program, once. The parser recognises options by
// this table, and `runner --help` and the manual page (`runner --help-man`, which the build
// installs as runner.6) are written from it, so none of them can miss an option.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct CommandLineOptions;

enum class OptionSection {
  Game,        // how the game runs for a player
  Testing,     // for tests, benchmarks and level designers
  Subcommand,  // `runner NAME ARGS...`: a tool of its own instead of the game
};

struct Option {
  std::string_view name;   // "--frames", or a subcommand's word ("prefs")
  std::string_view value;  // the value's placeholder ("N"), empty for a switch; a subcommand's arguments
  std::string_view help;   // one paragraph; --help and the manual page wrap it
  OptionSection section;
  // What the value must be, for the refusal "--frames needs NEEDS".
  std::string_view needs = {};
  // Stores the value (empty for a switch) into the options; false when the value is refused.
  bool (*apply)(std::string_view value, CommandLineOptions& options) = nullptr;
  // A subcommand's entry point, given the words after its name; returns the exit status.
  int (*run)(const std::vector<std::string>& args) = nullptr;
};

// The whole table, in the order --help lists it.
std::span<const Option> Options();
// The row named `name` (an option with its dashes, or a subcommand), or nullptr.
const Option* FindOption(std::string_view name);

// `runner --help`.
std::string HelpText();
// "usage: runner prefs [--data-dir DIR] ..." for a subcommand's own usage errors.
std::string SubcommandUsage(std::string_view name);
// `runner --help-man`: the manual page, in roff (man(7) macros).
std::string ManPage();

// What `runner --version` prints: "runner 0.1.0", with the commit when the build knew it.
std::string VersionLine();

}  // namespace app
