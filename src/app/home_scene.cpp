/*
 * Builds the scene between runs: a room for the menus between the header and the footer, and an
 * overlay for the popups above them. The header, the footer and the unlock manager are made early,
 * since later builders take them as arguments. AddGoals and AddOffers then pair popups with
 * buttons on the home menu, and the home manager and the shell are given the parts they work with.
 * Later siblings lie over earlier ones, so the order of the calls also decides what covers what.
 */
#include "app/home_scene.h"

#include "app/settings.h"
#include "engine/render/camera.h"
#include "persistence/save_mission.h"
#include "persistence/stamina_manager.h"
#include "services/sound/bgm_cont.h"
#include "services/sound/sound_cont.h"
#include "ui/economy/equipment/equipment_views.h"
#include "ui/economy/equipment/ui_equip_manager.h"
#include "ui/economy/shop/shop_home_buttons.h"
#include "ui/economy/shop/shop_views.h"
#include "ui/economy/shop/ui_charge_reward.h"
#include "ui/economy/shop/ui_daily_sale.h"
#include "ui/economy/shop/ui_monthly_pass.h"
#include "ui/economy/shop/ui_notifications.h"
#include "ui/economy/shop/ui_shop_manager.h"
#include "ui/economy/talent/ui_enhance_manager.h"
#include "ui/outgame/challenge/ui_challenge_manager.h"
#include "ui/outgame/event/ui_daily_event.h"
#include "ui/outgame/event/ui_start_dash_mission.h"
#include "ui/outgame/goal_views.h"
#include "ui/outgame/home_views.h"
#include "ui/outgame/mission/ui_mission.h"
#include "ui/outgame/patrol/ui_patrol.h"
#include "ui/outgame/ui_footer_manager.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_header_manager.h"
#include "ui/outgame/ui_setting.h"
#include "ui/outgame/ui_stage_reward.h"
#include "ui/outgame/ui_stage_select.h"

namespace duskrun {

namespace {

using namespace theme;

/// For a part of a screen that asks the save by itself whether it is unlocked.
void AnnounceUnlock(Node& screen, UnlockManager& unlocks, const UnlockRule& rule, std::string_view icon) {
    // The rule sits on a box of its own within the screen, and its icon is hidden, so the screen
    // shows nothing more for it.
    auto& lock = AddBox(screen, "Lock").Add<UI_UnlockBase>(rule);
    lock.unlockButtonIconImage = AddIcon(lock.GetNode(), "Icon", icon).Hidden();
    // Nothing else here links the new lock to the manager; without this entry it would be missing
    // from the manager's list.
    unlocks.ui_UnlockBases.push_back(lock);
}

/// The shop's popups, and its offers' buttons on the home menu.
void AddOffers(const HomeMenu& home, Node& room, Node& overlay, UI_FooterManager& footer) {
    const HomeEntry passes =
        AddHomeEntry(home, home.leftColumn, "OpenPasses", "icons/ui/pass", "shop_pass_button", &UI_UnlockPremiumPass);
    MakeHomeButton<PremiumPassButton>(home, passes.button).uiMonthlyPass = BuildMonthlyPasses(overlay);
    const HomeEntry sale =
        AddHomeEntry(home, home.leftColumn, "OpenSale", "icons/ui/sale", "shop_sale_button", &UI_UnlockDailySale);
    auto& saleButton = MakeHomeButton<DailySaleButton>(home, sale.button);
    // Built into the room, the sale stays between the header and the footer and under every popup.
    // The passes and the first purchase go into the overlay, which spans the whole screen.
    saleButton.dailySale = BuildDailySale(room);
    saleButton.notificationIcon = sale.badge;
    const HomeEntry gift = AddHomeEntry(home, home.leftColumn, "OpenFirstPurchase", "icons/ui/gift",
                                        "shop_first_button", &UI_UnlockFirstPurchase);
    MakeHomeButton<ChargeRewardButton>(home, gift.button).ui_ChargeReward = BuildFirstPurchase(overlay);

    // No home entry in this function leads to the next four; they are only placed in the overlay,
    // in this order from bottom to top.
    BuildPurchaseConfirm(overlay);
    BuildChestOpening(overlay);
    BuildChestInvitation(overlay);
    BuildStaminaOffer(overlay);
    // The badge belongs to the footer's shop tab, so the component that drives it sits on the
    // footer's node, not on the shop menu's.
    footer.GetNode().Add<UI_NotificationShop>().notificationIconObj = TabBadge(footer, MenuType::shop);
}

/// The missions, the patrol and the events, with their buttons on the home menu.
void AddGoals(const HomeMenu& home, Node& room, Node& overlay, UI_HeaderManager& header) {
    const HomeEntry missions =
        AddHomeEntry(home, home.rightColumn, "OpenMissions", "icons/ui/mission", "mission_button", &UI_UnlockMission);
    auto& missionButton = MakeHomeButton<HomeMissionButton>(home, missions.button);
    // One popup is built and shared: the home manager and the button both refer to it. The
    // header's gem position is dereferenced here, so the header must be complete by now.
    missionButton.ui_Mission = home.manager.mUI_Mission = BuildMissions(overlay, *header.gemPosObj);
    missionButton.notificationIcon = missions.badge;

    const HomeEntry patrol =
        AddHomeEntry(home, home.besideStart, "OpenPatrol", "icons/ui/patrol", "patrol_title", &UI_UnlockPatrol);
    auto& patrolButton = MakeHomeButton<HomePatrolButton>(home, patrol.button);
    patrolButton.patrol = BuildPatrol(overlay);
    patrolButton.notificationIcon = patrol.badge;
    // Quick patrol has a rule apart from the one that unlocks the patrol's button, so it gets its
    // own lock, inside the popup. The popup must be assigned before this line reads it.
    AnnounceUnlock(patrolButton.patrol->GetNode(), home.unlocks, UI_UnlockQuickPatrol, "icons/ui/patrol");

    const HomeEntry vault =
        AddHomeEntry(home, home.rightColumn, "OpenDailyEvent", "icons/ui/event", "event_button", &UI_UnlockDailyEvent);
    MakeHomeButton<HomeDailyEventButton>(home, vault.button).dailyEventView = BuildDailyEvent(room);

    const HomeEntry week = AddHomeEntry(home, home.rightColumn, "OpenSevenDays", "icons/ui/calendar",
                                        "event_week_button", &UI_UnlockStartDash7DayMission);
    // This button is given only its badge; the popup goes to the home manager on the next line.
    MakeHomeButton<StartDash7DayMissionButton>(home, week.button).notificationIcon = week.badge;
    home.manager.mUI_7DayStartDash = BuildSevenDayEvent(overlay);
    // Opened from its side button too, it still redraws the home buttons' badges when it closes.
    home.manager.mUI_7DayStartDash->parent = home.manager;
}

}  // namespace

void BuildHomeScene(const Settings& settings) {
    // Hooks run in the order of creation, so these nodes come before the screens that may rely on
    // them.
    Node::Create("Camera").Add<Camera>();
    Node::Create("Sound").Add<SoundCont>();
    Node::Create("Music").Add<BGMCont>();
    Node::Create("SaveMission").Add<SaveMission>();
    Node::Create("StaminaManager").Add<StaminaManager>();
    Node::Create("Language").Add<Language_Setter>();
    Node::Create("Notifications").Add<UI_IconNotificationManager>();
    auto& unlocks = Node::Create("UnlockManager").Add<UnlockManager>();

    Node& screen = AddScreen("Home");
    AddBackdrop(screen);
    Node& safeArea = AddSafeArea(screen);
    // The margins keep the header's height free at one end and the footer's at the other, so a
    // menu that fills the room covers neither.
    Node& room = AddBox(safeArea, "Menus").Stretch({0, kHeaderHeight, 0, kFooterHeight});
    // A child of the screen, not of the safe area, and added after it: popups reach the screen's
    // edges and lie over the header and footer.
    Node& overlay = AddBox(screen, "Popups").Stretch();
    // Made now because the header needs it, though its final place among the popups is settled
    // only further down.
    Node& flightLayer = AddBox(overlay, "Flights").Stretch();
    UI_HeaderManager& header = BuildHeader(safeArea, flightLayer);
    UI_FooterManager& footer = BuildFooter(safeArea, unlocks);

    const HomeMenu home = BuildHomeMenu(room, unlocks);
    home.manager.mUI_StageSelect = BuildStageSelect(room);
    home.manager.mUI_StageReward = BuildChapterChests(room, footer);
    home.manager.mUI_Setting = BuildSettingsPopup(overlay, settings.termsUrl, settings.privacyUrl);
    UI_ShopManager& shop = BuildShopMenu(room);
    UI_EquipManager& equipment = BuildEquipMenu(AddBox(room, "EquipMenu").Stretch(), overlay, footer.GetNode());
    UI_EnhanceManager& talents = BuildTalentMenu(AddBox(room, "TalentMenu").Stretch());
    UI_ChallengeManager& challenges = BuildChallengeMenu(room, overlay);
    AddGoals(home, room, overlay, header);
    AddOffers(home, room, overlay, footer);
    AddSideButtons(home);
    AnnounceUnlock(shop.GetNode(), unlocks, UI_UnlockDailyShop, "icons/ui/shop");

    // Each of these lies over those before it. The icons that fly into the header pass over the popups, but under the
    // rewards that they come from.
    BuildUnlockPopup(overlay, unlocks);
    BuildRankUpPopup(overlay);
    // The last index is one less than the count: with 12 children the layer moves to 11. Anything
    // added to the overlay after this line lies over the flying icons.
    flightLayer.SetSiblingIndex(overlay.ChildCount() - 1);
    home.manager.mUI_GetItems = BuildItemsPopup(overlay);
    BuildResumePopup(overlay);

    // Built last, since its creation shows the home menu and grants what the last run left.
    auto& shell = Node::Create("OutGameManager").Add<UIOutGameManager>();
    shell.mUI_HeaderManager = header;
    shell.mUI_FooterManager = footer;
    // Added to the overlay after all the popups, so the cover lies over every one of them.
    shell.sceneChangeCover = BuildSceneChangeCover(overlay);
    // The list goes by position, with the home menu at index 2. A menu inserted before the
    // challenges would move them from 3 to 4.
    shell.UIFooterChangeManagers = {shop, equipment, home.manager, challenges, talents};
}

}  // namespace duskrun
