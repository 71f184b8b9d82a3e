/*
 * Builds the fixed frame of the home screens: the header with the rank and three counters, the
 * footer with its tabs and back row, and the cover for a change of scene. The builders make the
 * nodes and hand them to UI_HeaderManager and UI_FooterManager through their fields. BuildFooter
 * makes one tab for each row of kTabs and registers the lock of a tab with a rule in the
 * UnlockManager. TabBadge looks into the finished footer, so BuildFooter must run first.
 */
#include "engine/anim/clip_player.h"
#include "ui/outgame/home_views.h"
#include "ui/outgame/ui_footer_manager.h"
#include "ui/outgame/ui_header_manager.h"
#include "ui/widgets/ui_sucked_item.h"

namespace duskrun {

namespace {

using namespace theme;

/// The bars reach this far beyond the safe area, under a notch or a system bar.
constexpr float kBleed = 300;
constexpr Color kBar = Color::Hex(0x1A1233);

struct Counter {
    QXButton& button;
    Node& icon;
    Text& value;
};

// The press area is 110 high and the pill is inset by 21 above and below, so the pill is drawn 110
// - 42 = 68 high inside a larger target. It starts 30 in from the left, so the 88 wide icon sticks
// out over its end.
Counter AddCounter(Node& header, const std::string& name, std::string_view art, float x, float width) {
    const auto area = AddPressArea(header, name).Anchor(Anchor::Left).At(x, 0).Size(width, 110);
    AddImage(area, "Pill", "ui/pill").Stretch({30, 21, 0, 21});
    return {area, AddIcon(area, "Icon", art, 88).Anchor(Anchor::Left),
            AddText(area, "Value", "", kNumber).Stretch({84, 0, 12, 0})};
}

struct Tab {
    MenuType type;
    const char* name;
    const char* icon;
    const char* term;
    // Null for a tab that is open from the start; AddTab then builds no lock.
    const UnlockRule* rule;
};

// The order must follow the numbers of MenuType, since TabBadge uses the type as an index into the
// buttons made from this list.
const std::array<Tab, 5> kTabs{{
    {MenuType::shop, "ShopTab", "icons/ui/shop", "home_tab_shop", &UI_UnlockShop},
    {MenuType::equip, "EquipTab", "icons/ui/equip", "home_tab_equip", &UI_UnlockEquip},
    {MenuType::home, "HomeTab", "icons/ui/home", "home_tab_home", nullptr},
    {MenuType::challenge, "ChallengeTab", "icons/ui/challenge", "home_tab_challenge", &UI_UnlockChallenge},
    {MenuType::Talent, "TalentTab", "icons/ui/talent", "home_tab_talent", &UI_UnlockEvolve},
}};

// The footer's SelectMenuView and color_normal must be set before this call: the slot is made
// under the one and the plate takes the other.
UI_footerButton& AddTab(UI_FooterManager& footer, UnlockManager& unlocks, const Tab& look) {
    Node& slot = AddBox(*footer.SelectMenuView, "Slot").Stretch();
    const auto button = AddPressArea(slot, look.name, Feedback::SoundOnly).Stretch();
    auto& tab = button.Add<UI_footerButton>();
    tab._type = look.type;
    tab.image_seelctColorChange =
        AddImage(button, "Plate", "ui/panel_bright", footer.color_normal).Stretch({4, 10, 4, -40});
    const auto icon = AddIcon(button, "Icon", look.icon, 112);
    tab.trans_iconObject = icon;
    tab.nameText = AddLabel(button, "Name", look.term, kNumber.Sized(38).Colored(kText.WithAlpha(0)))
                       .Anchor(Anchor::Bottom)
                       .At(0, 10)
                       .Size(320, 54);
    // TabBadge finds the badge by the path Corner/Badge, so the name of this box is part of that
    // lookup.
    AddBadge(AddBox(button, "Corner").At(0, 0).Size(110, 100)).Hidden();
    if (look.rule) {
        auto& lock = slot.Add<UI_UnlockBase>(*look.rule);
        lock.unlockButtonIconImage = icon;
        lock.lockIconObj = AddIcon(button, "Lock", "icons/ui/lock", 84).Hidden();
        lock.button = button;
        unlocks.ui_UnlockBases.push_back(lock);
    }
    return tab;
}

}  // namespace

UI_HeaderManager& BuildHeader(Node& safeArea, Node& flightLayer) {
    Node& bar = AddBox(safeArea, "Header").Anchor(Anchor::Top).Height(kHeaderHeight).StretchX();
    auto& header = bar.Add<UI_HeaderManager>();
    AddImage(bar, "Bar", "", kBar).Stretch({-kBleed, -kBleed, -kBleed, 0});
    AddImage(bar, "Edge", "", kPanelLight).Anchor(Anchor::Bottom).Height(5).StretchX(-kBleed, -kBleed);
    // The row keeps its width of 1080 while the bar stretches, so the counters keep their
    // distances on a wider screen. They span 250 to 530, 540 to 780 and 790 to 1066, with gaps of
    // 10.
    Node& row = AddBox(bar, "Row").Size(1080, kHeaderHeight);

    // Made before the medal, which reaches from 10 to 126 and so overlaps the gauge's first 26
    // units.
    header.image_rankGauge = AddGauge(row, "RankGauge").Anchor(Anchor::Left).At(100, 0).Size(140, 44)->fill;
    const auto medal = AddIcon(row, "Rank", "ui/level_medal", 116).Anchor(Anchor::Left).At(10, 0);
    header.rankText = AddText(medal, "Value", "", kHeading).Size(90, 70);

    const Counter stamina = AddCounter(row, "Stamina", "icons/item/stamina", 250, 280);
    const Counter gems = AddCounter(row, "Gems", "icons/item/gem", 540, 240);
    const Counter coins = AddCounter(row, "Coins", "icons/item/coin", 790, 276);
    stamina.button.onClick.Bind(header, &UI_HeaderManager::PushStaminaIcon);
    gems.button.onClick.Bind(header, &UI_HeaderManager::PushGemIcon);
    coins.button.onClick.Bind(header, &UI_HeaderManager::PushCoinIcon);
    AddIcon(stamina.icon, "Plus", "icons/ui/plus", 40).At(26, -26);
    header.recoveryTimeText = AddText(row, "Recovery", "", kNumber.Sized(kMinTextSize).Colored(kSecond))
                                  .Anchor(Anchor::Left)
                                  .At(340, -50)
                                  .Size(170, 42);
    header.staminaText = stamina.value;
    header.gemText = gems.value;
    header.coinText = coins.value;
    header.staminaPosObj = stamina.icon;
    header.gemPosObj = gems.icon;
    header.coinPosObj = coins.icon;
    header.pf_SuckedStamina = SuckedItemTemplate("icons/item/stamina");
    header.pf_SuckedGem = SuckedItemTemplate("icons/item/gem");
    header.pf_SuckedCoin = SuckedItemTemplate("icons/item/coin");
    header.instItemPosObj = AddBox(flightLayer, "FlyingIcons").GetNode();
    return header;
}

UI_FooterManager& BuildFooter(Node& safeArea, UnlockManager& unlocks) {
    Node& bar = AddBox(safeArea, "Footer").Anchor(Anchor::Bottom).Height(kFooterHeight).StretchX();
    auto& footer = bar.Add<UI_FooterManager>();
    AddImage(bar, "Bar", "", kBar).Stretch({-kBleed, 0, -kBleed, -kBleed});
    footer.color_normal = Color::Hex(0x3A2D66);
    footer.color_selected = Color::Hex(0x7B5FD6);
    footer.SelectMenuView = AddBox(bar, "Tabs").Stretch().GetNode();
    for (const Tab& tab : kTabs) footer.UI_FooterButtons.push_back(AddTab(footer, unlocks, tab));

    // The back row fills the same bar as the tabs, so it starts inactive and leaves the bar to
    // them.
    footer.BackButtonView = AddBox(bar, "BackRow").Stretch().GetNode();
    footer.BackButtonView->SetActive(false);
    footer.backButton =
        AddButton(*footer.BackButtonView, "Back", Accent::Plain, {.term = "home_back", .icon = "icons/ui/back"})
            .Anchor(Anchor::Left)
            .At(30, 0)
            .Width(320);
    return footer;
}

// The number of the type is the index, and `at` throws for a type beyond the tabs.
Node& TabBadge(UI_FooterManager& footer, MenuType type) {
    return *footer.UI_FooterButtons.at(static_cast<size_t>(type))->GetNode().Find("Corner/Badge");
}

Node& BuildSceneChangeCover(Node& overlay) {
    const auto cover = AddDim(overlay, "Cover").Hidden();
    cover->color = kOutline;
    cover.Add<CanvasGroup>();
    Float(AddIcon(cover, "Picture", "icons/ui/attack", 220).At(0, 60), 14, 0.8f);
    AddLabel(cover, "Text", "home_setting_out", kTitle).At(0, -130).Size(900, 90);
    // The fade starts whenever the hidden cover is activated, and takes it from clear to opaque in
    // 0.35 seconds.
    cover.Add<ClipPlayer>().Add(Clip("FadeIn").Fade("", {{0, 0}, {0.35f, 1}})).playOnEnable = true;
    return cover;
}

}  // namespace duskrun
