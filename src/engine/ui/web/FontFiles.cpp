#include "engine/ui/FontFiles.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "platform/Log.h"

namespace engine {

namespace {

// The Latin, Greek and Cyrillic faces are packed with the game, at the desktop's paths. Each CJK
// language has one face, cut down at build time to the characters of the game's texts in that
// language (cmake/Web.cmake), and served beside the page as fonts/NAME.otf: both weights' names
// use it.
const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const char* const kCjkLanguages[] = {"jp", "kr", "sc", "tc"};

std::string CjkFile(const std::string& language) { return "/fonts/NotoSansCJK" + language + ".otf"; }

// Files being fetched, with who waits for each.
std::map<std::string, std::vector<std::function<void()>>>& Pending() {
  static std::map<std::string, std::vector<std::function<void()>>> pending;
  return pending;
}

void Arrived(void* arg, void* data, int size) {
  const std::unique_ptr<std::string> file(static_cast<std::string*>(arg));
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(*file).parent_path(), error);
  std::ofstream out(*file, std::ios::binary);
  out.write(static_cast<const char*>(data), size);
  out.close();
  auto waiting = std::move(Pending()[*file]);
  Pending().erase(*file);
  if (!out) {
    platform::Log::Line("font file " + *file + " arrived but cannot be stored");
    return;
  }
  platform::Log::Line("font file " + *file + " arrived (" + std::to_string(size) + " bytes)");
  for (auto& done : waiting) done();
}

void Failed(void* arg) {
  const std::unique_ptr<std::string> file(static_cast<std::string*>(arg));
  // Kept in Pending, so it is not asked for again: the text stays in the stand-in font.
  platform::Log::Line("font file " + *file + " cannot be fetched; its text keeps the stand-in font");
}

}  // namespace

std::vector<FontFile> FontFiles::Table() {
  std::vector<FontFile> table = {
      {std::string(Fonts::kDefaultName), {{kNoto + "NotoSans-Bold.ttf", 0}, {kNoto + "NotoSans-Regular.ttf", 0}}},
      {"Fonts/NotoSans-RegularRussianSDF", {{kNoto + "NotoSans-Regular.ttf", 0}, {kNoto + "NotoSans-Bold.ttf", 0}}},
  };
  for (const std::string language : kCjkLanguages) {
    table.push_back({"Fonts/NotoSansCJK" + language + "-Bold SDF", {{CjkFile(language), 0}}});
    table.push_back({"Fonts/NotoSansCJK" + language + "-RegularSDF", {{CjkFile(language), 0}}});
  }
  return table;
}

bool FontFiles::Fetch(const std::string& file, std::function<void()> arrived) {
  if (file.empty() || file.front() != '/') return false;
  auto& pending = Pending();
  const bool asked = pending.count(file) > 0;
  pending[file].push_back(std::move(arrived));
  if (!asked) {
    // The page's address is the root of the files it serves: /fonts/X.otf is fonts/X.otf there.
    const std::string url = file.substr(1);
    emscripten_async_wget_data(url.c_str(), new std::string(file), Arrived, Failed);
  }
  return true;
}

}  // namespace engine
