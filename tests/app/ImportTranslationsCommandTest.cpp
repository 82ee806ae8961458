/*
 * Runs the import-translations command in-process against temporary folders and checks its three
 * exit statuses: 2 for a wrong number of arguments, 1 when the sheet cannot be used, 0 when the
 * generated files are written. The second test goes through a table of unusable sheets, each built
 * by a small function at the path where the command looks for CSV_Translations.tsv, and expects
 * the reason on stderr and no generated dictionary.
 */
#include "app/ImportTranslationsCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "localisation/importer/TranslationImporterController.h"

#include "platform/TempFolder.h"

namespace {

TEST(ImportTranslationsCommand, ExitStatusSaysWhatHappened) {
  TempFolder folder;
  // One capture spans the three failing calls, so the usage line and the sheet's name are looked
  // for in their joined output.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunImportTranslationsCommand({}), 2);
  EXPECT_EQ(RunImportTranslationsCommand({"a", "b"}), 2);
  EXPECT_EQ(RunImportTranslationsCommand({folder.Path().string()}), 1) << "no sheet in the folder";
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("usage: runner import-translations DIR"), std::string::npos);
  EXPECT_NE(err.find("CSV_Translations.tsv"), std::string::npos);

  // One row of twelve columns parted by '|'. The temporary stream closes at the end of the
  // statement, so the row is in the file before the command reads it.
  std::ofstream(folder / "CSV_Translations.tsv") << "Gold Coin|Moneda de oro|金币|金幣|Pièce d'or|金貨|Goldmünze|Gouden munt|"
                                                    "Moeda de ouro|Moneta d'oro|금화|Золотая монета\n";
  EXPECT_EQ(RunImportTranslationsCommand({folder.Path().string()}), 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "GeneratedLanguageDictionary.cpp"));
  EXPECT_TRUE(std::filesystem::exists(folder / "_GeneratedCharacterSetKorean.txt"));
}

// Whatever stands where the sheet belongs, the run ends at once with the reason and status 1:
// never a wait on a pipe, never a read that fills memory, never an uncaught exception.
TEST(ImportTranslationsCommand, ASheetThatIsNoRegularFileOfASaneSizeIsRefused) {
  struct Case {
    const char* name;
    // Needs a free path to build at, which the new folder of each round provides.
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"folder", [](const auto& sheet) { std::filesystem::create_directory(sheet); }, "it is a folder"},
      {"fifo", [](const auto& sheet) { ASSERT_EQ(mkfifo(sheet.c_str(), 0600), 0); }, "it is a pipe (FIFO)"},
      {"endless", [](const auto& sheet) { std::filesystem::create_symlink("/dev/zero", sheet); }, "it is a device"},
      {"huge",
       [](const auto& sheet) {
         // resize_file does not create a file, so an empty one is made first and then grown to one
         // byte over the limit.
         std::ofstream(sheet).close();
         std::filesystem::resize_file(sheet, TranslationImporterController::kMaxSheetBytes + 1);
       },
       "it is larger than 8388608 bytes"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    TempFolder folder;
    t.make(folder / "CSV_Translations.tsv");
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunImportTranslationsCommand({folder.Path().string()}), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(t.reason), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder / "GeneratedLanguageDictionary.cpp"));
  }
}

}  // namespace
