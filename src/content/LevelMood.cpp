#include "content/LevelMood.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

// The templates whose art follows the mood: the ground and the background pieces by suffix,
// the balloons by the mood's landscape art.
constexpr std::array<const char*, 5> kSuffixed{"Items/Platform9x1", "Items/pfFloatTile", "Items/pfBG21",
                                               "Items/pfBG22", "Items/pfBG23"};
constexpr std::array<const char*, 5> kLandscape{"Items/pfBalloon1", "Items/pfBalloon2", "Items/pfBalloon3",
                                                "Items/pfBalloon4", "Items/pfBalloon5"};

// A template's look as it was built (the day's), kept before the first mood changes it, so that
// every mood starts from it and the day can be put back. Only the values are kept: registering
// the templates again builds new ones.
struct Built {
  std::string art;
  engine::Vector2 size;
  engine::Color color;
};

engine::SpriteRenderer* SpriteOf(const char* path) {
  engine::GameObject* o = engine::Resources::Load(path);
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

template <size_t N>
std::array<Built, N> Remember(const std::array<const char*, N>& paths) {
  std::array<Built, N> built;
  for (size_t i = 0; i < N; ++i)
    if (const auto* sprite = SpriteOf(paths[i])) built[i] = {sprite->sprite, sprite->size, sprite->color};
  return built;
}

const std::array<Built, kSuffixed.size()>& SuffixedAsBuilt() {
  static const auto built = Remember(kSuffixed);
  return built;
}
const std::array<Built, kLandscape.size()>& LandscapeAsBuilt() {
  static const auto built = Remember(kLandscape);
  return built;
}

engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

const std::vector<LevelMood>& Moods() {
  static const std::vector<LevelMood> moods{
      {"day", "sky", "", "", {1, 1}, engine::Color::White()},
      // The balloons catch the last warm light.
      {"dusk", "sky_dusk", "_dusk", "", {1, 1}, {1.0f, 0.88f, 0.82f, 1.0f}},
      // Snowflakes drift where the balloons floated; brighter than the balloons, still paler
      // and smaller than anything that matters.
      {"snow", "sky_snow", "_snow", "snowflake", {1.0f, 1.0f}, {1, 1, 1, 0.8f}},
  };
  return moods;
}

const LevelMood& MoodOfLevel(int level) {
  const auto& moods = Moods();
  if (level <= 3) return moods[0];
  if (level <= 6) return moods[1];
  return moods[2];
}

std::optional<int> LevelOfText(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  constexpr std::string_view kPrefix = "Scene", kSuffix = ".txt";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // Digits only, without a sign or a leading zero: "Scene-2" and "Scene02" name no level.
  if (name.empty() || name[0] < '1' || name[0] > '9') return std::nullopt;
  int level = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
  if (ec != std::errc{} || end != name.data() + name.size()) return std::nullopt;
  return level;
}

void ApplyMood(const LevelMood& mood) {
  const auto& suffixed = SuffixedAsBuilt();
  const auto& landscape = LandscapeAsBuilt();
  for (size_t i = 0; i < kSuffixed.size(); ++i)
    if (auto* sprite = SpriteOf(kSuffixed[i])) sprite->sprite = suffixed[i].art + std::string(mood.artSuffix);
  const bool own = !mood.landscapeArt.empty();
  for (size_t i = 0; i < kLandscape.size(); ++i) {
    auto* sprite = SpriteOf(kLandscape[i]);
    if (!sprite) continue;
    sprite->sprite = own ? std::string(mood.landscapeArt) : landscape[i].art;
    sprite->size = own ? mood.landscapeSize : landscape[i].size;
    sprite->color = own ? mood.landscapeColor : Times(landscape[i].color, mood.landscapeColor);
  }
}

std::vector<std::string> SceneryArt(const LevelMood& mood) {
  std::vector<std::string> art{std::string(mood.sky)};
  for (const Built& built : SuffixedAsBuilt()) art.push_back(built.art + std::string(mood.artSuffix));
  for (const Built& built : LandscapeAsBuilt())
    art.push_back(mood.landscapeArt.empty() ? built.art : std::string(mood.landscapeArt));
  return art;
}

}  // namespace content
