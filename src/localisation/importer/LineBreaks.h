#pragma once
// Where a line of a Chinese or Japanese text may break, worked out when the text table is
// generated, since every text the game shows is in it: the break mark the label's wrapping
// breaks at (and never draws) is put at each such place. Japanese breaks at phrase boundaries
// only: after punctuation, after a run of hiragana (the particles and endings that close a
// phrase) and where kanji, katakana and Latin letters meet, never inside a katakana word.
// Chinese breaks between any two characters, as it is typeset. Neither breaks before closing
// punctuation or after opening punctuation. Korean and the European languages break at their
// spaces and get no marks.
#include <string>
#include <string_view>

#include "localisation/LanguageId.h"

namespace line_breaks {

// `text` (UTF-8) with a break mark at every place a line of it may break in `language`; any
// break mark the text held already is dropped first.
std::string WithBreakMarks(LanguageId language, std::string_view text);

}  // namespace line_breaks
