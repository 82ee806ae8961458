// Any bytes as the player's record file and as the side file of values an earlier run could not
// save: opening must never crash, never lose the bytes (a file that is moved aside keeps them
// exactly), apply a side file at most once, and always leave a record that the next open reads.
// An input holds the record's bytes, then, after kSideFileMark, the side file's (none without
// the mark).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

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

constexpr std::string_view kSideFileMark = "\n--unsaved--\n";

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
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t mark = input.find(kSideFileMark);
  const std::string bytes = input.substr(0, mark);
  const bool hasSide = mark != std::string::npos;
  const std::string sideBytes = hasSide ? input.substr(mark + kSideFileMark.size()) : "";
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  const fs::path file = Folder() / "record.sqlite";
  const fs::path side = platform::unsaved::FileOf(file);
  std::ofstream(file, std::ios::binary) << bytes;
  if (hasSide) std::ofstream(side, std::ios::binary) << sideBytes;

  {
    platform::PreferenceStore store;
    store.KeepUnsavedBeside(true);
    const bool opened = store.Open(file);
    for (const auto& entry : fs::directory_iterator(Folder())) {
      const std::string name = entry.path().filename().string();
      const bool aside = name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal");
      const bool sideAside = name.starts_with("record.sqlite.unsaved.corrupt-");
      // Moved aside, but changed.
      if (aside && ReadAll(entry.path()) != (sideAside ? sideBytes : bytes)) std::abort();
    }
    if (!opened) std::abort();  // in a folder it may write, every file opens or is replaced
    store.SetInt("Coins", 7);
    store.SetString("Name", "fuzz");
    if (!store.Flush()) std::abort();
    if (fs::exists(side)) std::abort();  // applied and saved, or moved aside: never applied twice
  }
  platform::PreferenceStore again;
  again.KeepUnsavedBeside(true);
  if (!again.Open(file) || again.GetInt("Coins") != 7) std::abort();
  return 0;
}
