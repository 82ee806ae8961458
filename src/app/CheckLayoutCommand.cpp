/*
 * Audits the layout of the game's screens and turns the result into an exit code. Record, sound
 * and content are set up first, because the check builds screens that rely on them.
 */
#include "app/CheckLayoutCommand.h"

#include <cstdio>

#include "content/Content.h"
#include "content/LayoutCheck.h"
#include "engine/audio/Audio.h"
#include "engine/sdl/FontFaces.h"
#include "localisation/GameLanguage.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

int RunCheckLayoutCommand(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fputs("usage: runner check-layout\n", stderr);
    return 2;
  }
  // The screens are built in English on a record of their own, quietly.
  platform::Log::SetQuiet(true);
  platform::PreferenceStore::Instance().OpenInMemory();
  engine::Audio::UseNull();
  content::RegisterContent({});
  GameLanguage::SetSelectedLanguage(LanguageId::English);
  engine::FontFaces faces;

  // Stays 0 unless an audit counts a failure; one failing shape is enough for 1.
  int status = 0;
  const std::vector<engine::LayoutAudit> audits = content::CheckLayout(faces);
  // Problems of all shapes come first, so the summary lines stay together at the end.
  for (const engine::LayoutAudit& audit : audits)
    for (const std::string& problem : audit.problems()) std::printf("%s\n", problem.c_str());
  for (const engine::LayoutAudit& audit : audits) {
    std::printf("%s\n", audit.Line().c_str());
    if (audit.failures() > 0) status = 1;
  }
  platform::PreferenceStore::Instance().Close();
  return status;
}
