/*
 * Sets up the scene outside a run and decides which menu is in sight. MainMenuChange records the
 * current type and offers it to every registered menu; each shows or hides itself by comparing it
 * with its own. Waking also applies the saved language, records the login and starts the delayed
 * grant of the monthly pass items. SceneChange covers the screen before it loads the next scene.
 */
#include "ui/outgame/ui_out_game_manager.h"

#include "data/data_base.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/localization.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/publisher_analytics.h"
#include "ui/outgame/ui_footer_manager.h"
#include "ui/outgame/ui_get_items.h"

namespace duskrun {

namespace {

constexpr int kSceneChangeMs = 1000;
constexpr int kPassItemsDelayMs = 1000;

const char* NameOf(MenuType type) {
    switch (type) {
        case MenuType::shop: return "shop";
        case MenuType::equip: return "equip";
        case MenuType::home: return "home";
        case MenuType::challenge: return "challenge";
        case MenuType::Talent: return "Talent";
        case MenuType::none: break;
    }
    return "none";
}

}  // namespace

bool UIFooterChangeManagerBase::TryShow(MenuType type) {
    const bool isMine = type == menuType;
    // The node is activated before Initialize, because a menu may redraw only its active parts, as
    // the home menu does with its buttons.
    GetNode().SetActive(isMine);
    if (isMine) Initialize();
    return isMine;
}

void UIOutGameManager::OnSingletonAwake() {
    Time::SetScale(1);
    MainMenuChange(MenuType::home);
    mUI_FooterManager->Initialize();
    LanguageLoadSet();
    AnalyticsManager::Inst->SendEvent_login();
    SaveMission::SaveMissionCountSet_Login();
    SaveLoader::Inst->Save_ItemData_IngameGet_SaveAndInitialize();
    CheckObtainMonthlyPassLoginBonusItem();
}

void UIOutGameManager::OnStart() {
    MainMenuChange(MenuType::home);
    PublisherAnalytics::MainMenuLoaded();
}

void UIOutGameManager::MainMenuChange(MenuType type) {
    currentMenuType = type;
    for (const auto& menu : UIFooterChangeManagers) menu->TryShow(type);
    PublisherAnalytics::MenuOpened(NameOf(type));
}

void UIOutGameManager::TemporarilyHideAllMenu(bool hide) {
    if (hide) {
        // The type must be stored first, since MainMenuChange overwrites currentMenuType with
        // none. Hiding from the shop stores shop, and showing again goes back to it and clears the
        // store, so a further call to show does nothing.
        temporarilyMenu = currentMenuType;
        MainMenuChange(MenuType::none);
    } else if (temporarilyMenu != MenuType::none) {
        MainMenuChange(temporarilyMenu);
        temporarilyMenu = MenuType::none;
    }
}

// The name is taken by value, as it is still needed after the wait.
Task<> UIOutGameManager::SceneChange(std::string sceneName) {
    DataBase::Inst->mSO_SoundData.BGMPlay_Mute();
    sceneChangeCover->SetActive(true);
    co_await Delay(kSceneChangeMs);
    PublisherAnalytics::GameplayStarted();
    World::Current().LoadScene(sceneName);
}

void UIOutGameManager::LanguageLoadSet() {
    const auto& settings = SaveLoader::Inst->settingData_Loaded;
    // Without loaded settings the index is 0, which means English. An index other than 0 or 1
    // leaves the language as it is.
    const int index = settings ? settings->index_language : 0;
    if (index == 0) Localization::SetLanguage(Localization::kEnglish);
    if (index == 1) Localization::SetLanguage(Localization::kJapanese);
}

Task<> UIOutGameManager::CheckObtainMonthlyPassLoginBonusItem() {
    // The task ends with the scene, so leaving early keeps the day's items for the next visit.
    co_await Delay(kPassItemsDelayMs);
    PlayerSaveData& player = SaveLoader::Inst->Player();
    if (player.isAlreadyObtainMonthlyPassItem) co_return;

    const SO_MonthlyPass& passes = DataBase::Inst->so_Shop_ItemList.monthlyPassItem;
    std::vector<ItemElementData> items;
    for (const std::string& code : {passes.monthlyPassName, passes.superMonthlyPassName}) {
        if (!SaveLoader::Inst->GetPremiumPassState(code)) continue;
        const ItemElementData& daily = passes.GetMonthlyPassItemData(code)->dailyObtainItem;
        items.emplace_back().Init(daily.itemId, daily.lvAmount);
        // Raised only when a pass is held, so a visit without one doesn't use up the day's items.
        // The check stands before the loop, so a player with both passes gets both items in one
        // go.
        player.isAlreadyObtainMonthlyPassItem = true;
    }
    // Without this check, a player with no pass would see an empty popup.
    if (!items.empty()) UI_GetItems::Inst->InitObtainSaveShow(items, false);
}

}  // namespace duskrun
