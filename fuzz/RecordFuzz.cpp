// Any bytes as the player's record file: opening must never crash, never lose the bytes (a file
// that is moved aside keeps them exactly), and always leave a record that the next open reads.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("runner-fuzz-record-" + std::to_string(getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  const fs::path file = Folder() / "record.sqlite";
  std::ofstream(file, std::ios::binary) << bytes;

  {
    platform::PreferenceStore store;
    const bool opened = store.Open(file);
    for (const auto& entry : fs::directory_iterator(Folder())) {
      const std::string name = entry.path().filename().string();
      const bool aside = name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal");
      if (aside && ReadAll(entry.path()) != bytes) std::abort();  // moved aside, but changed
    }
    if (!opened) std::abort();  // in a folder it may write, every file opens or is replaced
    store.SetInt("Coins", 7);
    store.SetString("Name", "fuzz");
  }
  platform::PreferenceStore again;
  if (!again.Open(file) || again.GetInt("Coins") != 7) std::abort();
  return 0;
}
