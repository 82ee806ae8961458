#pragma once
// The game's translations, generated from the translators' sheet by the translation importer:
// GeneratedLanguageDictionary.cpp beside this header is its output and is never edited by hand.
//
// The generated source defines the one function below as a function-local static table:
//
//   const TextTable& GeneratedLanguageDictionary::GeneratedLcalizedTexts() {
//     static const TextTable table = {
//         {"START", {{LanguageId::Spanish, "EMPEZAR"}, {LanguageId::ChineseSimplified, "开始"}, ...}},
//         ...
//     };
//     return table;
//   }
//
// one row per English text in the sheet's order, each row's languages in the sheet's column
// order (Spanish, ChineseSimplified, ChineseTraditional, French, Japanese, German, Dutch,
// Portuguese, Italian, Korean, Russian), texts as UTF-8 literals exactly as translated.
#include "localisation/TextTable.h"

struct GeneratedLanguageDictionary {
  static const TextTable& GeneratedLcalizedTexts();
};
