/*
 * Builds the first scene from named nodes, adding components and filling their fields from the
 * settings. The objects that outlive the scene come first, then the camera and the language, then
 * the title screen. The gate comes last and is handed to the network error pop-up that shares the
 * title's screen.
 */
#include "app/startup_scene.h"

#include "app/settings.h"
#include "battle/helpers/game_setting.h"
#include "data/data_base.h"
#include "engine/core/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/localization.h"
#include "persistence/save_loader.h"
#include "services/ads/ad_manager.h"
#include "services/ads/local_ad_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_journal.h"
#include "services/analytics/service_reporter.h"
#include "services/attribution_manager.h"
#include "services/clock/ntp_date.h"
#include "services/device_info.h"
#include "services/scene_names.h"
#include "services/splash_first_checker.h"
#include "ui/economy/shop/purchase_manager.h"
#include "ui/startup/network_error_pop.h"
#include "ui/startup/no_ads_pop.h"
#include "ui/startup/title_view.h"
#include "ui/theme/containers.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

// Without a chosen scene the gate leads to kHomeScene or kBattleScene. A chosen one fills both
// fields, so it comes next whichever of them the gate takes. Naming kStartupScene counts as no
// choice, or the gate would lead back to the scene it stands in.
SplashFirstChecker& BuildGate(const Settings& settings) {
    // A scene that was asked for by name lies behind the gate like any other.
    const bool isSceneChosen = !settings.scene.empty() && settings.scene != kStartupScene;
    SplashFirstChecker& gate = Node::Create("Gate").Add<SplashFirstChecker>();
    gate.nextSceneName = isSceneChosen ? settings.scene : kHomeScene;
    gate.nextInGameSceneName = isSceneChosen ? settings.scene : kBattleScene;
    return gate;
}

}  // namespace

void BuildSurvivingObjects(const Settings& settings) {
    DataBase& tables = Node::Create("DataBase").Add<DataBase>();
    tables.pfUIItemElement = [](Node& node) { BuildItemCell(node); };
    tables.sheetAddress = settings.sheetAddress;
    tables.SheetID = settings.sheetId;
    // The journal's path is worked out from what Paths::Data() gives at this moment, so the data
    // folder must be settled before this call.
    Node::Create("ServiceReporter").Add<ServiceReporter>().sink =
        std::make_shared<EventJournal>(Paths::Data() / EventJournal::kFileName);
    Node::Create("NtpDate").Add<NtpDate>().timeServer = settings.timeServer;
    Node::Create("AnalyticsManager").Add<AnalyticsManager>();
    Node::Create("SaveLoader").Add<SaveLoader>().password = settings.savePassword;
    Node::Create("PurchaseManager").Add<PurchaseManager>();

    AdManager& ads = Node::Create("AdManager").Add<AdManager>();
    // The manager owns this service. It and the three ids are in place before the no-ads pop-up is
    // built on the manager.
    ads.service = std::make_unique<LocalAdService>();
    ads.interstitialAdId = settings.interstitialAdId;
    ads.rewardAdId = settings.rewardAdId;
    ads.bannerAdId = settings.bannerAdId;
    BuildNoAdsPop(ads);
}

void BuildStartupScene(const Settings& settings) {
    BuildSurvivingObjects(settings);
    Node::Create("GameSetting").Add<GameSetting>();
    Node::Create("AttributionManager").Add<AttributionManager>().appkey = settings.attributionKey;
    Node::Create("Camera").Add<Camera>();

    // The player's own choice is not loaded until the time is known.
    if (DeviceInfo::IsSystemLanguageJapanese()) Localization::SetLanguage(Localization::kJapanese);
    Node& screen = theme::AddScreen("Title");
    BuildTitleView(screen);
    // The gate is built as an argument, so it exists before the pop-up that receives it.
    BuildNetworkErrorPop(screen, BuildGate(settings));
}

}  // namespace duskrun
