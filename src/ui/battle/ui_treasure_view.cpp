/*
 * Builds the two screens of a treasure, the chest and the list of its skills, and registers both
 * with the hub, through which the two components reach each other. The chest's looks are clips
 * that its component starts by trigger name, and the clips find their targets by node path. Clip
 * names, node names and the triggers in the component therefore have to change together. The
 * clips, the coin fountain and the component's waits run in unscaled time, so they also play while
 * the fight is halted.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_treasure_open_mod.h"
#include "ui/battle/ui_tresure_get_skills.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr int kMostSkills = 5;
constexpr float kChestY = -60;
/// Past the screen's edges, notch and all.
constexpr float kVeilOverhang = 400;

/// A clip that starts from a given look of the chest screen.
Clip Stage(std::string name, bool isOpen, bool asksForTap) {
    // Sets all of these nodes at time 0, so a clip looks right whichever clip it interrupts. The
    // prompt and the coins share one place on the screen, which is why exactly one of them is
    // shown.
    return Clip(std::move(name))
        .Show("Chest/Closed", {{0, !isOpen}})
        .Show("Chest/Open", {{0, isOpen}})
        .Show("Light", {{0, isOpen}})
        .Show("Prompt", {{0, asksForTap}})
        .Show("Coins", {{0, !asksForTap}});
}

// The three chest sizes share this clip and differ in the colour of the light and the number of
// coins.
Clip Opening(std::string name, Color light, int coins) {
    const auto burst = [light, coins](Node& screen) {
        screen.Find("Light/Rays")->GetComponent<Image>()->color = light;
        screen.Find("Fountain")->GetComponent<ParticleSystem>()->settings.rate = static_cast<float>(coins);
        screen.Find("Fountain")->GetComponent<ParticleSystem>()->Play();
    };
    // The burst is called at time 0, and sets the colour and the rate before it starts the
    // particles. The light grows from nothing, while the chest is squashed, shoots up and springs
    // back to its normal shape.
    return Stage(std::move(name), true, false)
        .Call(0, burst)
        .Scale("Light", {{0, 0}, {0.5f, 1, Ease::OutBack}})
        .Stretch("Chest", {{0, {1.3f, 0.7f}}, {0.15f, {0.9f, 1.25f}}, {0.6f, {1, 1}, Ease::OutElastic}});
}

// `In` leads into `Wait`, which loops until a tap. `Tap` loops as well, until one of the `Open`
// triggers replaces it: its 0.2 seconds repeat about ten times in the 2000 ms that the component
// waits.
ClipPlayer& AddChestClips(Node& screen) {
    auto& clips = screen.Add<ClipPlayer>();
    clips.unscaled = true;
    clips.Add(Stage("In", false, true).Move("Chest", {{0, {0, 900}}, {0.6f, {0, 0}, Ease::OutBounce}}).Then("Wait"))
        .Add(Stage("Wait", false, true)
                 .Scale("Chest", {{0, 1}, {0.5f, 1.06f, Ease::InOutSine}, {1, 1, Ease::InOutSine}})
                 .Loop())
        .Add(Stage("Tap", false, false)
                 .Turn("Chest", {{0, 0}, {0.05f, 6}, {0.15f, -6}, {0.2f, 0}})
                 .Move("Chest", {{0, {0, 0}}, {0.1f, {0, 26}}, {0.2f, {0, 0}}})
                 .Loop())
        .Add(Opening("Open_S", kSecond, 10))
        .Add(Opening("Open_M", kGold, 24))
        .Add(Opening("Open_L", kDanger, 60));
    return clips;
}

UI_TreasureOpenMod& BuildChest(Node& screen) {
    auto& chest = screen.Add<UI_TreasureOpenMod>();
    PopInWhenShown(AddRibbon(screen, "Title", "battle_treasure").At(0, 700).Size(780, 150));
    AddGlow(screen).At(0, kChestY).Size(900);
    // The rays hang under a box of their own, which the opening clips scale from 0 to 1, so the
    // size given here stays the final one.
    AddRays(AddBox(screen, "Light").At(0, kChestY + 60)).Size(1400);
    AddBox(screen, "Fountain")
        .At(0, kChestY + 80)
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("icons/item/coin"),
                                              .duration = 2.2f,
                                              .burst = 10,
                                              .spread = 60,
                                              .lifetime = 1.5f,
                                              .speed = {900, 1500},
                                              .gravity = 2000,
                                              .size = {60, 96},
                                              .spin = {-300, 300},
                                              .colorOverLife = {{0.8f, Color::White()}, {1, {1, 1, 1, 0}}},
                                              .unscaled = true});
    Node& box = AddBox(screen, "Chest").At(0, kChestY);
    // Both pictures lie in the same box: the clips move, turn and stretch the box, and swap the
    // pictures by showing one and hiding the other.
    AddIcon(box, "Closed", "icons/item/chest_rare", 520);
    AddIcon(box, "Open", "icons/item/chest_rare_open", 520);
    Pulse(AddLabel(screen, "Prompt", "battle_tap_to_open", kTitle).At(0, -460).Size(900, 90));

    const auto coins = AddImage(screen, "Coins", "ui/pill").At(0, -460).Size(420, 120);
    AddIcon(coins, "Icon", "icons/item/coin", 130).Anchor(Anchor::Left).At(-10, 0);
    chest.tmp_getCoin = AddText(coins, "Count", "0", Outlined(76).Colored(kGold)).Stretch({110, 0, 20, 0});
    // The coin pill has a player of its own, so its `Confirm` bounce can run while the chest's
    // player is busy with another clip.
    chest.anim_coin = coins.Add<ClipPlayer>();
    chest.anim_coin->unscaled = true;
    chest.anim_coin->Add(Clip("Confirm").Scale("", {{0, 1}, {0.1f, 1.35f}, {0.45f, 1, Ease::OutBack}}));

    chest.anim = AddChestClips(screen);
    // The whole screen takes the tap, not just the chest. The area stays active throughout, and
    // the component's state decides whether a tap counts.
    AddPressArea(screen, "OpenChest", Feedback::None)
        .Stretch()
        ->onClick.Bind(chest, &UI_TreasureOpenMod::OnClickCallBack_TreasureOpen);
    return chest;
}

UI_TresureGetSkills& BuildSkills(Node& screen) {
    auto& skills = screen.Add<UI_TresureGetSkills>();
    PopInWhenShown(AddRibbon(screen, "Title", "battle_treasure").At(0, 700).Size(780, 150));
    Node& cards = AddColumn(screen, "Cards", 12).At(0, -20).Size(1000, 1240);
    for (int i = 0; i < kMostSkills; ++i) {
        // Five compact cards fill the column: 5 * 236 + 4 * 12 = 1228 of its 1240. Their number
        // must not fall below the largest roll, since the component indexes the cards by the
        // number dealt.
        skills.array_skillContents.emplace_back(BuildSkillCard(cards, fmt::format("Prize{}", i), true));
        // The cards are switched on one after another when the result is revealed, so they pop in
        // one by one.
        PopInWhenShown(skills.array_skillContents.back()->GetNode());
    }
    const auto ok = AddButton(screen, "TreasureOK", Accent::Main, {.term = "battle_ok"}).At(0, -760).Width(460);
    ok->onClick.Bind(skills, &UI_TresureGetSkills::ButtonCallBack_CheckClick);
    // The component keeps the button as a plain node, to hide it until the last card has appeared.
    skills.mButton_treasureCheck = ok;
    const auto more = AddIconButton(screen, "OneMoreChest", "icons/ui/ad", Accent::Second).At(340, -760).Hidden();
    more->onClick.Bind(skills, &UI_TresureGetSkills::ButtonCallBack_OneMoreTresure);
    skills.obj_oneMoreButton = more;
    return skills;
}

}  // namespace

void BuildTreasure(UI_Manager& hub, Node& modals) {
    // Both references have to be set before the loop below, which reads them to add the grounds.
    hub.mUI_TreasureOpenMod = BuildChest(AddModal(modals, "Treasure"));
    hub.mUI_TresureGetSkills = BuildSkills(AddModal(modals, "TreasureSkills"));
    // Both lie on an opaque ground, as large as a dim: the mission panel and the numbers of the halted fight would
    // otherwise show around the ribbon, and the closed chest and its coins between the cards.
    for (Node* screen : {&hub.mUI_TreasureOpenMod->GetNode(), &hub.mUI_TresureGetSkills->GetNode()})
        AddImage(*screen, "Veil", "", kBackground).Stretch(-kVeilOverhang).GetNode().SetSiblingIndex(1);
}

}  // namespace duskrun
