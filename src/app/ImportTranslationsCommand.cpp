/*
 * Takes exactly one folder name that does not look like an option, hands it to the importer, and
 * turns the importer's result into an exit status and an error line.
 */
#include "app/ImportTranslationsCommand.h"

#include <cstdio>

#include "localisation/importer/TranslationImporterController.h"

int RunImportTranslationsCommand(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0].empty() || args[0].front() == '-') {
    std::fputs("usage: runner import-translations DIR\n", stderr);
    return 2;
  }
  TranslationImporterController importer;
  importer.translationsFolderPath = args[0];
  if (!importer.ImportTranslationTextFromCSV()) {
    std::fprintf(stderr, "runner import-translations: %s\n", importer.error.c_str());
    return 1;
  }
  return 0;
}
