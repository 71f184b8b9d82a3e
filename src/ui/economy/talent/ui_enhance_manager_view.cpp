/*
 * Builds the node tree of the talent screen and hands its parts to UI_EnhanceManager, which moves
 * and fills them. BuildTalentMenu adds the tap area, the gauges, the steps' box and the bubble in
 * that order, so that later ones lie over earlier ones. BuildTalentUnit is not called here but
 * stored as the template that the manager instantiates for each row of talent data. Heights on the
 * track are measured from its foot, and the gauges start at kFirstStepHeight, level with the first
 * step.
 */
#include "engine/anim/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/auto/ui_status.h"
#include "framework/ui/tween/state_tween.h"
#include "framework/ui/tween/tracks.h"
#include "ui/economy/talent/ui_enhance_manager.h"
#include "ui/economy/talent/ui_talent_detail.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

// Left of the middle, to balance the long branch: the rank markers stand at -130 - 270 = -400, the
// special talents at -130 + 350 = 220.
constexpr float kTrackX = -130;
/// From the track to the special talents and to the rank markers.
constexpr float kBranchLength = 350;
constexpr float kMarkerOffset = -270;
constexpr float kButtonSize = 170;
constexpr Color kBought{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color kReachable = Color::Hex(0x8A74D0);

// Normal and special talents share this build and differ only in colour and tap handler.
UI_TalentButton& AddTalentButton(Node& parent, std::string name, Color color, void (UI_TalentButton::*onTap)()) {
    const auto area = AddPressArea(parent, std::move(name)).Size(kButtonSize);
    auto& button = area.Add<UI_TalentButton>();
    area->onClick.Bind(button, onTap);
    // All that is seen sits in this child, so the purchase clip can scale it while the touch area
    // keeps its size.
    Node& face = AddBox(area, "Face").Stretch();
    button.readyMark = AddRays(face, "Ready", kSecond).Size(400);
    // Added before the rim and base so that it shines out from behind them. It stays hidden until
    // the clip shows it.
    Node& burst = AddGlow(face, "Burst").Size(520).Hidden();
    AddImage(face, "Rim", "ui/panel_flat", kOutline).Stretch(-8);
    const Ref<Image> base = AddImage(face, "Base", "ui/panel_flat").Stretch();
    AddImage(face, "Inset", "ui/panel_flat", kOutline.WithAlpha(0.3f)).Stretch(14);
    button.icon = AddIcon(face, "Icon", "", 128);
    const Ref<Node> check = AddIcon(face, "Check", "icons/ui/check", 68).Anchor(Anchor::BottomRight).At(20, -18);

    button.autoUIStatus = area.Add<AutoUIStatus>();
    // Each status undoes the other: "On" shows the check and paints the base yellow, "Off" hides
    // the check and brings back the button's own colour.
    button.autoUIStatus->statusList = {
        {.StatusName = "On", .showOnActivate = {check}, .colorChangeOnActivate = {{base, {kBought}}}},
        {.StatusName = "Off", .hideOnActivate = {check}, .colorChangeOnActivate = {{base, {color}}}}};
    // The face swells to 1.35 at 0.12 and settles back to 1 at 0.45. The burst is switched off at
    // 0.5, just when its fade reaches 0, so it does not vanish with a jump.
    button.clipPlayer = area.Add<ClipPlayer>().Add(Clip("Default")
                                                       .Scale(face, {{0, 1}, {0.12f, 1.35f}, {0.45f, 1, Ease::OutBack}})
                                                       .Show(burst, {{0, true}, {0.5f, false}})
                                                       .Fade(burst, {{0.1f, 1}, {0.5f, 0}}));
    return button;
}

void BuildTalentUnit(Node& node) {
    // With the pivot at the centre, the y that the manager sets is the middle of the buttons,
    // which is also where a gauge of that step ends.
    RectTransform::Of(node).Anchor(Anchor::Bottom).Pivot(Anchor::Center);
    auto& unit = node.Add<UI_TalentEnhanceElement>();

    Node& marker = AddBox(node, "Rank").At(kMarkerOffset, 0);
    unit.obejct_CNTLevel = marker;
    // Runs from the medal to the track: centred at 135 and 270 wide, it covers 0 to 270 from the
    // marker. The branch's line does the same from the other side.
    AddImage(marker, "Line", "", kPanelLight).At(-kMarkerOffset / 2, 0).Size(-kMarkerOffset, 8);
    AddIcon(marker, "Medal", "ui/level_medal", 130);
    unit.tmp_level = AddText(marker, "Number", "", kHeading).Width(110);
    // Under the medal: where the track comes to rest, a marker behind the footer hides its word with it, where one
    // above would peek out over the footer's edge.
    AddLabel(marker, "Title", "talent_rank", kNumber.Sized(32)).At(0, -88).Width(200);

    Node& branch = AddBox(node, "Branch").At(kBranchLength, 0);
    // Line and button hang on this one node, so the unit can switch the whole branch at once.
    unit.spBranch = branch;
    AddImage(branch, "Line", "", kPanelLight).At(-kBranchLength / 2, 0).Size(kBranchLength, 16);
    unit.button_SPTalent =
        AddTalentButton(branch, "Special", Color::Hex(0xB569FF), &UI_TalentButton::Push_TalentSPButton);
    // Added last, so the button covers the ends of both lines where they meet on the track.
    unit.button_talent = AddTalentButton(node, "Talent", kReachable, &UI_TalentButton::Push_TalentButton);
}

void AddGauges(UI_EnhanceManager& screen, Node& track) {
    // Bars start with no height; the manager's SizeTrack gives them one. Step 3 makes a bar of
    // 600, which ends at 500 + 600 = 1100, the height of that step.
    const auto addBar = [&track](std::string name, Color color, float width) -> Ref<RectTransform> {
        return AddImage(track, std::move(name), "", color)
            .Anchor(Anchor::Bottom)
            .At(0, UI_EnhanceManager::kFirstStepHeight)
            .Size(width, 0);
    };
    // The order matters: the gauge is wider and shows as a rim of 10 on each side, and the bought
    // part is as wide as the reachable one and has to cover it.
    screen.rctHightCtrl = addBar("Gauge", kOutline, 48);
    screen.requireGetBorderRctHightCtrl = addBar("Reachable", kReachable, 28);
    screen.nowAlreadyGetPlayerBorderRctHightCtrl = addBar("Bought", kMain, 28);

    // The hero waits at the foot of the track.
    AddImage(track, "Path", "", kOutline).Anchor(Anchor::Bottom).At(0, 260).Size(48, 240);
    // Ends at 260 + 240 = 500, where the gauges begin. A new kFirstStepHeight has to be carried
    // over to this piece and the one behind it.
    AddImage(track, "Trodden", "", kMain).Anchor(Anchor::Bottom).At(0, 260).Size(28, 240);
    AddGlow(track, "Glow", kMain.WithAlpha(0.4f)).Anchor(Anchor::Bottom).At(0, -40).Size(460);
    AddIcon(track, "Hero", "hero/portrait", 320).Anchor(Anchor::Bottom).At(0, 30);
}

UI_TalentDetail& AddDetail(UI_EnhanceManager& screen, Node& track) {
    // The manager moves this root onto the middle of the tapped button. The panel hangs 110 below,
    // 25 clear of the button's edge at 170 / 2 = 85, which makes room for the pointer.
    Node& root = AddBox(track, "Bubble").Anchor(Anchor::Bottom).Pivot(Anchor::Center);
    auto& detail = root.Add<UI_TalentDetail>();
    detail.manager = screen;
    Node& panel =
        AddPanel(root, "TalentDetail", PanelKind::Highlight).Pivot(Anchor::Top).At(0, -110).Size(620, 380).Hidden();
    detail.activateObject = panel;
    AddIcon(panel, "Pointer", "icons/ui/arrow_up", 56).Anchor(Anchor::Top).At(0, 36);
    detail.tmp_title = AddText(panel, "Title", "", kHeading.Colored(kGold)).Anchor(Anchor::Top).At(0, -26).Width(570);
    // The bottom margin of 150 clears the button, which reaches up to 30 + 116 = 146.
    detail.tmp_enhanceName = AddText(panel, "Effect", "", kBody.Sized(36)).Stretch({26, 92, 26, 150});

    const auto buy = AddButton(panel, "Learn", Accent::Second, {.text = "0", .icon = "icons/item/coin"});
    buy.Anchor(Anchor::Bottom).At(0, 30).Size(340, 116)->onClick.Bind(detail, &UI_TalentDetail::Push_TalentPurchase);
    detail.button_enhance = buy;
    detail.tmp_requiredCoin = buy->label;
    detail.image_requiredCoin = buy->icon;
    const auto addNote = [&panel](std::string name, const CaptionContent& content) {
        return AddCaption(panel, std::move(name), content).Anchor(Anchor::Bottom).At(0, 40).Size(560, 90);
    };
    // Both notes take the place of the buy button and would overlap it, so the detail holds all
    // three to show the one that fits the talent's state.
    detail.boughtNote = addNote("Learned", {.term = "talent_bought", .icon = "icons/ui/check"});
    detail.lockedNote = addNote("Locked", {.term = "talent_locked", .icon = "icons/ui/lock"});

    // The bubble fades in where it stands: a button that grew or slid in would move away from a quick tap.
    detail.qxTween = root.Add<QXTween>();
    // Emptied so that no fade starts by itself.
    detail.qxTween->autoPlay.clear();
    auto& fade = root.Add<QXTween_CanvasGroup>();
    fade.target = root.Add<CanvasGroup>();
    // The first entry starts from 0 each time. The second sets no start, so a bubble closed while
    // still fading in goes on from the alpha it has.
    fade.soArray = {{.overrideStartValue = true, .duration = 160, .startValue = 0, .endValue = 1},
                    {.duration = 50, .endValue = 0}};
    return detail;
}

}  // namespace

UI_EnhanceManager& BuildTalentMenu(Node& menu) {
    auto& screen = menu.Add<UI_EnhanceManager>();
    screen.menuType = MenuType::Talent;
    screen.pf_ui_talentUnit = BuildTalentUnit;
    screen.mScrollRect = ScrollView::AddTo(AddBox(menu, "TalentTrack").Stretch());
    // Anchored at the foot, so y = 0 shows the start of the track and the manager scrolls with
    // negative values.
    RectTransform& content = screen.mScrollRect->content->Anchor(Anchor::Bottom).StretchX();
    // Fills the content behind the track, so it gets only the taps that miss a button; these close
    // the bubble.
    AddPressArea(content, "Beside", Feedback::None)
        .Stretch()
        ->onClick.Bind(screen, &UI_EnhanceManager::CancelAreaCallBack);

    // Stretched, so the track follows the content height that the manager sets from the number of
    // steps.
    Node& track = AddBox(content, "Track").At(kTrackX, 0).StretchY();
    AddGauges(screen, track);
    // The manager destroys all children of this box on every rebuild, so nothing but steps may be
    // put into it.
    screen.trans_talentUnitParent = AddBox(track, "Steps").Stretch();
    // Beside the steps' box and not in it, so the bubble outlives a rebuild.
    screen.mUI_TalentDetail = AddDetail(screen, track);

    // A child of the menu and not of the content, so it stays in its corner while the track
    // scrolls.
    Node& purse = AddPanel(menu, "Material", PanelKind::Pill).Anchor(Anchor::TopRight).At(-24, -24).Size(200, 76);
    AddIcon(purse, "Icon", "icons/item/sp_material", 84).Anchor(Anchor::Left).At(-8, 0);
    screen.materialCount = AddText(purse, "Count", "", kNumber).Stretch({72, 0, 14, 0});
    return screen;
}

}  // namespace duskrun
