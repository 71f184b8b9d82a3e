/*
 * Builds the nodes of the full-screen effects and wires them into UI_AroundEffectManager, which
 * later animates them. BuildScreenEffects places them on three canvases, for darkness, alarms and
 * iris, so that each gets its own depth among the battle's screens. Apart from the iris they start
 * out invisible, by alpha, by an inactive node or by both.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/masks.h"
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_around_effect_manager.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

// Height above the screen's centre, shared by the rush banner and the boss caution.
constexpr float kAlarmHeight = 330;

CanvasGroup& AddFaded(Node& parent, std::string name, float alpha = 0) {
    auto& group = AddBox(parent, std::move(name)).Stretch().Add<CanvasGroup>();
    group.alpha = alpha;
    // An overlay that is merely transparent would still catch touches, so the group lets them
    // through.
    group.blocksPointer = false;
    return group;
}

/// Covers `layer` but for a round hole, and answers the hole.
Node& AddCover(Node& layer, Color color, float holeSize, float softness) {
    // The hole is a node of its own, so the manager opens, closes or moves it by plain scale and
    // position.
    auto& mask = layer.Add<IrisMask>();
    mask.color = color;
    mask.softness = softness;
    mask.hole = AddBox(layer, "Hole").Size(Vec2(holeSize));
    return mask.hole->GetNode();
}

void AddWarningSigns(Node& parent, float x, float size) {
    for (const float side : {-x, x}) AddIcon(parent, "Warning", "icons/ui/warning", size).At(side, kAlarmHeight);
}

void BuildRushBanner(UI_AroundEffectManager& effects, Node& screen) {
    effects.CG_rushStart = AddFaded(screen, "Rush");
    Node& banner = effects.CG_rushStart->GetNode();
    AddImage(banner, "Band", "", kOutline.WithAlpha(0.75f)).At(0, kAlarmHeight).Height(170).StretchX();
    // Half of the band's height of 170, which puts the two strips on its borders, at 245 and 415.
    for (const float edge : {-85.0f, 85.0f})
        AddImage(banner, "Edge", "", kMain).At(0, kAlarmHeight + edge).Height(8).StretchX();
    // Starts at full alpha because the Rush group around it, at 0, already hides it. Group alphas
    // multiply, so the sign can blink while the band stays steady.
    effects.CG_rushStartCNT = AddFaded(banner, "Blink", 1);
    // A sign 110 wide at 430 begins at 375, clear of the title, which ends at 360.
    AddWarningSigns(effects.CG_rushStartCNT->GetNode(), 430, 110);
    AddLabel(effects.CG_rushStartCNT->GetNode(), "Title", "battle_rush", Outlined(68).Colored(kMain))
        .At(0, kAlarmHeight)
        .Size(720, 110);
}

void BuildBossCaution(UI_AroundEffectManager& effects, Node& screen) {
    // This outer group stays at full alpha and is switched by its node, while the flash and the
    // signs inside fade on their own.
    Node& caution = AddFaded(screen, "BossCaution", 1).GetNode();
    effects.CG_frashObject = AddFaded(caution, "Flash");
    // The wide, very soft hole leaves the middle open and tints the edges red.
    AddCover(effects.CG_frashObject->GetNode(), kDanger.WithAlpha(0.45f), 2200, 0.65f);
    effects.CG_triangle = AddFaded(caution, "Signs");
    Node& signs = effects.CG_triangle->GetNode();
    AddImage(signs, "Band", "", Color::Hex(0x3A0A1C, 0.85f)).At(0, kAlarmHeight).Height(220).StretchX();
    AddWarningSigns(signs, 410, 150);
    effects.trans_tmpCaution =
        AddLabel(signs, "Title", "battle_boss", Outlined(120).Colored(kDanger)).At(0, kAlarmHeight).Size(640, 170);
    effects.object_bossAppear = caution;
    caution.SetActive(false);
}

}  // namespace

void BuildScreenEffects(UI_Manager& hub) {
    Node& root = hub.GetNode().AddChild("ScreenEffects");
    auto& effects = root.Add<UI_AroundEffectManager>();
    hub.mUI_AroundEffectManager = effects;

    // This canvas lies below the HUD, so the darkness covers the field but leaves the gauges
    // readable.
    effects.CG_darkness = AddFaded(AddScreen(root, "DarknessScreen", kDarknessOrder), "Darkness");
    effects.trans_darknessMask = AddCover(effects.CG_darkness->GetNode(), Color::Hex(0x05030C), 1080, 0.45f);
    effects.CG_darkness->GetNode().SetActive(false);

    Node& alarms = AddScreen(root, "Alarms", kAlarmOrder);
    BuildRushBanner(effects, alarms);
    BuildBossCaution(effects, alarms);
    // Added after both banners, so the flash covers them as well.
    effects.CG_bomFlash = AddFaded(alarms, "BombFlash");
    AddImage(effects.CG_bomFlash->GetNode(), "White", "", kText.WithAlpha(0.85f)).Stretch();
    effects.CG_bomFlash->GetNode().SetActive(false);

    // The topmost of the battle's screens, above even the modals. It is left active, since the
    // scene begins behind the closed iris.
    effects.obj_firstScreenInOut = AddBox(AddScreen(root, "IrisScreen", kIrisOrder), "Iris").Stretch();
    effects.trans_clearArea = AddCover(*effects.obj_firstScreenInOut, kOutline, 1000, 0.01f);
}

}  // namespace duskrun
