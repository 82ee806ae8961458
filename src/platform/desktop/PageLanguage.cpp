#include "platform/PageLanguage.h"

namespace platform {

void TellPageLanguage(std::string_view) {}  // a window has no page around it

}  // namespace platform
