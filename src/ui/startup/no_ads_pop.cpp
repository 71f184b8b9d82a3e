/*
 * Builds one hidden notice under the ad manager's own node and opens it when no ad is ready. Its
 * button closes it again.
 */
#include "ui/startup/no_ads_pop.h"

#include "engine/scene/world.h"
#include "services/ads/ad_manager.h"
#include "ui/startup/notice_view.h"
#include "ui/theme/containers.h"

namespace duskrun {
namespace {

constexpr int kAboveEveryScreen = 900;

}  // namespace

void BuildNoAdsPop(AdManager& ads) {
    Node& screen = theme::AddScreen(ads.GetNode(), "AdNotices", kAboveEveryScreen);
    const NoticeView view = AddNotice(
        screen, "NoAds",
        {.termGroup = "001_UI/NoAds", .icon = "icons/ui/ad", .buttonName = "Close", .accent = theme::Accent::Second});
    theme::Popup& popup = view.popup;
    ads.noAdReady.Bind(popup, &theme::Popup::Open);
    view.button.onClick.Bind(popup, &theme::Popup::Close);
    // The popup does not belong to the loaded scene, so a scene change has to close it explicitly.
    World::Current().sceneLoaded.Bind(popup, [&popup](const std::string&) { popup.Close(); });
}

}  // namespace duskrun
