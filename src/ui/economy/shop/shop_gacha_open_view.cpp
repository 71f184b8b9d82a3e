/*
 * Builds the chest-opening screen and ties it to Shop_GachaOpen. The screen holds a stage for the
 * reveal, a summary with the close button, and a press area that asks for the next piece. One
 * timeline yields both clips, which differ in the moment of the burst, the size of the rays and
 * the sound. Clips find their targets by node path, so names such as "Box/Closed", "Prize" and
 * "Names" have to match those given in AddReveal(). Two events link logic and looks: `opened`
 * picks the chest's pictures, and `entered` tints the rays.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "ui/economy/shop/shop_gacha_open.h"
#include "ui/economy/shop/shop_views.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

using namespace theme;

constexpr float kChestY = -330;
constexpr float kPieceY = 270;
constexpr Vec2 kSummaryCell{240, 320};

// Fills a cell of 240 by 320 from the top: the piece takes 184, the rarity runs from 188 to 232
// and the name from 232 to 312. A larger text box would run out of the cell.
void BuildSummaryIcon(Node& node) {
    node.SetName("Piece");
    auto& icon = RectTransform::Of(node).Size(kSummaryCell).Add<UI_GachaResultItemIconAddUI>();
    icon.itm = AddItemCell(node, "Cell", 184).Anchor(Anchor::Top);
    icon.rarityTxt =
        AddText(node, "Rarity", "", kNumber.Sized(32)).Anchor(Anchor::Top).At(0, -188).Size(kSummaryCell.x, 44);
    icon.itemNameTxt = AddText(node, "Name", "", kNumber.Sized(kMinTextSize).Aligned(Anchor::Top))
                           .Anchor(Anchor::Top)
                           .At(0, -232)
                           .Size(kSummaryCell.x, 80);
}

/// The chest drops in, rattles until `burst` and throws the piece out.
Clip OpeningClip(std::string name, float burst, float raysScale, std::function<void(Node&)> playSound) {
    // Splits the time between 0.25 s, just after the landing, and the burst into five equal
    // swings: 0.06 s each for a burst at 0.55 s, and 0.17 s for one at 1.1 s. `burst` has to be
    // later than 0.34 s, or the stretch key at burst - 0.02 would come before the one at 0.32.
    const float rattle = (burst - 0.25f) / 5;
    Clip clip(std::move(name));
    // Move keys are offsets from the place in the layout, so the box falls 420 units and ends at
    // 0. The prize starts at -330 - 270 = -600, which is the chest's height, and rises to its own
    // place in 0.35 s. The last callback plays the particle system that it finds under the stage,
    // so a second one there could be taken in its stead.
    clip.Move("Box", {{0, Vec2(0, 420)}, {0.2f, Vec2(0), Ease::InQuad}})
        .Stretch("Box", {{0.18f, Vec2(1)},
                         {0.24f, Vec2(1.16f, 0.84f)},
                         {0.32f, Vec2(1)},
                         {burst - 0.02f, Vec2(1.1f, 0.88f)},
                         {burst + 0.06f, Vec2(0.92f, 1.14f)},
                         {burst + 0.3f, Vec2(1), Ease::OutBack}})
        .Turn("Box", {{0.25f, 0},
                      {0.25f + rattle, 5},
                      {0.25f + 2 * rattle, -7},
                      {0.25f + 3 * rattle, 9},
                      {0.25f + 4 * rattle, -9},
                      {burst, 0}})
        .Show("Box/Closed", {{0, true}, {burst, false}})
        .Show("Box/Open", {{0, false}, {burst, true}})
        .Scale("Light", {{burst, 0}, {burst + 0.4f, raysScale, Ease::OutBack}})
        .Scale("Prize", {{burst, 0}, {burst + 0.35f, 1, Ease::OutBack}})
        .Move("Prize", {{burst, Vec2(0, kChestY - kPieceY)}, {burst + 0.35f, Vec2(0), Ease::OutCubic}})
        .Fade("Names", {{burst + 0.2f, 0}, {burst + 0.45f, 1}})
        .Call(burst, std::move(playSound))
        .Call(burst, [](Node& stage) { stage.GetComponentInChildren<ParticleSystem>()->Play(); });
    return clip;
}

void AddReveal(Shop_GachaOpen& opening, Node& screen) {
    Node& stage = AddBox(screen, "Reveal");
    // This is the whole stage and not just the box, so hiding it in ShowResult() also takes away
    // the prize, the names and the light.
    opening.chestObj = stage;
    Node& light = AddBox(stage, "Light").At(0, kPieceY);
    AddRays(light).Size(950);
    AddImage(stage, "Shadow", "fx/shadow").At(0, kChestY - 210).Size(560, 130);
    Node& box = AddBox(stage, "Box").At(0, kChestY);
    // Both pictures start without a sprite and get one when `opened` is raised.
    const auto closed = AddIcon(box, "Closed", {}, 520);
    const auto open = AddIcon(box, "Open", {}, 520);
    // A rare chest gets "chest_rare" and "chest_rare_open", and every other name gets the normal
    // pair. The icons are captured by value, since the handler outlives these locals.
    opening.opened.Bind([closed, open](const std::string& chest) {
        const std::string art = chest == Shop_GachaOpen::kRare ? "icons/item/chest_rare" : "icons/item/chest_normal";
        closed->sprite = Sprite(art);
        open->sprite = Sprite(art + "_open");
    });
    AddBox(stage, "Sparks")
        .At(0, kChestY + 80)
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/star"),
                                              .burst = 40,
                                              .spread = 110,
                                              .lifetime = {0.7f, 1.3f},
                                              .speed = {700, 1700},
                                              .gravity = 1500,
                                              .size = {30, 70},
                                              .spin = {-300, 300},
                                              .color = kGold,
                                              .color2 = kText,
                                              .colorOverLife = {{0.7f, Color::White()}, {1, {1, 1, 1, 0}}}});
    opening.gachaItemIcon = AddItemCell(AddBox(stage, "Prize").At(0, kPieceY), "Cell", 320);
    Node& names = AddBox(stage, "Names").At(0, kPieceY + 300);
    // Lets the clip fade the rarity and the name together through one alpha.
    names.Add<CanvasGroup>();
    opening.gachaItemRarityTxt = AddText(names, "Rarity", "", kTitle).At(0, 50).Size(900, 80);
    opening.gachaItemNameTxt = AddText(names, "Name", "", Outlined(76)).At(0, -40).Size(1000, 100);

    auto& sounds = stage.Add<UI_GachaOpenSE>();
    opening.anim = stage.Add<ClipPlayer>();
    // The sounds are captured by reference. They sit on the same node as the ClipPlayer that calls
    // them.
    opening.anim->Add(
        OpeningClip(Shop_GachaOpen::kOrdinaryClip, 0.55f, 1, [&sounds](Node&) { sounds.PlayGachaNormalSE(); }));
    // An excellent piece bursts at twice the time of an ordinary one and with rays 1.6 times as
    // large, so the longer rattle already tells them apart.
    opening.anim->Add(
        OpeningClip(Shop_GachaOpen::kExcellentClip, 1.1f, 1.6f, [&sounds](Node&) { sounds.PlayGachaSpecialSE(); }));
    // Each beam takes the hue of the rarity but keeps its own alpha. The colour is read at the
    // moment of the event, so the rarity text must have been set by then.
    opening.anim->entered.Bind([&light, rarity = opening.gachaItemRarityTxt](const std::string&) {
        for (const auto& beam : light.GetComponentsInChildren<Image>())
            beam->color = rarity->color.WithAlpha(beam->color.a);
    });
}

void AddSummary(Shop_GachaOpen& opening, Node& screen) {
    Node& summary = AddBox(screen, "Summary").Stretch();
    opening.resultParentObj = summary;
    AddRays(summary, "Rays", kGold.WithAlpha(0.3f)).At(0, 30).Size(1300);
    PopInWhenShown(AddRibbon(summary, "Title", "shop_chest_result").At(0, 660));
    // Four columns of 240 with three gaps of 14 take 1002 of the 1040 in width. Wider cells or a
    // fifth column would not fit.
    const auto grid = AddGrid(summary, "Pieces", kSummaryCell, {14, 20}, 4).Size(1040, 1040);
    grid->centerLastRow = true;
    opening.resultInstPosObj = grid;
    opening.pfGachaResultItemIconAddUI = BuildSummaryIcon;
    const auto close = AddButton(summary, "CloseChest", Accent::Main, {.term = "shop_ok"}).At(0, -660);
    close->onClick.Bind(opening, &Shop_GachaOpen::PushClose);
    opening.pushCloseObj = close;
}

}  // namespace

void BuildChestOpening(Node& parent) {
    // The component sits on the outer node, and only the screen inside is switched on and off, so
    // hiding the screen does not deactivate the component itself.
    auto& opening = AddBox(parent, "ChestOpening").Stretch().Add<Shop_GachaOpen>();
    Node& screen = AddBox(opening.GetNode(), "ChestScreen").Stretch();
    screen.SetActive(false);
    opening.activeObj = screen;
    AddBackdrop(screen);
    AddDim(screen)->color.a = 0.55f;
    AddReveal(opening, screen);
    AddSummary(opening, screen);

    // Covers the whole screen and comes after the summary, so while active it would take taps
    // meant for the close button. ShowResult() switches it off for that reason, and
    // ShowOpenGacha() switches it on again.
    const auto next = AddPressArea(screen, "NextPiece", Feedback::None).Stretch();
    Pulse(AddLabel(next, "Prompt", "shop_tap_to_continue", kHeading).At(0, -760).Size(900, 70));
    next->onClick.Bind(opening, &Shop_GachaOpen::PushNext);
    opening.tapToContinueObj = next;
}

}  // namespace duskrun
