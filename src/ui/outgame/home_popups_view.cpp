/*
 * Builds the popups that lie over the whole home screen: settings, items obtained, unlocks,
 * rank-ups and the offer to resume a battle. Each builder makes its nodes, stores them in the
 * fields of the component that runs the popup, and binds the buttons to that component's methods.
 * Items, unlocks and rank-ups share the screen of AddCelebration. They start hidden; the clips of
 * the unlock and rank-up popups show their screens themselves, so playing the clip is what opens
 * them.
 */
#include "engine/anim/clip_player.h"
#include "engine/ui/dropdown.h"
#include "services/scene_names.h"
#include "ui/outgame/home_views.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_playing_data_checker.h"
#include "ui/outgame/ui_rank_up_manager.h"
#include "ui/outgame/ui_setting.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

using namespace theme;

// From the top of one row to the top of the next: rows are 130 high, which leaves a gap of 16.
constexpr float kSettingPitch = 146;

/// A dark screen with a banner over turning rays. It starts hidden, and a tap anywhere calls `tapped`. It is opaque,
/// since the texts of a screen or popup below would still show through any dim.
Node& AddCelebration(Node& parent, std::string name, std::string term, Accent accent, std::function<void()> tapped) {
    const auto screen = AddDim(parent, std::move(name)).Hidden();
    screen->color = kDim.WithAlpha(1);
    // The whole screen is the button, so the hint at the bottom needs no handler of its own.
    MakeButton(screen, Feedback::SoundOnly).onClick.Bind(std::move(tapped));
    AddRays(screen, "Rays", kGold.WithAlpha(0.6f)).At(0, 20).Size(1100);
    PopInWhenShown(AddRibbon(screen, "Banner", std::move(term), accent).At(0, 500).Size(860, 160));
    Pulse(AddLabel(screen, "Hint", "home_tap_to_close", kBody.Colored(kTextMuted)).At(0, -700));
    return screen;
}

// Rows hang from the top of the body by their index, counted from 0. Index 3 starts at 10 + 3 *
// 146 = 448 and ends at 578, which is what the popup's height has to hold above the links.
Node& AddSettingRow(Node& body, int index, std::string_view icon, std::string term) {
    const auto row = AddPanel(body, "Row", PanelKind::Sunken)
                         .Anchor(Anchor::Top)
                         .At(0, -10 - kSettingPitch * float(index))
                         .Size(800, 130);
    AddIcon(row, "Icon", icon, 84).Anchor(Anchor::Left).At(24, 0);
    AddLabel(row, "Name", std::move(term), kHeading.Sized(42).Left()).Anchor(Anchor::Left).At(130, 0).Size(320, 70);
    return row;
}

// The handler takes no argument, so it has to read the new state from the toggle that is returned
// here and kept in the setting.
QXButtonToggle& AddSettingSwitch(UI_Setting& setting, Node& row, std::string name, void (UI_Setting::*changed)()) {
    QXButtonToggle& toggle = AddSwitch(row, std::move(name)).Anchor(Anchor::Right).At(-24, 0);
    toggle.onStateChange.Bind(setting, changed);
    return toggle;
}

Dropdown& AddLanguageChoice(Node& row) {
    const auto box = AddPanel(row, "Language", PanelKind::Card).Anchor(Anchor::Right).At(-16, 0).Size(330, 104);
    auto& dropdown = box.Add<Dropdown>();
    // Each language is written in itself and not through a term, so players can find their own
    // whatever language is set.
    dropdown.options = {"English", "日本語"};
    dropdown.caption = AddText(box, "Caption", "", kHeading.Sized(42)).Stretch({10, 0, 50, 0});
    dropdown.listSprite = PanelSprite(PanelKind::Flat);
    // The picture points right, and the turn by -90 degrees makes it point down.
    AddIcon(box, "Arrow", "icons/ui/arrow_right", 44).At(124, 0).GetNode().SetLocalRotation(-90);
    return dropdown;
}

}  // namespace

UI_Setting& BuildSettingsPopup(Node& overlay, std::string termsUrl, std::string privacyUrl) {
    // One address is enough to need the row of links, for which the popup grows from 820 to 960.
    const bool hasLinks = !termsUrl.empty() || !privacyUrl.empty();
    const auto popup = AddPopup(overlay, "SettingsPopup",
                                {.title = "home_settings",
                                 .size = {900, hasLinks ? 960.0f : 820.0f},
                                 .accent = Accent::Plain,
                                 .closesItself = true})
                           .Hidden();
    popup->outside->onClick.Bind(*popup, &Popup::Close);
    auto& setting = popup.Add<UI_Setting>();
    Node& body = *popup->body;
    setting.toggle_SE = AddSettingSwitch(setting, AddSettingRow(body, 0, "icons/ui/sound", "home_effects"),
                                         "EffectsSwitch", &UI_Setting::SetState_SE);
    setting.toggle_BGM = AddSettingSwitch(setting, AddSettingRow(body, 1, "icons/ui/music", "home_music"),
                                          "MusicSwitch", &UI_Setting::SetState_BGM);
    setting.toggle_Vib = AddSettingSwitch(setting, AddSettingRow(body, 2, "icons/ui/vibration", "home_vibration"),
                                          "VibrationSwitch", &UI_Setting::SetState_Vibration);
    setting.dropdown_language = AddLanguageChoice(AddSettingRow(body, 3, "icons/ui/language", "home_language"));
    // The dropdown passes the chosen index, but SetState_Language takes no argument, so a lambda
    // drops it.
    setting.dropdown_language->valueChanged.Bind(setting, [&setting](int) { setting.SetState_Language(); });

    Node& links = AddRow(body, "Links").Anchor(Anchor::Bottom).At(0, 70).Size(800, 120);
    if (!termsUrl.empty())
        AddButton(links, "Terms", Accent::Plain, {.term = "home_terms"})
            .Height(110)
            ->onClick.Bind(setting, &UI_Setting::OnClickCallBack_Kiyaku);
    if (!privacyUrl.empty())
        AddButton(links, "Privacy", Accent::Plain, {.term = "home_privacy"})
            .Height(110)
            ->onClick.Bind(setting, &UI_Setting::OnClickCallBack_Privacy);
    // The addresses are moved last, because the tests above still read them; moved earlier, they
    // could look empty and their buttons would be left out.
    setting.URL_kiyaku = std::move(termsUrl);
    setting.URL_privacy = std::move(privacyUrl);
    // Label and number meet near the middle: the label is right-aligned and ends at -120 + 150 =
    // 30, the number is left-aligned and starts at 144 - 100 = 44.
    AddLabel(body, "VersionLabel", "home_version", kCaption.Right()).Anchor(Anchor::Bottom).At(-120, 4).Size(300, 46);
    setting.tmp_varsion = AddText(body, "Version", "", kCaption.Left()).Anchor(Anchor::Bottom).At(144, 4).Size(200, 46);
    return setting;
}

UI_GetItems& BuildItemsPopup(Node& overlay) {
    // The component sits on a holder that is not hidden; only the celebration screen below it is
    // switched on and off.
    auto& popup = AddBox(overlay, "GetItems").Stretch().Add<UI_GetItems>();
    popup.showParent = AddCelebration(popup.GetNode(), "ItemsObtained", "home_rewards", Accent::Main,
                                      [&popup] { popup.PushScreen(); });
    // Five cells of 184 with four gaps of 18 take 992, which fits the width of 1020. A larger cell
    // or gap has to keep within that.
    const auto grid = AddGrid(*popup.showParent, "Items", Vec2(184), {18, 18}, 5).At(0, -40).Size(1020, 900);
    grid->centerLastRow = true;
    grid->align = Anchor::Center;
    popup.instParent = grid;
    // Serves as the template of a cell: the function builds the contents into the node it is
    // given.
    popup.pfItemElement = [](Node& node) { BuildItemCell(node); };
    return popup;
}

// The callbacks keep a reference to `unlocks`, so it must outlive these nodes.
void BuildUnlockPopup(Node& overlay, UnlockManager& unlocks) {
    Node& holder = AddBox(overlay, "Unlocks").Stretch();
    Node& screen =
        AddCelebration(holder, "Unlocked", "home_unlocked", Accent::Second, [&unlocks] { unlocks.PushClose(); });
    unlocks.enableObj = screen;
    const auto picture = AddIcon(screen, "Picture", "", 460).At(0, 20);
    unlocks.unlockTargetImage = picture;
    unlocks.unlockText = AddText(screen, "Text", "", kTitle).At(0, -380).Size(980, 180);
    // The player sits on the holder and not on the screen, since the screen is still hidden when
    // the clip starts and is shown by it at time 0.
    unlocks.anim = holder.Add<ClipPlayer>().Add(Clip("Unlock")
                                                    .Call(0, [&unlocks](Node&) { unlocks.PlayUnlockSE(); })
                                                    .Show(screen, {{0, true}})
                                                    .Scale(picture.GetNode(), {{0, 0.2f}, {0.45f, 1, Ease::OutBack}}));
}

void BuildRankUpPopup(Node& overlay) {
    auto& popup = AddBox(overlay, "RankUps").Stretch().Add<UI_RankUpManager>();
    Node& screen =
        AddCelebration(popup.GetNode(), "RankUp", "home_rank_up", Accent::Main, [&popup] { popup.PushClose(); });
    popup.enableObj = screen;
    Node& medal = AddIcon(screen, "Medal", "ui/level_medal", 480).At(0, 20);
    popup.rankText = AddText(medal, "Value", "", Outlined(190)).Size(340, 260);
    // The moment of the change, in seconds. The medal grows to 0.85 by 0.35, sinks to 0.7 at this
    // point, jumps to 1.25 at 0.8 and settles at 1 by 1.1. The later keys are offsets from it, so
    // they move along if it is changed.
    constexpr float kTurn = 0.7f;
    popup.anim = popup.GetNode().Add<ClipPlayer>().Add(Clip("RankUpAnim")
                                                           .Show(screen, {{0, true}})
                                                           .Scale(medal, {{0, 0.2f},
                                                                          {0.35f, 0.85f, Ease::OutBack},
                                                                          {kTurn, 0.7f},
                                                                          {kTurn + 0.1f, 1.25f},
                                                                          {kTurn + 0.4f, 1, Ease::OutBack}})
                                                           .Call(kTurn, [&popup](Node&) {
                                                               // The number changes at the bottom of the dip, just
                                                               // before the jump, so that the new rank seems to
                                                               // burst out.
                                                               popup.RefreshText();
                                                               popup.PlayRankUpSE();
                                                           }));
}

void BuildResumePopup(Node& overlay) {
    auto& checker = AddBox(overlay, "PlayingDataChecker").Stretch().Add<UI_PlayingDataChecker>();
    checker.ingameSceneName = kBattleScene;
    // No tap is bound to the dim here, unlike the celebrations: the player has to choose one of
    // the two buttons.
    checker.obj_all = AddDim(checker.GetNode(), "ResumeOffer").Hidden();
    const auto panel = AddPanel(*checker.obj_all, "Panel").Size(900, 720);
    checker.trans_mainUI = panel;
    AddRibbon(panel, "Title", "home_resume_title").At(0, 350);
    AddIcon(panel, "Picture", "icons/ui/flag", 200).At(0, 150);
    AddLabel(panel, "Text", "home_resume_text").At(0, -50).Size(800, 160);
    AddButton(panel, "Abandon", Accent::Plain, {.term = "home_cancel"})
        .At(-205, -240)
        ->onClick.Bind(checker, &UI_PlayingDataChecker::OnClickCallBack_Cancel);
    AddButton(panel, "Resume", Accent::Main, {.term = "home_resume"})
        .At(205, -240)
        ->onClick.Bind(checker, &UI_PlayingDataChecker::OnClickCallback_Resume);
}

}  // namespace duskrun
