// Any words as the runner's command line (the input is split at NUL bytes): the parser accepts
// them or says why, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLineOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"runner"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  app::CommandLineOptions options;
  const std::string error = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
  (void)error;
  return 0;
}
