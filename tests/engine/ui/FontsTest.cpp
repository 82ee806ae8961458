// The game's font names: the files and collection faces they open, and what happens when a
// font file is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/FontFaces.h"
#include "engine/ui/Fonts.h"
#include "platform/Log.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const std::string kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
const std::string kCjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

TEST(Fonts, GameFontNamesOpenTheirFileAndTheLanguagesFaceOfTheCollection) {
  struct Case {
    const char* name;
    std::string file;
    int face;
    const char* family;
  } cases[] = {
      {"Fonts/NotoSans-Bold SDF", kNoto + "NotoSans-Bold.ttf", 0, "Noto Sans"},
      {"Fonts/NotoSans-RegularRussianSDF", kNoto + "NotoSans-Regular.ttf", 0, "Noto Sans"},
      {"Fonts/NotoSansCJKsc-Bold SDF", kCjk, 2, "Noto Sans CJK SC"},
      {"Fonts/NotoSansCJKtc-Bold SDF", kCjk, 3, "Noto Sans CJK TC"},
      {"Fonts/NotoSansCJKjp-Bold SDF", kCjk, 0, "Noto Sans CJK JP"},
      {"Fonts/NotoSansCJKkr-Bold SDF", kCjk, 1, "Noto Sans CJK KR"},
      // The replacement fonts the languages name: the regular weight of the collection.
      {"Fonts/NotoSansCJKtc-RegularSDF", kCjkRegular, 3, "Noto Sans CJK TC"},
      {"Fonts/NotoSansCJKjp-RegularSDF", kCjkRegular, 0, "Noto Sans CJK JP"},
      {"Fonts/NotoSansCJKkr-RegularSDF", kCjkRegular, 1, "Noto Sans CJK KR"},
  };
  for (const auto& c : cases)
    if (!std::filesystem::exists(c.file)) GTEST_SKIP() << c.file << " is not installed (fonts-noto-core, fonts-noto-cjk)";

  FontFaces faces;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FontAsset* font = Fonts::Load(c.name);
    EXPECT_EQ(font->name, c.name);
    EXPECT_EQ(font->file, c.file);
    EXPECT_EQ(font->faceIndex, c.face);
    EXPECT_EQ(faces.FamilyName(font), c.family);
    EXPECT_EQ(Fonts::Load(c.name), font);  // one asset per name
  }
  EXPECT_EQ(Fonts::Default(), Fonts::Load("Fonts/NotoSans-Bold SDF"));
}

TEST(Fonts, AMissingFontFallsBackToTheNearestInstalledOneWithOneLogLine) {
  const std::string regular = kNoto + "NotoSans-Regular.ttf";
  if (!std::filesystem::exists(regular) || !Fonts::Default()->available()) GTEST_SKIP() << "Noto Sans not installed";
  std::vector<std::string> log;
  platform::Log::SetQuiet(true);
  platform::Log::SetCapture(&log);
  // Its own file is gone; another face of its family is there.
  Fonts::Register("Fonts/Test-GoneBold", {{"/nonexistent/Gone-Bold.ttf", 0}, {regular, 0}});
  const FontAsset* family = Fonts::Load("Fonts/Test-GoneBold");
  // Nothing of its family is there: any installed game font will do, the default first.
  Fonts::Register("Fonts/Test-GoneAlone", {{"/nonexistent/Alone.ttf", 0}});
  const FontAsset* alone = Fonts::Load("Fonts/Test-GoneAlone");
  const FontAsset* unknown = Fonts::Load("Fonts/Test-NeverHeardOf");
  for (int i = 0; i < 3; ++i) {
    Fonts::Load("Fonts/Test-GoneBold");
    Fonts::Load("Fonts/Test-GoneAlone");
    Fonts::Load("Fonts/Test-NeverHeardOf");
  }
  platform::Log::SetCapture(nullptr);
  platform::Log::SetQuiet(false);

  EXPECT_EQ(family->file, regular);
  EXPECT_EQ(alone->file, Fonts::Default()->file);
  EXPECT_EQ(unknown->file, Fonts::Default()->file);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_THAT(log[0], HasSubstr("Gone-Bold.ttf"));
  EXPECT_THAT(log[0], HasSubstr(regular));
  EXPECT_THAT(log[1], HasSubstr("Fonts/Test-GoneAlone"));
  EXPECT_THAT(log[2], HasSubstr("Fonts/Test-NeverHeardOf"));

  FontFaces faces;
  EXPECT_EQ(faces.FamilyName(family), "Noto Sans");  // and it draws
}

}  // namespace
