#include "content/HomeScene.h"

#include <iterator>
#include <string>
#include <string_view>

#include "content/LevelMapScreen.h"
#include "content/RecordNotice.h"
#include "content/RunVerdictNotice.h"
#include "content/Widgets.h"
#include "core/BackgroundMusic.h"
#include "core/ConfigCommon.h"
#include "core/Economy.h"
#include "core/SceneNames.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "localisation/TextTable.h"
#include "meta/ATT.h"
#include "meta/Cart.h"
#include "meta/GiftSlot.h"
#include "meta/LivesTimer.h"
#include "meta/MenuHome.h"
#include "meta/MenuOverlays.h"
#include "meta/RewardedAdsButton.h"
#include "meta/RewardedAdsInitialise.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::TextLabel;
using engine::Vector2;
using namespace content::widgets;

namespace content {

namespace {

// Deployment settings of the advertising service.
constexpr const char* kAdvertGameId = "roll-and-jump-house";
constexpr bool kAdvertTestMode = false;

// The layout is made for a 4:3 screen of 1600x1200 reference pixels that always fits on the
// screen (a landscape phone is as high as it); what is anchored to the screen's edges spreads
// out on wider screens. An upright screen fits 1200x2000 instead: the counters and settings stay
// along its top, and the rows that are wider than that (the gift slots, the shop's offers) fold
// into more lines.
constexpr Vector2 kReference{1600, 1200};

// The shop's amounts, from the economy table.
void SetShopAmounts(ConfigCommon& c) {
  using economy::kCoinPacks, economy::kGiftPacks, economy::kLifeOffers;
  c.lifePack1 = kLifeOffers[0].price;
  c.lifePack3 = kLifeOffers[1].price;
  c.lifePack5 = kLifeOffers[2].price;
  c.adCoin = economy::kAdvertCoins;
  c.coinPack1 = kCoinPacks[0];
  c.coinPack2 = kCoinPacks[1];
  c.coinPack3 = kCoinPacks[2];
  c.superGiftLife = kGiftPacks[0].lives, c.superGiftCoin = kGiftPacks[0].coins;
  c.fortuneGiftLife = kGiftPacks[1].lives, c.fortuneGiftCoin = kGiftPacks[1].coins;
  c.epicGiftLife = kGiftPacks[2].lives, c.epicGiftCoin = kGiftPacks[2].coins;
}

// A round icon button with a caption under it.
Button* IconButton(GameObject* parent, const char* name, const char* sprite, Vector2 anchor, Vector2 pos,
                   const char* caption) {
  Button* b = MakeButton(parent, name, sprite, anchor, pos, {150, 150});
  Label(b->gameObject(), "Caption", caption, kBottom, {0, -32}, {240, 58}, 40);
  return b;
}

// A counter: icon (tagged, pulsing on a change) over a dark pill holding the number.
TextLabel* Counter(GameObject* parent, const char* name, const char* icon, std::string_view tag, Vector2 anchor,
                   Vector2 pos) {
  GameObject* node = Node(parent, name, anchor, pos, {300, 100});
  Picture(node, "Back", "pill", kCentre, {20, 0}, {260, 90})->preserveAspect = false;
  engine::Image* picture = Picture(node, "Icon", icon, kLeft, {40, 0}, {110, 110});
  if (!tag.empty()) {
    picture->gameObject()->SetTag(tag);
    picture->gameObject()->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);
  }
  return Value(node, "Number", "0", kCentre, {50, 0}, {180, 80}, 58);
}

void BuildWorld(engine::Scene& scene) {
  engine::GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag(tags::MainCamera);
  camera->AddComponent<engine::Camera>()->backgroundSprite = "sky";
}

// The languages of the language list, in the order of the default table's "ENGLISH" row.
constexpr LanguageId kListedLanguages[] = {
    LanguageId::English, LanguageId::Spanish,  LanguageId::ChineseSimplified, LanguageId::ChineseTraditional,
    LanguageId::French,  LanguageId::Japanese, LanguageId::German,            LanguageId::Dutch,
    LanguageId::Portuguese, LanguageId::Italian, LanguageId::Korean,         LanguageId::Russian};

// A language's own name ("ENGLISH", "日本語"), from the default table's "ENGLISH" row.
std::string OwnName(LanguageId language) {
  if (language == LanguageId::English) return "ENGLISH";
  const TextRow* row = GameLanguage::GetDefaultLocalizedTexts().Find("ENGLISH");
  const auto it = row ? row->find(language) : TextRow::const_iterator();
  return row && it != row->end() ? it->second : std::string(LanguageName(language));
}

// The font that draws a language's own letters (the base font for the Latin and Cyrillic ones).
const engine::FontAsset* OwnFont(LanguageId language) {
  const auto font = [](std::string_view name) { return engine::Fonts::Load("Fonts/" + std::string(name)); };
  switch (language) {
    case LanguageId::ChineseSimplified: return font(GameLanguage::font_NotoSansChineseSimplifiedSDF);
    case LanguageId::ChineseTraditional: return font(GameLanguage::font_NotoSansChineseTraditionalSDF);
    case LanguageId::Japanese: return font(GameLanguage::font_NotoSansJapaneseSDF);
    case LanguageId::Korean: return font(GameLanguage::font_NotoSansKoreanSDF);
    default: return engine::Fonts::Default();
  }
}

// A caption naming a language in its own script and font; never translated.
TextLabel* LanguageCaption(GameObject* button, LanguageId language, Vector2 size, float fontSize) {
  TextLabel* caption = Value(button, "Caption", OwnName(language), kCentre, {0, 3}, size, fontSize);
  caption->font = OwnFont(language);
  return caption;
}

void BuildLanguageList(GameObject* canvas, Button* opener, MenuHome& home, MenuOverlays& overlays) {
  GameObject* panel = Board(canvas, "LanguageOverlay", "LANGUAGE", {1100, 900});
  Button* close = MakeButton(panel, "closeOverlay", "btn_close", kTopRight, {-80, -80}, {120, 120});
  overlays.overlays.push_back({opener, panel->parent(), close});
  const LanguageId selected = GameLanguage::SelectedLanguage();
  for (size_t i = 0; i < std::size(kListedLanguages); ++i) {
    const LanguageId language = kListedLanguages[i];
    const float x = -330.0f + 330.0f * static_cast<float>(i % 3);
    const float y = 220.0f - 145.0f * static_cast<float>(i / 3);  // a fingertip's height apart
    const std::string name = "language-" + std::string(LanguageName(language));
    Button* b = MakeButton(panel, name.c_str(), language == selected ? "btn_wide_selected" : "btn_wide", kCentre, {x, y - 40},
                           {300, 115});
    b->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
    LanguageCaption(b->gameObject(), language, {270, 70}, 40);
    home.languageList.emplace_back(b, language);
  }
}

struct OverlayButtons {
  Button* shop;
  Button* language;
  GameObject* sideColumns[2];  // left and right: they sit lower on an upright screen
  Button* levelMap;
};

// The side columns' middles: beside the title and the start button on a wide screen; on an
// upright one, where they are nearer the middle, below the title's lines and above the slots.
constexpr float kSideColumnY = 40, kTallSideColumnY = -70;
constexpr Vector2 kLevelMapButtonAt{-390, 20}, kTallLevelMapButtonAt{0, 610};

OverlayButtons BuildHomeButtons(GameObject* canvas, MenuHome& home) {
  Label(canvas, "Title", "Roll & Jump", kCentre, {0, 360}, {1100, 200}, 150, TextAlign::Center, kGold);
  // The Simplified-Chinese title lines, drawn only while that language is selected.
  home.tmCNMurvo = Label(canvas, "TitleCN1", "Murvo Zeppit", kCentre, {-270, 190}, {380, 90}, 60);
  home.tmCNQuenzel = Label(canvas, "TitleCN2", "Murvo Quenzel", kCentre, {270, 190}, {380, 90}, 60);
  Picture(canvas, "Hero", "player", kCentre, {0, 190}, {150, 150})
      ->gameObject()->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);

  home.playButton = MakeButton(canvas, "playButton", "btn_wide", kCentre, {0, 10}, {560, 190}, "START", 88);
  // The level map beside START (above the title on an upright screen, where the side columns
  // come nearer).
  Button* levelMap = MakeButton(canvas, "levelMapButton", "btn_map", kCentre, kLevelMapButtonAt, {140, 140});
  Label(levelMap->gameObject(), "Caption", "Level", kBottom, {0, -28}, {220, 56}, 40);
  home.tmBestScore = Label(canvas, "BestScore", "", kCentre, {0, -125}, {900, 70}, 48);
  home.tmPlayMessage = Label(canvas, "PlayMessage", "Use COIN to get more LIFE to PLAY", kCentre,
                             {0, -180}, {1000, 60}, 40, TextAlign::Center, {1, 0.9f, 0.9f, 1});

  // Counters along the top.
  home.tmLifeNumber = Counter(canvas, "Lives", "ui_life", tags::UILife, kTopLeft, {190, -80});
  home.tmCoin = Counter(canvas, "Coins", "ui_coin", tags::UICoin, kTopLeft, {510, -80});

  // Settings at the top right: the language list, the quick language buttons, music and sound.
  // Each is a fingertip's touch apart from the next: the quick language buttons in a row with
  // the list's button, music and sound under them.
  Button* language = MakeButton(canvas, "languageButton", "btn_language", kTopRight, {-85, -85}, {130, 130});
  home.languageCN = MakeButton(canvas, "languageCN", "btn_wide", kTopRight, {-260, -85}, {190, 96});
  home.languageCN->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  LanguageCaption(home.languageCN->gameObject(), LanguageId::ChineseSimplified, {170, 64}, 42);
  home.languageEN = MakeButton(canvas, "languageEN", "btn_wide", kTopRight, {-435, -85}, {130, 96});
  home.languageEN->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  Value(home.languageEN->gameObject(), "Caption", "EN", kCentre, {0, 3}, {110, 64}, 44);
  home.musicOnButton = MakeButton(canvas, "musicOnButton", "btn_music_on", kTopRight, {-235, -240}, {115, 115});
  home.musicOffButton = MakeButton(canvas, "musicOffButton", "btn_music_off", kTopRight, {-235, -240}, {115, 115});
  home.soundOnButton = MakeButton(canvas, "soundOnButton", "btn_sound_on", kTopRight, {-85, -240}, {115, 115});
  home.soundOffButton = MakeButton(canvas, "soundOffButton", "btn_sound_off", kTopRight, {-85, -240}, {115, 115});
  // Less motion beside them and strong hazard outlines under that: their art is lit while on.
  home.reducedMotionButton =
      MakeButton(canvas, "reducedMotionButton", "btn_wide", kTopRight, {-470, -240}, {280, 100}, "Less motion", 48);
  home.strongOutlinesButton =
      MakeButton(canvas, "strongOutlinesButton", "btn_wide", kTopRight, {-375, -395}, {310, 100}, "Outlines", 48);
  for (Button* button : {home.reducedMotionButton, home.strongOutlinesButton})
    button->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;

  // The side columns, far enough from the screen's edges for their captions.
  GameObject* left = Node(canvas, "LeftColumn", kLeft, {125, kSideColumnY}, {250, 440});
  GameObject* right = Node(canvas, "RightColumn", kRight, {-125, kSideColumnY}, {250, 440});
  Button* shop = IconButton(left, "shopButton", "btn_shop", kCentre, {0, 110}, "Shop");
  Button* gifts = IconButton(left, "giftMenuButton", "btn_gifts", kCentre, {0, -110}, "Gifts");
  home.socialButton = IconButton(right, "socialButton", "btn_leaderboard", kCentre, {0, 110}, "Scores");
  home.aboutButton = IconButton(right, "aboutButton", "btn_about", kCentre, {0, -110}, "About");
  gifts->AddListener([] { engine::SceneManager::LoadScene(scenes::Gift); });
  return {shop, language, {left, right}, levelMap};
}

// One slot's widget set: the closed card (its button is the unlock button), the open card, and
// the look of a free slot.
// A slot card; its art stretches to the card.
constexpr Vector2 kSlotCard{320, 360};
GameObject* SlotArt(GameObject* parent, const char* name, const char* sprite) {
  engine::Image* art = Picture(parent, name, sprite, kCentre, {0, 0}, kSlotCard);
  art->preserveAspect = false;
  return art->gameObject();
}

GiftSlot::SlotItem BuildSlot(GameObject* row, int n) {
  GiftSlot::SlotItem item;
  item.slotNumber = n;
  const std::string number = std::to_string(n);
  GameObject* slot = Node(row, ("Slot" + number).c_str(), kCentre, {0, 0}, kSlotCard);

  // The free slot's dashed outline keeps its shape.
  item.blankSlot = Picture(slot, "blankSlot", "slot_blank", kCentre, {0, 0}, kSlotCard)->gameObject();
  Label(item.blankSlot, "Hint", "Play to Earn FREE Gift", kBottom, {0, 70}, {280, 110}, 38);

  item.btnUnlock = MakeButton(slot, ("btnUnlock" + number).c_str(), "slot_closed", kCentre, {0, 0}, kSlotCard);
  item.btnUnlock->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  item.btnUnlock->disabledColor = {0.6f, 0.6f, 0.72f, 1};  // a waiting slot dims; a running one is covered
  GameObject* closed = item.btnUnlock->gameObject();
  item.bgSlotInProgress = SlotArt(closed, "bgSlotInProgress", "slot_progress");
  // From the top: the box, what it can grant (lives, then coins), the timer and the message.
  item.unlockGifboxHolder = Picture(closed, "GiftBox", "gift1", kTop, {0, -60}, {104, 104});
  Picture(closed, "LifeIcon", "ui_life", kTop, {-100, -138}, {42, 42});
  item.tmLifeRange = Value(closed, "LifeRange", "", kTop, {38, -138}, {220, 58}, 38, TextAlign::Left);
  Picture(closed, "CoinIcon", "ui_coin", kTop, {-100, -192}, {42, 42});
  item.tmCoinRange = Value(closed, "CoinRange", "", kTop, {38, -192}, {220, 58}, 38, TextAlign::Left);
  item.tmUnlockTimer = Value(closed, "Timer", "00:00:00", kTop, {0, -246}, {260, 60}, 40, TextAlign::Center, kGold);
  item.tmUnlockMessage = Label(closed, "Message", "Tap to Unlock", kBottom, {0, 54}, {296, 82}, 38);

  item.btnOpen = MakeButton(slot, ("btnOpen" + number).c_str(), "slot_open", kCentre, {0, 0}, kSlotCard);
  item.btnOpen->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  GameObject* open = item.btnOpen->gameObject();
  item.bgSlotOpen = Picture(open, "bgSlotOpen", "sparkle", kCentre, {0, 30}, {250, 250})->gameObject();
  item.openGifboxHolder = Picture(open, "GiftBox", "gift1", kCentre, {0, 30}, {190, 190});
  item.tmOpenMessage = Label(open, "OpenMessage", "OPEN", kBottom, {0, 55}, {230, 70}, 58, TextAlign::Center, kWhite);
  return item;
}

void BuildRewardBoard(GameObject* canvas, GiftSlot& slots) {
  // The whole shade is a button: a tap anywhere closes the board.
  GameObject* shade = Fill(canvas, "slotOpenBoard");
  shade->AddComponent<engine::Image>()->color = Shade(0.6f);
  slots.slotOpenBoard = shade->AddComponent<Button>();
  engine::Image* panel = Picture(shade, "Panel", "panel", kCentre, {0, 0}, {900, 700});
  GameObject* p = panel->gameObject();
  Label(p, "Title", "Your Reward", kTop, {0, -85}, {640, 100}, 70, TextAlign::Center, kGold);
  Picture(p, "Glow", "sparkle", kCentre, {-200, 10}, {300, 300});
  slots.rewardGiftBoxHolder = Picture(p, "GiftBox", "gift1", kCentre, {-200, 10}, {240, 240});
  slots.imgGiftLife = Picture(p, "LifeIcon", "ui_life", kCentre, {60, 70}, {100, 100})->gameObject();
  slots.imgGiftLife->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);
  slots.tmRewardLife = Value(p, "RewardLife", "+0", kCentre, {220, 70}, {200, 90}, 72, TextAlign::Left, kInk, false);
  slots.imgGiftCoin = Picture(p, "CoinIcon", "ui_coin", kCentre, {60, -60}, {100, 100})->gameObject();
  slots.imgGiftCoin->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);
  slots.tmRewardCoin = Value(p, "RewardCoin", "+0", kCentre, {220, -60}, {200, 90}, 72, TextAlign::Left, kInk, false);
  slots.slotOpen = MakeButton(p, "slotOpen", "btn_wide", kBottom, {0, 110}, {380, 130}, "Collect", 56);
}

// A shop offer: a card button, and the line where the result of pressing it is told.
struct Offer {
  Button* button;
  GameObject* card;
  TextLabel* message;
};

// One of the shop's sections (lives for coins, gift packs, coin packs): a caption over a row of
// three offer cards. On a wide screen the cards' results are told in a column beside the row, on
// an upright one each under its card, the sections stacked down a taller board.
struct ShopSection {
  GameObject* node = nullptr;
  GameObject* caption = nullptr;
  engine::RowLayout* cards = nullptr;
  Offer offers[3];
};

// Where the shop's parts go on each shape of screen, in reference pixels of the panel.
struct ShopPlaces {
  Vector2 panel;
  float counterX, counterY;
  float sectionY[3];   // each section's middle
  float cardsX;        // the middle card's x
  float spacing;       // between cards
  Vector2 ad, adMessage, adMessageSize;  // from the panel's bottom
};
constexpr ShopPlaces kWideShop{{1560, 1160}, 330, -180, {220, -10, -230}, -195, 15,
                               {-180, 178}, {500, 178}, {380, 150}};
constexpr ShopPlaces kTallShop{{1180, 1900}, 300, -290, {440, 65, -285}, 0, 20,
                               {0, 330}, {0, 190}, {900, 110}};
constexpr Vector2 kMessageLine{380, 80};  // beside the row: lines 56 apart, a long message shrinks
constexpr Vector2 kMessageUnder{330, 80};  // under a card
constexpr float kCaptionAbove = 110;       // a section's caption over its cards

struct ShopLayout {
  GameObject* panel;
  GameObject* counters[2];
  ShopSection sections[3];
  GameObject* ad;
  GameObject* adMessage;

  void Arrange(bool portrait) const {
    const ShopPlaces& p = portrait ? kTallShop : kWideShop;
    ResizeBoard(panel, p.panel);
    const auto place = [](GameObject* o, Vector2 pos, Vector2 size = {}) {
      auto* rt = o->GetComponent<engine::RectTransform>();
      rt->anchoredPosition = pos;
      if (size.x > 0) rt->sizeDelta = size;
    };
    place(counters[0], {-p.counterX, p.counterY});
    place(counters[1], {p.counterX, p.counterY});
    for (int s = 0; s < 3; ++s) {
      const ShopSection& section = sections[s];
      place(section.node, {0, p.sectionY[s]});
      place(section.caption, {p.cardsX, kCaptionAbove});
      section.cards->spacing = p.spacing;
      place(section.cards->gameObject(), {p.cardsX, 0});
      section.cards->Arrange();
      for (int i = 0; i < 3; ++i) {
        // Wide: the i-th result on the i-th line of the column right of the row, clear of every
        // card's own text and of the frame. Upright: under its own card.
        const Offer& offer = section.offers[i];
        const float cardX = p.cardsX + offer.card->GetComponent<engine::RectTransform>()->anchoredPosition.x;
        place(offer.message->gameObject(),
              portrait ? Vector2{cardX, -125} : Vector2{500, 56.0f * static_cast<float>(1 - i)},
              portrait ? kMessageUnder : kMessageLine);
        offer.message->align = portrait ? engine::TextAlign::Center : engine::TextAlign::Left;
      }
    }
    place(ad, p.ad);
    place(adMessage, p.adMessage, p.adMessageSize);
    adMessage->GetComponent<TextLabel>()->align = portrait ? engine::TextAlign::Center : engine::TextAlign::Left;
  }
};

Offer OfferCard(const ShopSection& section, const char* name) {
  Button* b = MakeButton(section.cards->gameObject(), name, "shop_card", kCentre, {0, 0}, {320, 160});
  b->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  TextLabel* message = Label(section.node, (std::string(name) + "Message").c_str(), "", kCentre, {0, 0}, kMessageLine, 38,
                             TextAlign::Left, kGold);
  return {b, b->gameObject(), message};
}

ShopSection Section(GameObject* panel, const char* name, const char* caption) {
  ShopSection section;
  section.node = Node(panel, name, kCentre, {0, 0}, {1500, 250});
  section.caption =
      Label(section.node, "Caption", caption, kCentre, {0, kCaptionAbove}, {800, 60}, 40, TextAlign::Center, kInk, false)
          ->gameObject();
  section.cards = Node(section.node, "Cards", kCentre, {0, 0}, {1000, 160})->AddComponent<engine::RowLayout>();
  return section;
}

ShopLayout BuildShop(GameObject* canvas, engine::Scene& scene, Button* opener, MenuOverlays& overlays) {
  ShopLayout layout{};
  GameObject* panel = Board(canvas, "ShopOverlay", "Shop", kWideShop.panel);
  layout.panel = panel;
  GameObject* shade = panel->parent();
  auto* cart = scene.CreateObject("Shop")->AddComponent<Cart>();
  Button* close = MakeButton(panel, "closeOverlay", "btn_close", kTopRight, {-80, -80}, {120, 120});
  overlays.overlays.push_back({opener, shade, close});

  // The shop's own counters under its title, wide apart so a long title passes between them.
  cart->tmLifeNumber = Counter(panel, "Lives", "ui_life", {}, kTop, {0, 0});
  cart->tmCoin = Counter(panel, "Coins", "ui_coin", {}, kTop, {0, 0});
  layout.counters[0] = cart->tmLifeNumber->gameObject()->parent();
  layout.counters[1] = cart->tmCoin->gameObject()->parent();

  // Life offers: coins for lives.
  ShopSection& lives = layout.sections[0] = Section(panel, "panelLives", "Lives for coins");
  TextLabel* prices[3];
  for (int i = 0; i < 3; ++i) {
    Offer& o = lives.offers[i] = OfferCard(lives, ("livesPack" + std::to_string(i + 1) + "Button").c_str());
    Picture(o.card, "Heart", "ui_life", kCentre, {-70, 28}, {72, 72});
    Value(o.card, "Lives", "+" + std::to_string(economy::kLifeOffers[i].lives), kCentre, {40, 28}, {130, 72}, 56,
          TextAlign::Left, kInk, false);
    Picture(o.card, "Coin", "ui_coin", kCentre, {-70, -40}, {50, 50});
    prices[i] = Value(o.card, "Price", "0", kCentre, {35, -40}, {150, 54}, 42, TextAlign::Left, kInk, false);
  }
  cart->livesPack1Button = lives.offers[0].button, cart->tmMessageNoCoin1 = lives.offers[0].message, cart->tmLifePrice1 = prices[0];
  cart->livesPack2Button = lives.offers[1].button, cart->tmMessageNoCoin2 = lives.offers[1].message, cart->tmLifePrice2 = prices[1];
  cart->livesPack3Button = lives.offers[2].button, cart->tmMessageNoCoin3 = lives.offers[2].message, cart->tmLifePrice3 = prices[2];

  // Gift packs: lives and coins.
  ShopSection& gifts = layout.sections[1] = Section(panel, "panelGift", "Gift packs");
  cart->panelGift = gifts.node;
  TextLabel* giftLives[3];
  TextLabel* giftCoins[3];
  for (int i = 0; i < 3; ++i) {
    const int pack = i + 1;
    Offer& o = gifts.offers[i] = OfferCard(gifts, ("giftPack" + std::to_string(pack)).c_str());
    o.button->AddListener([cart, pack] { cart->BuyGiftPack(pack); });
    Picture(o.card, "Box", std::string(economy::FindGiftBox(economy::kGiftPacks[i].lookOfBox)->picture), kLeft,
            {70, 0}, {110, 110});
    Picture(o.card, "Heart", "ui_life", kCentre, {10, 30}, {46, 46});
    giftLives[i] = Value(o.card, "Lives", "0", kCentre, {95, 30}, {110, 58}, 40, TextAlign::Left, kInk, false);
    Picture(o.card, "Coin", "ui_coin", kCentre, {10, -30}, {46, 46});
    giftCoins[i] = Value(o.card, "Coins", "0", kCentre, {95, -30}, {110, 58}, 40, TextAlign::Left, kInk, false);
  }
  cart->tmSuperGiftLife = giftLives[0], cart->tmSuperGiftCoin = giftCoins[0], cart->tmGiftMessage1 = gifts.offers[0].message;
  cart->tmFortuneGiftLife = giftLives[1], cart->tmFortuneGiftCoin = giftCoins[1], cart->tmGiftMessage2 = gifts.offers[1].message;
  cart->tmEpicGiftLife = giftLives[2], cart->tmEpicGiftCoin = giftCoins[2], cart->tmGiftMessage3 = gifts.offers[2].message;

  // Coin packs.
  ShopSection& coins = layout.sections[2] = Section(panel, "panelCoin", "Coin packs");
  cart->panelCoin = coins.node;
  TextLabel* coinAmounts[3];
  for (int i = 0; i < 3; ++i) {
    const int pack = i + 1;
    Offer& o = coins.offers[i] = OfferCard(coins, ("coinPack" + std::to_string(pack)).c_str());
    o.button->AddListener([cart, pack] { cart->BuyCoinPack(pack); });
    for (int k = 0; k < pack; ++k)
      Picture(o.card, "Coin", "ui_coin", kCentre, {-115.0f + 24.0f * static_cast<float>(k), 8.0f * static_cast<float>(k)},
              {80, 80});
    coinAmounts[i] = Value(o.card, "Coins", "0", kCentre, {75, 0}, {150, 70}, 50, TextAlign::Left, kInk, false);
  }
  cart->tmCoinPack1 = coinAmounts[0], cart->tmCoinPack2 = coinAmounts[1], cart->tmCoinPack3 = coinAmounts[2];
  cart->tmCoinPackMessage1 = coins.offers[0].message, cart->tmCoinPackMessage2 = coins.offers[1].message;
  cart->tmCoinPackMessage3 = coins.offers[2].message;

  // The rewarded advert: a video for coins, its result told beside it as the offers' are.
  Button* adButton = MakeButton(panel, "_showAdButton", "btn_wide", kBottom, {0, 0}, {600, 150});
  adButton->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  layout.ad = adButton->gameObject();
  Picture(adButton->gameObject(), "Video", "btn_video", kLeft, {55, 8}, {100, 100});
  Label(adButton->gameObject(), "Caption", "Watch AD to get FREE coin", kCentre, {-30, 6}, {320, 110}, 40);
  Picture(adButton->gameObject(), "Coin", "ui_coin", kRight, {-125, 8}, {54, 54});
  auto* ads = cart->gameObject()->AddComponent<RewardedAdsButton>(adButton);
  cart->gameObject()->AddComponent<RewardedAdsInitialise>(kAdvertGameId, kAdvertTestMode);
  ads->tmAdCoin = Value(adButton->gameObject(), "Amount", "0", kRight, {-50, 8}, {90, 60}, 40, TextAlign::Left);
  ads->tmAdMessage = Label(panel, "AdMessage", "", kBottom, {0, 0}, kWideShop.adMessageSize, 38, TextAlign::Left, kGold);
  layout.adMessage = ads->tmAdMessage->gameObject();
  cart->tmAdMessage = ads->tmAdMessage;
  return layout;
}

}  // namespace

void BuildScene0(engine::Scene& scene) {
  BuildWorld(scene);
  SetShopAmounts(*scene.CreateObject("ConfigCommon")->AddComponent<ConfigCommon>());

  GameObject* canvas = scene.CreateObject("Canvas");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->referenceResolution = kReference;
  c->fitInside = true;
  c->portraitReference = kPortraitReference;
  AddRecordNotice(canvas);

  GameObject* menu = scene.CreateObject("MenuHome");
  menu->AddComponent<ATT>();
  auto* home = menu->AddComponent<MenuHome>();
  auto* slots = menu->AddComponent<GiftSlot>();
  auto* overlays = menu->AddComponent<MenuOverlays>();
  // Under the lives counter: the time until a life comes back, while there are fewer than five.
  menu->AddComponent<LivesTimer>()->tmLifeTimer =
      Value(canvas, "LifeTimer", "", kTopLeft, {210, -160}, {240, 56}, 40);

  const OverlayButtons openers = BuildHomeButtons(canvas, *home);

  // The gift slots: one line along the bottom, or two lines of two on an upright screen.
  auto* row = Node(canvas, "GiftSlots", kBottom, {0, 205}, {1360, kSlotCard.y})->AddComponent<engine::RowLayout>();
  row->spacing = row->lineSpacing = 20;
  for (int n = 1; n <= 4; ++n) slots->totalSlot.push_back(BuildSlot(row->gameObject(), n));
  for (const economy::GiftBoxKind& box : economy::kGiftBoxes) {
    const std::string picture(box.picture);
    slots->totalGiftBox.push_back(
        {box.number, box.unlockSeconds, box.livesFrom, box.livesTo, box.coinsFrom, box.coinsTo, picture, picture});
  }

  const ShopLayout shop = BuildShop(canvas, scene, openers.shop, *overlays);
  BuildLanguageList(canvas, openers.language, *home, *overlays);
  BuildLevelMap(canvas, openers.levelMap, *home, *overlays);
  BuildRewardBoard(canvas, *slots);
  // What became of the player's online runs, told on the play message's line.
  AddRunVerdictNotice(canvas, *home);
  GameObject* message = home->tmPlayMessage->gameObject();
  canvas->AddComponent<engine::OrientationLayout>()->SetArrange([row, shop, openers, message](bool portrait) {
    for (GameObject* column : openers.sideColumns)
      column->GetComponent<engine::RectTransform>()->anchoredPosition.y = portrait ? kTallSideColumnY : kSideColumnY;
    openers.levelMap->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition =
        portrait ? kTallLevelMapButtonAt : kLevelMapButtonAt;
    // The message under the start button passes between the side columns in two lines.
    auto* line = message->GetComponent<engine::RectTransform>();
    line->anchoredPosition.y = portrait ? -205.0f : -180.0f;
    line->sizeDelta = portrait ? Vector2{760, 110} : Vector2{1000, 60};
    auto* rect = row->gameObject()->GetComponent<engine::RectTransform>();
    rect->anchoredPosition = {0, portrait ? 400.0f : 205.0f};
    rect->sizeDelta = portrait ? Vector2{2 * kSlotCard.x + 20, 2 * kSlotCard.y + 20} : Vector2{1360, kSlotCard.y};
    row->perLine = portrait ? 2 : 4;
    row->Arrange();
    shop.Arrange(portrait);
  });
  BackgroundMusic::AddTo(scene, "homemusic");
}

}  // namespace content
