#include "engine/ui/FontFiles.h"

namespace engine {

std::vector<FontFile> FontFiles::Table() {
  const std::string noto = "/usr/share/fonts/truetype/noto/";
  const std::string notoCjk = "/usr/share/fonts/opentype/noto/";
  std::vector<FontFile> table = {
      {std::string(Fonts::kDefaultName), {{noto + "NotoSans-Bold.ttf", 0}, {noto + "NotoSans-Regular.ttf", 0}}},
      {"Fonts/NotoSans-RegularRussianSDF", {{noto + "NotoSans-Regular.ttf", 0}, {noto + "NotoSans-Bold.ttf", 0}}},
  };
  // Face indexes of the Noto CJK collections (the same in the bold and regular files). Each
  // language's face comes in both weights: "NotoSansCJKsc-Bold SDF" and
  // "NotoSansCJKsc-RegularSDF", each falling back on the other weight.
  const std::pair<const char*, int> cjk[] = {{"jp", 0}, {"kr", 1}, {"sc", 2}, {"tc", 3}};
  const std::string bold = notoCjk + "NotoSansCJK-Bold.ttc", regular = notoCjk + "NotoSansCJK-Regular.ttc";
  for (const auto& [language, index] : cjk) {
    table.push_back({std::string("Fonts/NotoSansCJK") + language + "-Bold SDF", {{bold, index}, {regular, index}}});
    table.push_back({std::string("Fonts/NotoSansCJK") + language + "-RegularSDF", {{regular, index}, {bold, index}}});
  }
  return table;
}

bool FontFiles::Fetch(const std::string&, std::function<void()>) { return false; }

}  // namespace engine
