#include "engine/ui/Fonts.h"

#include <filesystem>
#include <memory>

#include "platform/Log.h"

namespace engine {

namespace {

const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const std::string kNotoCjk = "/usr/share/fonts/opentype/noto/";

// Common system fonts for when none of the game's fonts is installed.
const std::vector<Fonts::Face>& SystemFallbacks() {
  static const std::vector<Fonts::Face> faces = {
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
      {"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", 0},
      {"/usr/share/fonts/truetype/freefont/FreeSansBold.ttf", 0},
      {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", 0},
  };
  return faces;
}

struct Entry {
  std::string name;
  std::vector<Fonts::Face> faces;
  std::unique_ptr<FontAsset> asset;  // made on first load
};

struct Registry {
  std::vector<std::unique_ptr<Entry>> entries;  // the default font first

  Registry() {
    Add(std::string(Fonts::kDefaultName), {{kNoto + "NotoSans-Bold.ttf", 0}, {kNoto + "NotoSans-Regular.ttf", 0}});
    Add("Fonts/NotoSans-RegularRussianSDF",
        {{kNoto + "NotoSans-Regular.ttf", 0}, {kNoto + "NotoSans-Bold.ttf", 0}});
    // Face indexes of the Noto CJK collections (the same in the bold and regular files).
    const std::pair<const char*, int> cjk[] = {{"jp", 0}, {"kr", 1}, {"sc", 2}, {"tc", 3}};
    // Each language's face comes in both weights: "NotoSansCJKsc-Bold SDF" and
    // "NotoSansCJKsc-RegularSDF", each falling back on the other weight.
    const std::string bold = kNotoCjk + "NotoSansCJK-Bold.ttc", regular = kNotoCjk + "NotoSansCJK-Regular.ttc";
    for (const auto& [language, index] : cjk) {
      Add(std::string("Fonts/NotoSansCJK") + language + "-Bold SDF", {{bold, index}, {regular, index}});
      Add(std::string("Fonts/NotoSansCJK") + language + "-RegularSDF", {{regular, index}, {bold, index}});
    }
  }

  Entry& Add(std::string name, std::vector<Fonts::Face> faces) {
    entries.push_back(std::make_unique<Entry>(Entry{std::move(name), std::move(faces), nullptr}));
    return *entries.back();
  }

  Entry* Find(std::string_view name) {
    for (auto& e : entries)
      if (e->name == name) return e.get();
    return nullptr;
  }
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool Exists(const Fonts::Face& face) {
  std::error_code error;
  return std::filesystem::is_regular_file(face.file, error);
}

// Fills the entry's asset with the first installed face in order of nearness, logging once
// when that is not the font's own file.
void Resolve(Registry& registry, Entry& entry) {
  const Fonts::Face* chosen = nullptr;
  for (const auto& face : entry.faces)
    if (!chosen && Exists(face)) chosen = &face;
  for (const auto& other : registry.entries)
    for (const auto& face : other->faces)
      if (!chosen && Exists(face)) chosen = &face;
  for (const auto& face : SystemFallbacks())
    if (!chosen && Exists(face)) chosen = &face;

  if (!entry.asset) entry.asset = std::make_unique<FontAsset>();
  FontAsset& asset = *entry.asset;
  asset.name = entry.name;
  asset.file = chosen ? chosen->file : std::string();
  asset.faceIndex = chosen ? chosen->index : 0;

  if (!entry.faces.empty() && chosen == &entry.faces.front()) return;
  const std::string wanted =
      entry.faces.empty() ? "is not a known font" : "needs " + entry.faces.front().file + ", which is missing";
  if (chosen) {
    platform::Log::Line("font '" + entry.name + "' " + wanted + "; using " + chosen->file + " (face " +
                        std::to_string(chosen->index) + ")");
  } else {
    platform::Log::Line("font '" + entry.name + "' " + wanted + " and no other font is installed; its text is not drawn");
  }
}

}  // namespace

const FontAsset* Fonts::Load(std::string_view name) {
  Registry& registry = TheRegistry();
  Entry* entry = registry.Find(name);
  if (!entry) entry = &registry.Add(std::string(name), {});
  if (!entry->asset) Resolve(registry, *entry);
  return entry->asset.get();
}

const FontAsset* Fonts::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  Entry* entry = registry.Find(name);
  if (!entry || entry->faces.empty()) return nullptr;
  if (!entry->asset) Resolve(registry, *entry);
  return entry->asset.get();
}

const FontAsset* Fonts::Default() {
  static const FontAsset* font = Load(kDefaultName);
  return font;
}

void Fonts::Register(std::string name, std::vector<Face> faces) {
  Registry& registry = TheRegistry();
  Entry* entry = registry.Find(name);
  if (!entry) {
    registry.Add(std::move(name), std::move(faces));
    return;
  }
  entry->faces = std::move(faces);
  if (entry->asset) Resolve(registry, *entry);  // in place: handed-out pointers stay valid
}

}  // namespace engine
