#include "platform/PageLanguage.h"

#include <emscripten.h>

#include <string>

namespace platform {

namespace {
// Private browsing or a full store may refuse it: the page then speaks the browser's language.
EM_JS(void, runner_page_language, (const char* name), {
  try {
    localStorage.setItem('runner.language', UTF8ToString(name));
  } catch (e) {
  }
});
}  // namespace

void TellPageLanguage(std::string_view languageName) { runner_page_language(std::string(languageName).c_str()); }

}  // namespace platform
