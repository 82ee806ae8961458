#pragma once
// The languages a device can report, stored in the record by member name ("ChineseSimplified").
// Twelve of them have translations; every other one is shown in English.
#include <optional>
#include <string_view>

// ISO 639-1 code and member name of every language other than the two Chinese scripts and
// Unknown. Retired codes that some systems still report (in, iw, ji, mo, sh) and Filipino's
// three-letter code are listed after the two-letter ones and name the same members.
#define RUNNER_LANGUAGES(X)                                                                                  \
  X("en", English) X("es", Spanish) X("fr", French) X("ja", Japanese) X("de", German) X("nl", Dutch)                     \
  X("pt", Portuguese) X("it", Italian) X("ko", Korean) X("ru", Russian) X("zh", Chinese)                               \
  X("aa", Afar) X("ab", Abkhazian) X("ae", Avestan) X("af", Afrikaans) X("ak", Akan) X("am", Amharic) X("an", Aragonese)   \
  X("ar", Arabic) X("as", Assamese) X("av", Avaric) X("ay", Aymara) X("az", Azerbaijani) X("ba", Bashkir)                \
  X("be", Belarusian) X("bg", Bulgarian) X("bi", Bislama) X("bm", Bambara) X("bn", Bengali) X("bo", Tibetan)             \
  X("br", Breton) X("bs", Bosnian) X("ca", Catalan) X("ce", Chechen) X("ch", Chamorro) X("co", Corsican) X("cr", Cree)     \
  X("cs", Czech) X("cu", ChurchSlavic) X("cv", Chuvash) X("cy", Welsh) X("da", Danish) X("dv", Divehi)                   \
  X("dz", Dzongkha) X("ee", Ewe) X("el", Greek) X("eo", Esperanto) X("et", Estonian) X("eu", Basque) X("fa", Persian)      \
  X("ff", Fulah) X("fi", Finnish) X("fj", Fijian) X("fo", Faroese) X("fy", WesternFrisian) X("ga", Irish)                \
  X("gd", ScottishGaelic) X("gl", Galician) X("gn", Guarani) X("gu", Gujarati) X("gv", Manx) X("ha", Hausa)              \
  X("he", Hebrew) X("hi", Hindi) X("ho", HiriMotu) X("hr", Croatian) X("ht", Haitian) X("hu", Hungarian)                 \
  X("hy", Armenian) X("hz", Herero) X("ia", Interlingua) X("id", Indonesian) X("ie", Interlingue) X("ig", Igbo)          \
  X("ii", SichuanYi) X("ik", Inupiaq) X("io", Ido) X("is", Icelandic) X("iu", Inuktitut) X("jv", Javanese)               \
  X("ka", Georgian) X("kg", Kongo) X("ki", Kikuyu) X("kj", Kuanyama) X("kk", Kazakh) X("kl", Kalaallisut)                \
  X("km", Khmer) X("kn", Kannada) X("kr", Kanuri) X("ks", Kashmiri) X("ku", Kurdish) X("kv", Komi) X("kw", Cornish)        \
  X("ky", Kyrgyz) X("la", Latin) X("lb", Luxembourgish) X("lg", Ganda) X("li", Limburgish) X("ln", Lingala)              \
  X("lo", Lao) X("lt", Lithuanian) X("lu", LubaKatanga) X("lv", Latvian) X("mg", Malagasy) X("mh", Marshallese)          \
  X("mi", Maori) X("mk", Macedonian) X("ml", Malayalam) X("mn", Mongolian) X("mr", Marathi) X("ms", Malay)               \
  X("mt", Maltese) X("my", Burmese) X("na", Nauru) X("nb", NorwegianBokmal) X("nd", NorthNdebele) X("ne", Nepali)        \
  X("ng", Ndonga) X("nn", NorwegianNynorsk) X("no", Norwegian) X("nr", SouthNdebele) X("nv", Navajo)                   \
  X("ny", Chichewa) X("oc", Occitan) X("oj", Ojibwa) X("om", Oromo) X("or", Odia) X("os", Ossetian) X("pa", Punjabi)       \
  X("pi", Pali) X("pl", Polish) X("ps", Pashto) X("qu", Quechua) X("rm", Romansh) X("rn", Rundi) X("ro", Romanian)         \
  X("rw", Kinyarwanda) X("sa", Sanskrit) X("sc", Sardinian) X("sd", Sindhi) X("se", NorthernSami) X("sg", Sango)         \
  X("si", Sinhala) X("sk", Slovak) X("sl", Slovenian) X("sm", Samoan) X("sn", Shona) X("so", Somali) X("sq", Albanian)     \
  X("sr", Serbian) X("ss", Swati) X("st", SouthernSotho) X("su", Sundanese) X("sv", Swedish) X("sw", Swahili)            \
  X("ta", Tamil) X("te", Telugu) X("tg", Tajik) X("th", Thai) X("ti", Tigrinya) X("tk", Turkmen) X("tl", Tagalog)          \
  X("tn", Tswana) X("to", Tongan) X("tr", Turkish) X("ts", Tsonga) X("tt", Tatar) X("tw", Twi) X("ty", Tahitian)           \
  X("ug", Uyghur) X("uk", Ukrainian) X("ur", Urdu) X("uz", Uzbek) X("ve", Venda) X("vi", Vietnamese) X("vo", Volapuk)      \
  X("wa", Walloon) X("wo", Wolof) X("xh", Xhosa) X("yi", Yiddish) X("yo", Yoruba) X("za", Zhuang) X("zu", Zulu)            \
  X("fil", Filipino)

enum class LanguageId {
  Unknown,  // no language: the selection before it is first read
  ChineseSimplified,
  ChineseTraditional,
#define RUNNER_LANGUAGE_MEMBER(code, name) name,
  RUNNER_LANGUAGES(RUNNER_LANGUAGE_MEMBER)
#undef RUNNER_LANGUAGE_MEMBER
};

// The member's name as stored in the record.
std::string_view LanguageName(LanguageId language);
// The member named `name`, letter case ignored; nothing when no member has that name.
std::optional<LanguageId> ParseLanguageId(std::string_view name);
// A POSIX locale ("pt_BR.UTF-8", "zh_TW", "zh-Hant-HK", "sr_RS@latin") as a language: Chinese
// by its script or region (CN, SG, Hans: simplified; TW, HK, MO, Hant: traditional; none:
// Chinese), every other language by its code. "C" and "POSIX" are English; an empty or
// unrecognised locale is Unknown.
LanguageId LanguageFromLocale(std::string_view locale);
// Whether the game has translations for the language: English and the eleven others.
bool IsSupportedLanguage(LanguageId language);
