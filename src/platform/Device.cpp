#include "platform/Device.h"

#include "platform/Log.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path g_dataFolderOverride;

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct LanguageName {
  std::string_view code;
  std::string_view name;
};

// ISO 639-1 codes (plus the retired ones some systems still use) to the names the game's
// localisation tables are keyed by.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"bs", "SerboCroatian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},
    {"et", "Estonian"},   {"eu", "Basque"},        {"fi", "Finnish"},
    {"fo", "Faroese"},    {"fr", "French"},        {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"in", "Indonesian"},    {"is", "Icelandic"},
    {"it", "Italian"},    {"iw", "Hebrew"},        {"ja", "Japanese"},
    {"ko", "Korean"},     {"lt", "Lithuanian"},    {"lv", "Latvian"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},         {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},       {"sh", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},     {"sr", "SerboCroatian"},
    {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

std::string ChineseName(std::string_view region) {
  const std::string r = Lower(region);
  if (r == "tw" || r == "hk" || r == "mo" || r == "hant") return "ChineseTraditional";
  if (r == "cn" || r == "sg" || r == "hans") return "ChineseSimplified";
  return "Chinese";
}

std::filesystem::path HomeFolder() {
  if (std::string_view home = Env("HOME"); !home.empty()) return home;
  // Services and some sandboxes run without HOME; the password database still knows it.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

std::string Device::SystemLanguage() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Env(name);
    if (!locale.empty()) break;
  }
  // language[_territory][.codeset][@modifier]; some systems write "zh-TW" or "zh_Hant_TW".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return "English";
  const size_t split = locale.find_first_of("_-");
  const std::string code = Lower(locale.substr(0, split));
  const std::string_view region =
      split == std::string_view::npos ? std::string_view() : locale.substr(split + 1);

  if (code == "zh") return ChineseName(region.substr(0, region.find_first_of("_-")));
  const auto it = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                               [&](const LanguageName& l) { return l.code == code; });
  return it == std::end(kLanguages) ? "Unknown" : std::string(it->name);
}

std::filesystem::path Device::DataFolder() {
  std::filesystem::path folder;
  if (!g_dataFolderOverride.empty()) {
    folder = g_dataFolderOverride;
  } else if (std::filesystem::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) {
    // A relative XDG_DATA_HOME is to be ignored: it would move with the working folder.
    folder = xdg / "runner";
  } else {
    folder = HomeFolder() / ".local" / "share" / "runner";
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log::Line("Cannot create the data folder " + folder.string() + ": " + ec.message());
  return folder;
}

void Device::SetDataFolder(const std::filesystem::path& folder) { g_dataFolderOverride = folder; }

std::filesystem::path Device::RecordFile() { return DataFolder() / "record.sqlite"; }

bool Device::InternetReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
    if (!i->ifa_addr) continue;
    const int family = i->ifa_addr->sa_family;
    const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    found = up && !(i->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace platform
