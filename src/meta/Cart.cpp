/*
 * Runs a shop that sells lives for coins from the wallet, and packs of coins and lives through the
 * platform's purchase service. Start fills the price and amount labels from the shared config,
 * wires the life buttons and hides what cannot be bought. A life purchase is settled at once
 * against Wallet, while a pack is only ordered by the Buy methods and granted when
 * OnPurchaseCompleted maps its product id back to a pack number. Wallet holds the real balances:
 * lifeNumber and totalCoin are copies, reread before they are shown. Granted packs and life
 * purchases, paid or refused, end in ShowMessage, which also refreshes the counters.
 */
#include "meta/Cart.h"

#include <string>

#include "core/AnimatorParameters.h"
#include "core/ConfigCommon.h"
#include "core/Economy.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "meta/MetaFeedback.h"
#include "platform/Device.h"
#include "platform/Log.h"

using engine::Show;

namespace {

void TraceEvent(const std::string& event) {
  if (engine::Trace::Enabled()) engine::Trace::Event(event);
}

// The object named `name` anywhere under `o` (a pack's card sits in its panel's row of cards).
engine::GameObject* FindUnder(const engine::GameObject* o, const std::string& name) {
  // `o` itself is asked first, then each child's subtree in order, so the first match wins and
  // null means no match. `o` must not be null.
  if (engine::GameObject* child = o->FindChild(name)) return child;
  for (size_t i = 0; i < o->childCount(); ++i)
    if (engine::GameObject* found = FindUnder(o->GetChild(i), name)) return found;
  return nullptr;
}

}  // namespace

void Cart::Start() {
  for (engine::TextLabel* label : {tmAdMessage, tmMessageNoCoin1, tmMessageNoCoin2, tmMessageNoCoin3, tmGiftMessage1,
                                   tmGiftMessage2, tmGiftMessage3, tmCoinPackMessage1, tmCoinPackMessage2,
                                   tmCoinPackMessage3})
    Show(label, false);

  // The config instance must exist before Start runs, and every label in the table must be set,
  // since neither is checked.
  const ConfigCommon& config = *ConfigCommon::ConfigInstance;
  const std::pair<engine::TextLabel*, int> amounts[] = {
      {tmSuperGiftLife, config.superGiftLife},     {tmSuperGiftCoin, config.superGiftCoin},
      {tmFortuneGiftLife, config.fortuneGiftLife}, {tmFortuneGiftCoin, config.fortuneGiftCoin},
      {tmEpicGiftLife, config.epicGiftLife},       {tmEpicGiftCoin, config.epicGiftCoin},
      {tmCoinPack1, config.coinPack1},             {tmCoinPack2, config.coinPack2},
      {tmCoinPack3, config.coinPack3},             {tmLifePrice1, config.lifePack1},
      {tmLifePrice2, config.lifePack3},            {tmLifePrice3, config.lifePack5}};
  for (const auto& [label, amount] : amounts) label->SetText(std::to_string(amount));

  // The argument is the number of lives, not the button's position: the third button passes 5,
  // which BuyLife matches to lifePack5 and the third message label.
  livesPack1Button->AddListener([this] { BuyLife(1); });
  livesPack2Button->AddListener([this] { BuyLife(3); });
  livesPack3Button->AddListener([this] { BuyLife(5); });

  lifeNumber = Wallet::Lives();
  totalCoin = Wallet::Coins();
  pfMenuLifeImg = gameObject()->scene()->FindWithTag(tags::UILife);
  pfMenuCoinImg = gameObject()->scene()->FindWithTag(tags::UICoin);

  RefreshLifeNumberCoin();
  // This must come before DisableNoInternet: it activates a panel with any product on offer, and
  // would bring back panels already hidden for lack of a connection.
  ShowPacksOnSale();
  DisableNoInternet();
}

// Buttons are found by name, numbered from 1: the product at index 0 of the gift list belongs to
// "giftPack1". A missing button is skipped but its product still counts, and a panel with no
// product on offer is hidden whole.
void Cart::ShowPacksOnSale() {
  const platform::PurchaseService& store = platform::PurchaseService::Instance();
  const auto showRow = [&store](engine::GameObject* panel, const auto& products, const char* buttonWord) {
    if (!panel) return;
    bool any = false;
    for (size_t i = 0; i < products.size(); ++i) {
      const bool onSale = store.Offers(products[i]);
      any = any || onSale;
      if (engine::GameObject* button = FindUnder(panel, buttonWord + std::to_string(i + 1))) button->SetActive(onSale);
    }
    panel->SetActive(any);
  };
  showRow(panelGift, economy::kGiftPackProducts, "giftPack");
  showRow(panelCoin, economy::kCoinPackProducts, "coinPack");
}

void Cart::BuyGiftPack(int packNumber) {
  // Pack numbers start at 1 and index the product list at one less; anything outside the list is
  // ignored before it can read past the array.
  if (packNumber < 1 || packNumber > static_cast<int>(economy::kGiftPackProducts.size())) return;
  platform::PurchaseService::Instance().Buy(std::string(economy::kGiftPackProducts[packNumber - 1]), this);
}

void Cart::BuyCoinPack(int packNumber) {
  if (packNumber < 1 || packNumber > static_cast<int>(economy::kCoinPackProducts.size())) return;
  platform::PurchaseService::Instance().Buy(std::string(economy::kCoinPackProducts[packNumber - 1]), this);
}

// The reverse of the Buy methods' lookup: a match at index 1 of the gift list grants gift pack 2.
// An id in neither list is logged and grants nothing.
void Cart::OnPurchaseCompleted(const std::string& productId) {
  for (size_t i = 0; i < economy::kGiftPackProducts.size(); ++i)
    if (productId == economy::kGiftPackProducts[i]) return AddGifPack(static_cast<int>(i) + 1);
  for (size_t i = 0; i < economy::kCoinPackProducts.size(); ++i)
    if (productId == economy::kCoinPackProducts[i]) return AddCoinPack(static_cast<int>(i) + 1);
  platform::Log::Line("purchase of an unknown product completed: " + productId);
}

void Cart::OnPurchaseCancelled(const std::string& productId) { TraceEvent("purchase " + productId + " cancelled"); }

void Cart::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  platform::Log::Line("purchase of " + productId + " failed: " + reason);
  TraceEvent("purchase " + productId + " failed");
}

void Cart::RefreshLifeNumberCoin() {
  lifeNumber = Wallet::Lives();
  tmLifeNumber->SetText(std::to_string(lifeNumber));
  totalCoin = Wallet::Coins();
  tmCoin->SetText(std::to_string(totalCoin));
}

void Cart::ShowMessage(engine::TextLabel* label, const std::string& text) {
  label->SetText(text);
  Show(label, true);
  EndMessage(label, 2);
  RefreshLifeNumberCoin();
}

// `packNumber` both selects the price and is the count of lives added, so only 1, 3 and 5 are
// accepted; any other value just refreshes the counters.
void Cart::BuyLife(int packNumber) {
  lifeNumber = Wallet::Lives();
  totalCoin = Wallet::Coins();
  const ConfigCommon& config = *ConfigCommon::ConfigInstance;
  int price = 0;
  engine::TextLabel* label = nullptr;
  switch (packNumber) {
    case 5: price = config.lifePack5, label = tmMessageNoCoin3; break;
    case 3: price = config.lifePack3, label = tmMessageNoCoin2; break;
    case 1: price = config.lifePack1, label = tmMessageNoCoin1; break;
    default: RefreshLifeNumberCoin(); return;
  }
  // Payment comes before the lives are added, so a refusal leaves both balances alone and shows
  // the message in the chosen pack's own label.
  if (!Wallet::Pay(price)) {  // too few coins: nothing is stored
    TraceEvent("buy " + std::to_string(packNumber) + " refused");
    ShowMessage(label, std::string(GameLanguage::LocalizedText(txtNoCoin)));
    return;
  }
  // totalCoin still holds the balance from before the payment here; the refresh at the end of
  // ShowMessage brings it up to date.
  lifeNumber = Wallet::AddLives(packNumber);
  meta::PlayClip(soundLife);
  meta::Pulse(pfMenuLifeImg, animation::LifeChanged);
  TraceEvent("buy " + std::to_string(packNumber) + " ok");
  ShowMessage(label, "+" + std::to_string(packNumber) + " " + std::string(GameLanguage::LocalizedText(txtLives)));
}

// Grants without charging, so it belongs after a completed purchase. The amounts come from the
// same config fields that Start put on the labels.
void Cart::AddGifPack(int packNumber) {
  lifeNumber = Wallet::Lives();
  totalCoin = Wallet::Coins();
  const ConfigCommon& config = *ConfigCommon::ConfigInstance;
  int lives = 0, coins = 0;
  engine::TextLabel* label = nullptr;
  switch (packNumber) {
    case 3: lives = config.epicGiftLife, coins = config.epicGiftCoin, label = tmGiftMessage3; break;
    case 2: lives = config.fortuneGiftLife, coins = config.fortuneGiftCoin, label = tmGiftMessage2; break;
    case 1: lives = config.superGiftLife, coins = config.superGiftCoin, label = tmGiftMessage1; break;
    default: RefreshLifeNumberCoin(); return;
  }
  totalCoin = Wallet::AddCoins(coins);
  lifeNumber = Wallet::AddLives(lives);
  meta::PlayClip(soundLife);
  meta::Pulse(pfMenuLifeImg, animation::LifeChanged);
  meta::Pulse(pfMenuCoinImg, animation::CoinCollected);
  meta::PlayClip(soundCoin);
  TraceEvent("pack gift " + std::to_string(packNumber));
  // With 5 lives and 200 coins this gives "+5" and the word for lives, then "+200" and the word
  // for gold coins on a second line.
  ShowMessage(label, "+" + std::to_string(lives) + " " + std::string(GameLanguage::LocalizedText(txtLives)) + " \n +" +
                         std::to_string(coins) + " " + std::string(GameLanguage::LocalizedText(txtGoldCoin)));
}

void Cart::AddCoinPack(int packNumber) {
  lifeNumber = Wallet::Lives();
  totalCoin = Wallet::Coins();
  const ConfigCommon& config = *ConfigCommon::ConfigInstance;
  int coins = 0;
  engine::TextLabel* label = nullptr;
  switch (packNumber) {
    case 3: coins = config.coinPack3, label = tmCoinPackMessage3; break;
    case 2: coins = config.coinPack2, label = tmCoinPackMessage2; break;
    case 1: coins = config.coinPack1, label = tmCoinPackMessage1; break;
    default: RefreshLifeNumberCoin(); return;
  }
  totalCoin = Wallet::AddCoins(coins);
  meta::Pulse(pfMenuCoinImg, animation::CoinCollected);
  meta::PlayClip(soundCoin);
  TraceEvent("pack coin " + std::to_string(packNumber));
  ShowMessage(label, "+" + std::to_string(coins) + " " + std::string(GameLanguage::LocalizedText(txtGoldCoin)));
}

void Cart::EndMessage(engine::TextLabel* tmMessage, float sec) {
  // The label pointer is captured by value, so the label must still exist when the delay ends.
  StartSequence(sec, [tmMessage] { Show(tmMessage, false); });
}

// Only ever hides panels. The life packs stay, as they are paid for with coins from the wallet.
void Cart::DisableNoInternet() {
  if (platform::Device::InternetReachable()) return;
  if (panelGift) panelGift->SetActive(false);
  if (panelCoin) panelCoin->SetActive(false);
}
