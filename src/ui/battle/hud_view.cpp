/*
 * Builds the battle HUD in code and hands its parts to the components that drive them at run time.
 * BuildHud makes the screen, puts the header, skill row and boss bar inside the safe area, and
 * stores each component in the hub. Chest pointers span the whole screen, while damage numbers and
 * the charge arrow live on world canvases under the hub's own node. The hero's two small gauges
 * are built separately, on nodes that the caller supplies. Parts that appear only on some event
 * are left inactive or transparent here.
 */
#include "data/data_base.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/world_canvas.h"
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_boss_hp.h"
#include "ui/battle/ui_damage_controller.h"
#include "ui/battle/ui_header.h"
#include "ui/battle/ui_player_attack_gauge.h"
#include "ui/battle/ui_player_hp.h"
#include "ui/battle/ui_skill_icon.h"
#include "ui/battle/ui_tresure_guide_manager.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_auto_animations.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr int kSkillSlots = 6;
// Six bullets of 14 with five gaps of 4 come to 104, just the width of the hero's bar, so these
// sizes must change together.
constexpr int kMagazineSize = 6;
constexpr float kHeroBarWidth = 104;

/// A plain bar in a dark groove, for gauges too small for the theme's. Answers the bar.
Image& AddThinBar(Node& groove, Color color) {
    // The groove is added first so that the bar lies over it. The inset of 2.5 leaves a dark rim,
    // so a groove 17 high holds a bar 12 high.
    AddImage(groove, "Groove", "", kOutline).Stretch();
    return AddImage(groove, "Bar", "", color).Stretch(2.5f);
}

// The icon hangs 12 over the pill's left end and reaches to about 50, so the number's left margin
// of 56 keeps clear of it.
Text& AddCounter(Node& parent, std::string name, std::string_view icon, float y) {
    const auto pill = AddImage(parent, std::move(name), "ui/pill").Anchor(Anchor::TopRight).At(-24, y).Size(220, 54);
    AddIcon(pill, "Icon", icon, 62).Anchor(Anchor::Left).At(-12, 0);
    return AddText(pill, "Count", "0", kNumber.Right()).Stretch({56, 0, 20, 0});
}

// Needs the header's node to exist already, since the gauge and all its effects hang under it. The
// left margin of 96 makes room for the level medal, which juts out 76 beyond the gauge.
void BuildExpGauge(UI_Header& header) {
    const auto gauge =
        AddGauge(header.GetNode(), "Experience").Anchor(Anchor::Top).At(0, -168).Height(52).StretchX(96, 24);
    header.Image_slider = gauge->fill;
    header.color_ExpGauge_normal = kSecond;
    // The first and last colours are both the gauge's normal one, so a pass through the gradient
    // starts and ends without a jump.
    header.levelUpGradient = {
        {0, kSecond}, {0.25f, kGold}, {0.5f, kDanger}, {0.75f, Color::Hex(0xB569FF)}, {1, kSecond}};

    // Fully transparent at rest. The Gain clip lifts it to 0.16 and lets it fade within 0.2
    // seconds.
    const auto gleam = AddImage(gauge, "Gleam", "ui/gauge_fill", Color::White().WithAlpha(0)).Stretch(6);
    header.anim_expGauge = gleam.Add<ClipPlayer>();
    // Unscaled time keeps the gleam moving while the game's time is stopped, and the sparkles
    // below are set the same way.
    header.anim_expGauge->unscaled = true;
    header.anim_expGauge->Add(Clip("Gain").Fade("", {{0, 0.16f}, {0.2f, 0}}));

    header.particle_effect = AddBox(gauge, "Sparkles");
    header.particle_effect->Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/spark"),
                                                                 .playOnEnable = true,
                                                                 .loop = true,
                                                                 .rate = 50,
                                                                 .shape = ParticleShape::Box,
                                                                 .box = {920, 40},
                                                                 .lifetime = 0.6f,
                                                                 .speed = {20, 80},
                                                                 .size = {24, 54},
                                                                 .additive = true,
                                                                 .unscaled = true});
    // The particles play on enable, so switching this node on is all it takes to start them.
    header.particle_effect->SetActive(false);

    const auto medal = AddIcon(gauge, "Level", "ui/level_medal", 104).Anchor(Anchor::Left).At(-76, 0);
    header.tmp_level = AddText(medal, "Number", "1", kHeading).Size(96, 64);
}

UI_Header& BuildHeader(Node& parent) {
    auto& header = AddBox(parent, "Header").Anchor(Anchor::Top).Height(240).StretchX().Add<UI_Header>();
    Node& bar = header.GetNode();
    AddIconButton(bar, "Pause", "icons/ui/pause")
        .Anchor(Anchor::TopLeft)
        .At(22, -20)
        ->onClick.Bind(header, &UI_Header::ButtonCallBack_Pause);
    // The pivot is moved to the centre so that the Timer clip's pop from 1.3 back to 1 grows about
    // the middle of the digits and not from their top edge.
    header.tmp_timer = AddText(bar, "Timer", "--:--", Outlined(84))
                           .Anchor(Anchor::Top)
                           .Pivot(Anchor::Center)
                           .At(0, -82)
                           .Size(400, 110);
    header.timerAnimation = header.tmp_timer->GetNode().Add<ClipPlayer>();
    header.timerAnimation->Add(Clip("Timer").Scale("", {{0, 1.3f}, {0.35f, 1, Ease::OutQuad}}));
    // The pills are 54 high, so steps from -24 to -92 leave a gap of 14 between them.
    header.tmp_coin = AddCounter(bar, "Coins", "icons/item/coin", -24);
    header.tmp_killCount = AddCounter(bar, "Kills", "icons/ui/skull", -92);
    BuildExpGauge(header);
    return header;
}

// Makes all the slots up front. Their order in list_skillicons_attack is their order in the row,
// so an index there picks the slot from the left.
UI_Skillicon& BuildSkillRow(Node& parent) {
    const auto row = AddRow(parent, "Skills", 14).Anchor(Anchor::Bottom).At(0, 36).Size(1000, 112);
    auto& icons = row.Add<UI_Skillicon>();
    for (int i = 0; i < kSkillSlots; ++i) {
        const auto plate =
            AddImage(row, fmt::format("Slot{}", i), "ui/panel_flat", kOutline.WithAlpha(0.7f)).Size(108, 112);
        auto& slot = plate.Add<UI_SkillIcon_setter>();
        slot.image_skillicon = AddIcon(plate, "Icon", "", 86).At(0, 8);
        // The back and the bar over it share one place and size, so the back shows wherever the
        // bar is not filled.
        slot.coolDownGaugeBack =
            AddImage(plate, "CoolDownBack", "", kPanelLight).Anchor(Anchor::Bottom).At(0, 10).Size(68, 7);
        slot.coolDownGaugeImg = AddImage(plate, "CoolDown", "", kMain).Anchor(Anchor::Bottom).At(0, 10).Size(68, 7);
        plate.Add<UI_Anim_AutoScaleIn>();
        icons.list_skillicons_attack.emplace_back(slot);
    }
    return icons;
}

// The component sits on the outer node, which stays active, and only the inner BossBar is switched
// off. UI_BossHP can therefore be called while the bar is hidden.
UI_BossHP& BuildBossBar(Node& parent, Node& worldParent) {
    auto& boss = AddBox(parent, "Boss").Anchor(Anchor::Top).At(0, -244).Size(940, 130).Add<UI_BossHP>();
    Node& bar = AddBox(boss.GetNode(), "BossBar").Stretch();
    const auto gauge = AddGauge(bar, "HP", kDanger).Anchor(Anchor::Bottom).Height(56).StretchX(40, 0);
    boss.slider_bossHP = gauge->fill;
    AddIcon(gauge, "Skull", "icons/ui/skull", 96).Anchor(Anchor::Left).At(-52, 4);
    boss.tmp_bossName = AddText(bar, "Name", "", kHeading).Anchor(Anchor::Top).Size(860, 70);
    boss.CG_bossHP = bar.Add<CanvasGroup>();
    // Hidden both by alpha and by the inactive node. BossHPGauge_Initialize switches the node on
    // and then fades from this 0.
    boss.CG_bossHP->alpha = 0;
    boss.CG_bossHP->blocksPointer = false;
    bar.SetActive(false);

    // The warning is drawn in the world, on the decal layer, so that it can lie at the enemy's
    // position. It hangs under the hub's node and not in the safe area.
    WorldCanvas& aim = WorldCanvas::AddTo(worldParent.AddChild("ChargeWarning"));
    aim.sortingLayer = SortingLayer::Decals;
    // Both arrows start 40 units from the canvas's origin and extend from their left end. Turning
    // the canvas node thus swings them together around the enemy.
    const auto addArrow = [&](std::string name, float alpha) {
        return AddImage(aim.GetNode(), std::move(name), "ui/charge_arrow", kDanger.WithAlpha(alpha))
            .Pivot(Anchor::Left)
            .At(40, 0);
    };
    // The faint arrow shows the full path throughout. Only the stronger one over it is kept in the
    // component, whose fill amount shows how near the charge is.
    addArrow("Path", 0.3f);
    boss.image_fillGauge = addArrow("Fill", 0.75f);
    boss.obejct_attackReadyGauge = aim.GetNode();
    aim.GetNode().SetActive(false);
    return boss;
}

// Serves as the template of a pointer: the manager holds this function and the node to fill is
// passed in.
void BuildChestPointer(Node& node) {
    node.SetName("ChestPointer");
    auto& guide = RectTransform::Of(node).Size(150, 150).Add<UI_TresureGuide>();
    guide.space_x = 20;
    guide.space_y = 160;
    // Both pictures hang under this one child, so they can be hidden together while the node with
    // the guide stays active.
    guide.obj_allUI = AddBox(node, "Look").Stretch();
    guide.trans_allow = AddIcon(*guide.obj_allUI, "Arrow", "ui/pointer_pin", 170);
    // Only the chest pulses. The arrow's node is left to the guide, which holds it as trans_allow.
    Pulse(AddIcon(*guide.obj_allUI, "Chest", "field/chest_elite", 72), 0.1f);
}

/// The box of a number's text, in units of the canvas.
constexpr Vec2 kDamageTextSize{240, 56};
// 32 canvas units make one world unit, so the text box of 240 by 56 covers 7.5 by 1.75 in the
// world.
constexpr float kDamageCanvasScale = 1 / 32.0f;

void BuildDamageNumber(Node& node) {
    node.SetName("Number");
    LabelStyle style = Outlined(38);
    // Keeps a long number on one line even if it is wider than its box.
    style.text.wrap = false;
    style.text.minSize = 0;
    RectTransform::Of(node).Add<UI_DamageContent>().tmp_damage =
        AddText(node, "Text", "", style).Size(kDamageTextSize.x, kDamageTextSize.y);
}

// DataBase::Inst must be loaded before this runs, because the reach is taken from its damage
// animation settings.
UI_DamageController& BuildDamageNumbers(Node& node) {
    WorldCanvas::AddTo(node, kDamageCanvasScale);
    auto& numbers = node.Add<UI_DamageController>();
    numbers.pf_ui_damage = BuildDamageNumber;
    numbers.initialPoolCount = 40;
    // Half the text's width and the rise of a number with the game's timings, with two units more for what the camera
    // moves after the numbers' pass of a frame, following the hero and shaking, so that few are left to pose before
    // drawing.
    numbers.sightReach = kDamageTextSize.x / 2 * kDamageCanvasScale + DataBase::Inst->mSO_Ani_DamageUI.length_moveY + 2;
    numbers.color_white = kText;
    numbers.color_yellow = Color::Hex(0xFFE45C);
    numbers.color_orange = Color::Hex(0xFF9F38);
    numbers.color_red = Color::Hex(0xFF5A4F);
    numbers.color_purple = Color::Hex(0xC58BFF);
    numbers.color_green_cure = kGood;
    return numbers;
}

}  // namespace

UI_PlayerHP& BuildPlayerHP(Node& node) {
    auto& health = RectTransform::Of(node).Size(kHeroBarWidth, 17).Add<UI_PlayerHP>();
    health.HPGauge = AddThinBar(node, kGood);
    // The keys are shares of full health: red at 0.2, gold at 0.5 and green at 0.8.
    health.grad_hp = {{0.2f, kDanger}, {0.5f, kGold}, {0.8f, kGood}};
    return health;
}

// The magazine and the cooldown bar fill the same area, so just one should be active at a time.
// The cooldown bar is the one shown at first.
UI_PlayerAttackGauge& BuildPlayerAttackGauge(Node& node) {
    auto& gauge = RectTransform::Of(node).Size(kHeroBarWidth, 11).Add<UI_PlayerAttackGauge>();
    gauge.object_restBullete = AddRow(node, "Magazine", 4).Stretch();
    for (int i = 0; i < kMagazineSize; ++i) {
        // The images are stored from left to right, one for each round in the magazine.
        gauge.image_restBullete.emplace_back(
            AddThinBar(AddBox(*gauge.object_restBullete, "Bullet").Size(14, 14), kMain));
    }
    gauge.object_restBullete->SetActive(false);
    gauge.object_coolTimeGauge = AddBox(node, "CoolDown").Stretch();
    gauge.image_coolTimeGauge = AddThinBar(*gauge.object_coolTimeGauge, kText);
    return gauge;
}

void BuildHud(UI_Manager& hub) {
    Node& screen = AddScreen(hub.GetNode(), "Hud", kHudOrder);
    // Lies outside the safe area so that pointers can use the whole screen, and is added before
    // it, which puts the header and skills on top.
    hub.mUI_TresureGuideManager = AddBox(screen, "ChestPointers").Stretch().Add<UI_TresureGuideManager>();
    hub.mUI_TresureGuideManager->pf_tresureGuide = BuildChestPointer;

    Node& safe = AddBox(screen, "SafeArea").Stretch().Add<UI_SafeAreaSetting>().GetNode();
    hub.mUI_Header = BuildHeader(safe);
    hub.mUI_Skillicon = BuildSkillRow(safe);
    // Takes two parents: the bar goes into the safe area, the charge arrow under the hub.
    hub.mUI_BossHP = BuildBossBar(safe, hub.GetNode());
    hub.mUI_DamageController = BuildDamageNumbers(hub.GetNode().AddChild("DamageNumbers"));
}

}  // namespace duskrun
