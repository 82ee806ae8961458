#include "core/LifeRefill.h"

#include <string>

#include "core/PlayerRecord.h"
#include "core/Wallet.h"
#include "engine/Trace.h"
#include "platform/PreferenceStore.h"

std::optional<platform::TimeSpan> LifeRefill::Tick(platform::DateTime now) {
  auto& store = Store();
  int lives = Wallet::Lives();
  if (lives >= kFullLives) {
    if (store.HasKey(keys::LifeRefillAt) && !store.GetString(keys::LifeRefillAt).empty())
      store.SetString(keys::LifeRefillAt, "");
    return std::nullopt;
  }
  const platform::TimeSpan interval = platform::TimeSpan::FromSeconds(kIntervalSeconds);
  std::optional<platform::DateTime> next = platform::DateTime::FromBinaryText(store.GetString(keys::LifeRefillAt));
  // No moment yet (the first time below full), a damaged one, or one the clock was turned back
  // from: the next life is one interval away.
  bool changed = false;
  if (!next || *next - now > interval) {
    next = now + interval;
    changed = true;
  }
  // At most kFullLives turns: each gives a life until the wallet is full.
  while (now >= *next && lives < kFullLives) {
    lives = Wallet::AddLives(1);
    *next = *next + interval;
    changed = true;
    if (engine::Trace::Enabled()) engine::Trace::Event("life back lives=" + std::to_string(lives));
  }
  if (lives >= kFullLives) {
    store.SetString(keys::LifeRefillAt, "");
    return std::nullopt;
  }
  if (changed) store.SetString(keys::LifeRefillAt, next->ToBinaryText());
  return *next - now;
}
