#include "app/ImportTranslationsCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TempFolder.h"

namespace {

TEST(ImportTranslationsCommand, ExitStatusSaysWhatHappened) {
  TempFolder folder;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunImportTranslationsCommand({}), 2);
  EXPECT_EQ(RunImportTranslationsCommand({"a", "b"}), 2);
  EXPECT_EQ(RunImportTranslationsCommand({folder.Path().string()}), 1) << "no sheet in the folder";
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("usage: runner import-translations DIR"), std::string::npos);
  EXPECT_NE(err.find("CSV_Translations.tsv"), std::string::npos);

  std::ofstream(folder / "CSV_Translations.tsv") << "Gold Coin|Moneda de oro|金币|金幣|Pièce d'or|金貨|Goldmünze|Gouden munt|"
                                                    "Moeda de ouro|Moneta d'oro|금화|Золотая монета\n";
  EXPECT_EQ(RunImportTranslationsCommand({folder.Path().string()}), 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "GeneratedLanguageDictionary.cpp"));
  EXPECT_TRUE(std::filesystem::exists(folder / "_GeneratedCharacterSetKorean.txt"));
}

}  // namespace
