#pragma once
// The game's translations, generated from the translators' sheet (assets/translations/) by
// `runner import-translations`: GeneratedLanguageDictionary.cpp beside this header is its output,
// is never edited by hand, and CI fails when it differs from what the sheet gives.
//
// The generated source defines the one constant below, one row per English text in the sheet's
// order, each row's languages in the sheet's column order (Spanish, ChineseSimplified,
// ChineseTraditional, French, Japanese, German, Dutch, Portuguese, Italian, Korean, Russian),
// texts as UTF-8 literals as translated, the Chinese and Japanese ones with a break mark
// (engine::kBreakMark, written "\037") at each place their lines may break:
//
//   namespace GeneratedLanguageDictionary
//   {
//   	const TextTable GeneratedLcalizedTexts = TextTable
//   	{
//   		{ "START",
//   			TextRow {
//   				{ LanguageId::Spanish, "EMPEZAR" },
//   				...
//   			}
//   		},
//   		...
//   	};
//   } // end class
#include "localisation/TextTable.h"

namespace GeneratedLanguageDictionary {
extern const TextTable GeneratedLcalizedTexts;
}
