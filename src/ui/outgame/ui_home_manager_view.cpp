#include "framework/ui/button/simple_handlers.h"
#include "ui/outgame/home_views.h"

namespace duskrun {

namespace {

using namespace theme;

constexpr Vec2 kEntrySize{156, 176};
constexpr float kStartRowY = 150;
constexpr float kSideButtonSize = 112;
constexpr Vec2 kStagePictureSize{720, 660};
constexpr float kStageHintHeight = 64;

Node& AddEntryColumn(Node& menu, std::string name, Anchor corner, Vec2 position) {
    const auto column = AddColumn(menu, std::move(name), 18).Anchor(corner).At(position).Width(kEntrySize.x);
    column->fitHeight = true;
    return column;
}

/// The whole panel is one button: the picture with the hint that hangs under it, the name above it and the best
/// record. Only the picture and its hint sink under a finger, and the panel's rectangle takes in both: were the hint
/// outside it, a finger on the hint's lower part would be left behind as the hint rose, and the tap would be lost.
/// The name and the best record stay still, and answer where they are drawn.
UI_Home_CenterStageInfoMgr& AddStagePanel(UI_HomeManager& home) {
    // From the panel's middle to the picture's, which lies 30 above the menu's.
    const Vec2 picturesMiddle(0, kStageHintHeight / 2);
    Node& box = AddBox(home.GetNode(), "StagePanel")
                    .At(Vec2(0, 30) - picturesMiddle)
                    .Size(kStagePictureSize + Vec2(0, kStageHintHeight));
    auto& panel = box.Add<UI_Home_CenterStageInfoMgr>();
    QXButton& button = MakeButton(box);
    button.onClick.Bind(panel, &UI_Home_CenterStageInfoMgr::ClickCallBack_StageSelect);
    AddGlow(box, "Glow", kMain.WithAlpha(0.55f)).At(picturesMiddle + Vec2(0, 10)).Size(1150);
    Node& picture = AddBox(box, "StagePicture").At(picturesMiddle).Size(kStagePictureSize);
    button.GetComponent<QXButtonSimpleScale>()->scaleChangeTransform = picture;
    const auto image = AddIcon(picture, "Picture").Size(740, 650);
    Float(image, 10, 3.2f);
    panel.stageImage = image;
    const auto hint = AddImage(picture, "Hint", "ui/pill")
                          .Anchor(Anchor::Bottom)
                          .At(0, -kStageHintHeight)
                          .Size(380, kStageHintHeight);
    AddLabel(hint, "Text", "home_change_stage", kNumber.Sized(32)).Stretch({20, 0, 50, 0});
    AddIcon(hint, "Arrow", "icons/ui/arrow_right", 44).Anchor(Anchor::Right).At(-14, 0);

    panel.nameText = AddRibbon(box, "StageName", "").At(picturesMiddle + Vec2(0, 510)).Size(730, 136)->label;
    const auto best = AddImage(box, "Best", "ui/pill").At(picturesMiddle + Vec2(0, 390)).Size(520, 70);
    AddIcon(best, "Trophy", "icons/ui/trophy", 76).Anchor(Anchor::Left).At(-6, 0);
    panel.bestText = AddText(best, "Text", "", kNumber).Stretch({70, 0, 20, 0});
    return panel;
}

void AddStartButton(const HomeMenu& home) {
    Node& stand = AddBox(home.manager.GetNode(), "StartStand")
                      .Anchor(Anchor::Bottom)
                      .Pivot(Anchor::Center)
                      .At(0, kStartRowY + 30)
                      .Size(540, 220);
    Pulse(stand, 0.025f, 1.6f);
    const auto button = AddButton(stand, "Start", Accent::Main).Stretch();
    AddLabel(*button->face, "Title", "home_start", Outlined(84)).At(0, 36).Size(480, 110);
    const auto price = AddImage(*button->face, "Price", "ui/pill").At(0, -54).Size(170, 60);
    AddIcon(price, "Icon", "icons/item/stamina", 72).At(-44, 0);
    MakeHomeButton<HomeGameStartButton>(home, button).requireStaminaText =
        AddText(price, "Value", "", kHeading).At(30, 0).Size(80, 60);
}

/// A small button that shows once its rule has unlocked it, without a popup of its own.
Placed<theme::Button> AddSideButton(const HomeMenu& home, Node& rail, const std::string& name, std::string_view icon,
                                    const UnlockRule& rule, std::vector<Ref<Node>>& slots) {
    Node& wrapper = AddBox(rail, name + "Slot").Size(Vec2(kSideButtonSize));
    wrapper.Add<CollapseWhenEmpty>();
    auto& lock = wrapper.Add<UI_UnlockBase>(rule);
    lock.dontShowUnlockAnim = true;
    const auto button = AddIconButton(wrapper, name, icon).Stretch();
    lock.unlockButtonIconImage = button->icon;
    home.unlocks.ui_UnlockBases.push_back(lock);
    slots.push_back(wrapper);
    return button;
}

}  // namespace

void AddSideButtons(const HomeMenu& home) {
    // Under the left column, so that it moves up when entries above it are gone.
    const auto rail = AddColumn(home.leftColumn, "SideButtons", 14).Width(kEntrySize.x);
    rail->fitHeight = true;
    rail->padding = {0, 16};
    rail.Add<CollapseWhenEmpty>();
    auto& dark = rail.Add<UI_HomeButtonBackGroundDark>();
    const auto backdrop = AddImage(rail, "Backdrop", "ui/panel_flat", kDim).Stretch({16, 0, 16, 0});
    backdrop.Add<IgnoreLayout>();
    dark.enableTarget = backdrop;

    auto& side = rail.Add<UI_Home_SideButtonManager>();
    side.button_mission = AddSideButton(home, rail, "SideMissions", "icons/ui/mission", UI_UnlockMission, dark.buttons);
    const auto week =
        AddSideButton(home, rail, "SideSevenDays", "icons/ui/calendar", UI_UnlockStartDash7DayMission, dark.buttons);
    week->onClick.Bind(side, &UI_Home_SideButtonManager::Push7DayMission);
    side.button_7DayMissionObj = week.GetNode();
    side.Initialize(home.manager);
}

HomeEntry AddHomeEntry(const HomeMenu& home, Node& place, const std::string& name, std::string_view icon,
                       std::string term, const UnlockRule* rule) {
    // A button that hides itself for good takes its slot with it.
    Node& wrapper = AddBox(place, name + "Entry").Size(kEntrySize);
    wrapper.Add<CollapseWhenEmpty>();
    const auto button = AddPressArea(wrapper, name).Stretch();
    const auto plate = AddImage(button, "Plate", "ui/panel_card").Anchor(Anchor::Top).Size(140, 140);
    const auto picture = AddIcon(plate, "Icon", icon, 116).At(0, 6);
    AddLabel(button, "Caption", std::move(term), kNumber.Sized(32)).Anchor(Anchor::Bottom).At(0, 8).Size(180, 46);
    if (rule) {
        auto& lock = wrapper.Add<UI_UnlockBase>(*rule);
        lock.unlockButtonIconImage = picture;
        home.unlocks.ui_UnlockBases.push_back(lock);
    }
    return {button, AddBadge(plate).Hidden()};
}

HomeMenu BuildHomeMenu(Node& room, UnlockManager& unlocks) {
    Node& menu = AddBox(room, "HomeMenu").Stretch();
    auto& manager = menu.Add<UI_HomeManager>();
    manager.menuType = MenuType::home;
    manager.mUI_Home_CntMgr = AddStagePanel(manager);

    const auto beside = [&menu](std::string name, float x) -> Node& {
        return AddBox(menu, std::move(name))
            .Anchor(Anchor::Bottom)
            .Pivot(Anchor::Center)
            .At(x, kStartRowY + 20)
            .Size(kEntrySize);
    };
    const HomeMenu home{manager, unlocks, AddEntryColumn(menu, "LeftColumn", Anchor::TopLeft, {14, -170}),
                        AddEntryColumn(menu, "RightColumn", Anchor::TopRight, {-14, -170}),
                        beside("RightOfStart", 400)};
    AddIconButton(menu, "Settings", "icons/ui/settings")
        .Anchor(Anchor::TopRight)
        .At(-36, -24)
        ->onClick.Bind(manager, &UI_HomeManager::OnClickCallBack_Setting);
    AddStartButton(home);
    const HomeEntry chests = AddHomeEntry(home, beside("LeftOfStart", -400), "OpenChapterChests",
                                          "icons/item/chest_normal", "home_chests_button", nullptr);
    MakeHomeButton<HomeChapterChestButton>(home, chests.button).notificationIcon = chests.badge;
    chests.button.onClick.Bind(manager, &UI_HomeManager::OnClickCallBack_StageReward);
    return home;
}

}  // namespace duskrun
