// The option table as the program, the README and the manual page present it.
#include "app/OptionTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLineOptions.h"
#include "platform/TempFolder.h"

namespace {

using app::OptionSection;

// A file that cannot be opened yields an empty string, which the README test turns into a failure
// before it looks for names.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether `text` holds `word` with no name character right after it ("--autoplay" is not
// mentioned by "--autoplay-error").
bool Mentions(const std::string& text, const std::string& word) {
  // A hit that runs on into a longer name is passed over and the search resumes one character
  // further, so "--autoplay" is still found in "--autoplay-error --autoplay".
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    // A hit at the very end of the text counts. The cast is needed for UTF-8 text, because isalnum
    // is undefined for a negative char.
    if (end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-')) return true;
  }
  return false;
}

// Puts the program's name in front, as argv has it, and returns the parser's error text, which is
// empty on success. The parsed values are left in o.
std::string Parse(std::vector<const char*> words, app::CommandLineOptions& o) {
  words.insert(words.begin(), "runner");
  return app::ParseCommandLine(static_cast<int>(words.size()), words.data(), o);
}

TEST(OptionTableTest, TheReadmeMentionsEveryOptionAndSubcommand) {
  const std::string readme = ReadFile(RUNNER_SOURCE_DIR "/README.md");
  ASSERT_FALSE(readme.empty());
  for (const app::Option& option : app::Options()) {
    const std::string name(option.name);
    // A subcommand is looked for with "runner " before it, so a plain word such as prefs elsewhere
    // in the text does not count.
    EXPECT_TRUE(Mentions(readme, option.section == OptionSection::Subcommand ? "runner " + name : name))
        << "README.md does not mention " << name;
  }
}

TEST(OptionTableTest, HelpAndTheManualPageListEveryRow) {
  const std::string help = app::HelpText();
  const std::string man = app::ManPage();
  for (const app::Option& option : app::Options()) {
    const std::string name(option.name);
    // The newline and two spaces tie the match to the start of a row; a name quoted within another
    // row's help is not enough.
    EXPECT_TRUE(Mentions(help, "\n  " + name)) << name;
    std::string roff;
    // The page writes a literal minus as "\-", so "--seed" has to be looked for as "\-\-seed".
    for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_TRUE(Mentions(man, " " + roff)) << name;
    EXPECT_FALSE(option.help.empty()) << name;
  }
  EXPECT_EQ(app::SubcommandUsage("prefs"), "usage: runner prefs [--data-dir DIR] [--set Key=value]... [--reset]");
}

// The page the package installs: man(1) and lintian read it with groff's warnings on.
TEST(OptionTableTest, TheManualPageIsCleanRoff) {
  if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
  TempFolder folder;
  const std::string page = (folder / "runner.6").string();
  std::ofstream(page) << app::ManPage();
  // -ww turns on groff's warnings and -z drops the formatted page. With stderr joined to the pipe,
  // what arrives is groff's complaints, and an empty string means there were none.
  FILE* pipe = popen(("groff -man -ww -z -Tutf8 \"" + page + "\" 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string warnings;
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) warnings += buffer.data();
  // pclose waits for groff and returns its status, so it comes after the output has been read to
  // its end.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(warnings, "");
  // Searching backwards from position 0 can match at the start alone, which makes this a
  // starts-with check.
  EXPECT_EQ(app::ManPage().rfind(".TH RUNNER 6 \"", 0), 0u);
  EXPECT_NE(app::ManPage().find("\"Roll & Jump " RUNNER_PROJECT_VERSION "\""), std::string::npos);
}

TEST(OptionTableTest, TheParserKnowsEveryOptionByTheTable) {
  for (const app::Option& option : app::Options()) {
    const std::string name(option.name);
    SCOPED_TRACE(name);
    // New options for each row, so that what one row sets cannot affect the next. The names go in
    // through data() as argv words, which requires each to end in a NUL, as string literals do.
    app::CommandLineOptions o;
    if (option.section == OptionSection::Subcommand) {
      // A subcommand is a first word of its own, never an option of the game.
      EXPECT_NE(Parse({"--headless", option.name.data()}, o), "");
    } else if (option.value.empty()) {
      EXPECT_EQ(Parse({option.name.data()}, o), "");
    } else {
      // Built from the row's own text, so the parser's refusal has to agree with the table word
      // for word.
      const std::string refusal = name + " needs " + std::string(option.needs);
      EXPECT_EQ(Parse({option.name.data()}, o), refusal);
      // The next option must not be swallowed as the missing value.
      EXPECT_EQ(Parse({option.name.data(), "--headless"}, o), refusal);
      // An empty value is refused, not taken for "the default": `--data-dir ''` would write the
      // player's real record.
      EXPECT_EQ(Parse({option.name.data(), ""}, o), refusal + ", got \"\"");
    }
  }
  app::CommandLineOptions o;
  EXPECT_EQ(Parse({"--frobnicate"}, o), "unknown option '--frobnicate' (see runner --help)");
  EXPECT_EQ(Parse({"-h"}, o), "");
  EXPECT_TRUE(o.help);
}

TEST(OptionTableTest, ValuesAreReadAsTheTableSays) {
  struct Case {
    std::vector<const char*> words;
    std::string error;  // "" when accepted
  };
  // The refused clock values cover a leading space, missing zero-padding, a signed year and minute
  // 61. A window height of 48 is refused although its form is right.
  const Case cases[] = {
      {{"--data-dir", "/tmp/x", "--window", "640x480", "--frames", "9", "--seed", "0"}, ""},
      {{"--clock-start", "2026-12-24T09:00"}, ""},
      {{"--clock-start", "2026-12-24T09:00:59"}, ""},
      {{"--clock-start", " 2026-12-24T09:00"}, "--clock-start needs a local date and time"},
      {{"--clock-start", "2026-1-1T1:1"}, "--clock-start needs a local date and time"},
      {{"--clock-start", "+999-01-01T00:00"}, "--clock-start needs a local date and time"},
      {{"--clock-start", "2026-12-24T09:61"}, "--clock-start needs a local date and time"},
      {{"--window", "640x48"}, "--window needs WIDTHxHEIGHT, for example 1280x720, got \"640x48\""},
      {{"--taps", "5,,6"}, "--taps needs frame numbers"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.back());
    app::CommandLineOptions o;
    const std::string error = Parse(c.words, o);
    if (c.error.empty())
      EXPECT_EQ(error, "");
    else
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  app::CommandLineOptions o;
  // The loop's options are gone by now, so the first row is parsed again. It has to stay the row
  // that holds the values checked below.
  ASSERT_EQ(Parse(cases[0].words, o), "");
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(o.frames, 9);
  EXPECT_EQ(o.seed, 0u);
}

}  // namespace
