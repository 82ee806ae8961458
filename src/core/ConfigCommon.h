#pragma once
// Amounts of the life shop and the pack grants, set in the scene that holds the shop from the
// economy table (core/Economy.h).
#include "engine/Component.h"

class ConfigCommon : public engine::ComponentBase<ConfigCommon> {
 public:
  static inline ConfigCommon* ConfigInstance = nullptr;

  int lifeNumber = 5;  // lives of a new player (the first-run set-up writes the same number)
  int lifePack1 = 0, lifePack3 = 0, lifePack5 = 0;  // coin prices of the 1-, 3- and 5-life offers
  int adCoin = 0;                                   // coins per completed rewarded advert
  int coinPack1 = 0, coinPack2 = 0, coinPack3 = 0;
  int superGiftLife = 0, superGiftCoin = 0;
  int fortuneGiftLife = 0, fortuneGiftCoin = 0;
  int epicGiftLife = 0, epicGiftCoin = 0;

  void Awake() override { ConfigInstance = this; }
  void OnDestroy() override {
    if (ConfigInstance == this) ConfigInstance = nullptr;
  }
};
