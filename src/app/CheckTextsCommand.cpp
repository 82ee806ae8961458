#include "app/CheckTextsCommand.h"

#include <cstdio>

#include "content/CannedScores.h"
#include "content/Content.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/sdl/FontFaces.h"
#include "localisation/TextCheck.h"
#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

int RunCheckTextsCommand(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fputs("usage: runner check-texts\n", stderr);
    return 2;
  }
  // Scenes are built in every language on a record of their own, quietly.
  platform::Log::SetQuiet(true);
  platform::PreferenceStore::Instance().OpenInMemory();
  engine::Audio::UseNull();
  content::RegisterContent({});
  engine::FontFaces faces;
  // The leaderboard opens on its global tab, filled as the widest board the service can give.
  content::UseCannedOnlineScores(std::make_unique<platform::LocalLeaderboard>(":memory:"));

  std::vector<std::string> scenes = content::SceneNames();
  scenes.insert(scenes.end(), content::ScreenSceneNames().begin(), content::ScreenSceneNames().end());
  int status = 0;
  for (const TextCheckReport& report : TextCheck::Run(faces, scenes)) {
    std::printf("%s\n", report.Line().c_str());
    for (const std::string& problem : report.problems)
      std::fprintf(stderr, "  %s: %s\n", std::string(LanguageName(report.language)).c_str(), problem.c_str());
    if (report.missingGlyphs > 0 || report.overflow > 0) status = 1;
  }
  platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>());
  platform::PreferenceStore::Instance().Close();
  return status;
}
