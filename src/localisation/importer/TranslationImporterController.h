#pragma once
// The translators' sheet turned into the game's text table: reads "CSV_Translations.tsv" from a
// working folder, merges its lines into one term per English text, and writes next to it the
// generated source of the table and one character-set file per font family (every character
// that family's font must draw). A development tool: `runner import-translations DIR` runs it,
// and as a component it imports once from the data folder's "TranslationImporter" folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "localisation/LanguageId.h"
#include "localisation/TextTable.h"

class TranslationImporterController : public engine::ComponentBase<TranslationImporterController> {
 public:
  // One English text and its eleven translations, as merged from the sheet's lines.
  class TranslationTerm {
   public:
    explicit TranslationTerm(std::string_view term);

    // The English text with "\N" read as the line break "\n".
    std::string EnglishTerm() const;
    void SetEnglishTerm(std::string value) { englishTerm = std::move(value); }

    // The field of a split line for a language by its column ("" past the end or for a
    // language outside the twelve); for English the term's own text.
    std::string TermStringForLanguage(LanguageId language, const std::vector<std::string>& translatedTerms) const;
    // Keeps a non-empty cleaned text; ignored for English and languages outside the eleven.
    void SetTranslatedTermForLanguage(LanguageId language, std::string_view translatedTerm);
    void SetTranslatedTerm(const std::vector<std::string>& translatedTerms);
    std::string GetTranslatedTerm(LanguageId language) const;

    TextRow TranslatedTerms;  // exactly the eleven translations
    std::string englishTerm;
  };

  // Where the sheet is read and the outputs are written.
  std::filesystem::path translationsFolderPath;
  static constexpr std::string_view translationCSV = "CSV_Translations.tsv";
  // The largest sheet read: some 350 times today's, while a sheet of any size given by mistake
  // (or a link to a device) is refused before it fills memory.
  static constexpr size_t kMaxSheetBytes = 8u << 20;
  static constexpr std::string_view generatedGameLanguageFileName = "GeneratedLanguageDictionary.cpp";
  std::string generatedCharacterSetFileNameFormat = "_GeneratedCharacterSet{0}.txt";
  std::vector<TranslationTerm> translationTerms;

  // What stopped the last import (a file that could not be read or written); empty after success.
  std::string error;

  void Start() override;
  // False when the sheet could not be read or an output could not be written (see `error`).
  bool ImportTranslationTextFromCSV();
  void RemoveAnyEmptyTermsAndDuplicateKeys();
  bool WriteTranslatedTermsToCodeFormattedFile();
  bool WriteTranslatedTermsToCharacterSetForFontAtlas();
  bool WriteTextToFile(const std::filesystem::path& filePath, std::string_view text);

  // The default rows merged into the character sets; the text lookup's own defaults when unset.
  const TextTable* defaultTexts = nullptr;

 private:
  std::string GeneratedSource() const;
  // Finds the term of a cleaned English text (case-blind) or appends a new one, then takes the
  // line's translations.
  void MergeLine(const std::vector<std::string>& fields);
  std::unordered_map<std::u32string, size_t> termIndex_;  // case-folded English → term
};
