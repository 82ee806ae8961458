/*
 * Maps font names to installed files, each on its first use. Load and Find look the name up in one
 * shared registry, filled from FontFiles::Table() when first needed, and Resolve picks a file if
 * the entry has no asset yet. Register can replace the faces later, and is also what a finished
 * fetch calls; it resolves again into the same asset, so holders of the pointer see the change
 * through its revision.
 */
#include "engine/ui/Fonts.h"

#include <filesystem>
#include <memory>

#include "engine/ui/FontFiles.h"
#include "platform/Log.h"

namespace engine {

namespace {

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
  // Held by pointer, so an Entry keeps its address when a later Add grows the vector.
  std::vector<std::unique_ptr<Entry>> entries;  // the default font first

  Registry() {
    for (FontFile& font : FontFiles::Table()) Add(std::move(font.name), std::move(font.faces));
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

// The error_code overload makes a path that cannot be examined count as not installed instead of
// throwing.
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
  // An entry without faces starts here, so an unknown name gets the default font when that is
  // installed.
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
  ++asset.revision;

  // Only the preferred face ends here silently; another face of the same entry still leads to a
  // fetch request and a log line.
  if (!entry.faces.empty() && chosen == &entry.faces.front()) return;
  // Where the platform can fetch the font's own file (the browser, for the CJK faces), the
  // stand-in serves only until it arrives.
  const bool fetching =
      !entry.faces.empty() && FontFiles::Fetch(entry.faces.front().file, [name = entry.name, faces = entry.faces] {
        // The entry has its asset by now, so Register resolves it again at once; name and faces
        // are copies because this runs after Resolve has returned.
        Fonts::Register(name, faces);
      });
  const std::string wanted = entry.faces.empty() ? "is not a known font"
                             : fetching          ? "is fetching " + entry.faces.front().file
                                                 : "needs " + entry.faces.front().file + ", which is missing";
  if (chosen) {
    platform::Log::Line("font '" + entry.name + "' " + wanted + "; using " + chosen->file + " (face " +
                        std::to_string(chosen->index) + ")" + (fetching ? " until it arrives" : ""));
  } else {
    platform::Log::Line("font '" + entry.name + "' " + wanted + " and no other font is installed; its text is not drawn");
  }
}

}  // namespace

const FontAsset* Fonts::Load(std::string_view name) {
  Registry& registry = TheRegistry();
  Entry* entry = registry.Find(name);
  // The name is kept with no faces, so a second Load finds its asset and logs nothing.
  if (!entry) entry = &registry.Add(std::string(name), {});
  if (!entry->asset) Resolve(registry, *entry);
  return entry->asset.get();
}

const FontAsset* Fonts::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  Entry* entry = registry.Find(name);
  // An entry without faces, such as Load leaves for an unknown name, does not count as a
  // registered font.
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
