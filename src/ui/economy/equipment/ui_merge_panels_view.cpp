/*
 * Builds the node trees of the two merge popups and wires them to UI_EquipMergeResult and
 * UI_MergeAllResult. Both start from the same hidden root and use the same slam clip, named
 * "Default" because that is the name the Init methods play. The popup for one merge extends that
 * clip into a timeline that brings in its boxes and, last, the area that closes it. The merge-all
 * popup gets a builder for its cells instead, and leaves the pacing to its coroutine.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "ui/economy/equipment/equipment_views.h"
#include "ui/economy/equipment/ui_merge_panels.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

using namespace theme;

/// A hidden screen that blacks out what lies under it, with the ribbon of a success. Any dim would still let the
/// merge guide's texts show through.
Node& AddCelebration(Node& overlay, std::string name) {
    Node& root = AddBox(overlay, std::move(name)).Stretch();
    root.SetActive(false);
    AddDim(root)->color = kDim.WithAlpha(1);
    PopInWhenShown(AddRibbon(root, "Title", "merge_success").At(0, 640));
    return root;
}

// Speed and size follow `reach`: 170 gives speeds of 340 to 680 and sizes of 13.6 to 27.2, while
// 520 gives speeds of 1040 to 2080 and sizes of 41.6 to 83.2.
ParticleSystem& AddSparkles(Node& parent, int count, float reach) {
    return AddBox(parent, "Sparkles")
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/star"),
                                              .burst = count,
                                              .lifetime = {0.5f, 0.9f},
                                              .speed = {reach * 2, reach * 4},
                                              .drag = 4,
                                              .size = {reach * 0.08f, reach * 0.16f},
                                              .spin = {-200, 200},
                                              .color = kGold,
                                              .color2 = Color::White()});
}

/// The piece slams down, and sparkles as it lands.
Clip Slam(Node& cell, Ref<ParticleSystem> sparkles, float seconds) {
    // The cell shrinks from 2.4 times its size to 0.9 at `seconds`, when the callback fires, and
    // settles at 1 a further 0.2 s later. The callback holds its own Ref to the sparkles, since it
    // runs long after this function has returned.
    return Clip("Default")
        .Scale(cell, {{0, 2.4f}, {seconds, 0.9f, Ease::InQuad}, {seconds + 0.2f, 1, Ease::OutBack}})
        .Call(seconds, [sparkles](Node&) {
            sparkles->Play();
            PlayMergeIconSound();
        });
}

// Serves as the template that UI_MergeAllResult::InitShow() instantiates for each piece. The
// landing at 0.1 s matches the 100 ms between pieces, so one piece lands about when the next
// appears.
void BuildMergeAllElement(Node& node) {
    RectTransform::Of(node);
    node.SetName("Merged");
    auto& element = node.Add<UI_MergeAllElement>();
    ParticleSystem& sparkles = AddSparkles(node, 8, 170);
    element.ui_Item = AddItemCell(node, "Piece");
    element.anim = node.Add<ClipPlayer>().Add(Slam(element.ui_Item->GetNode(), sparkles, 0.1f));
}

}  // namespace

UI_EquipMergeResult& AddMergeResult(Node& overlay) {
    Node& root = AddCelebration(overlay, "MergeResult");
    auto& result = root.Add<UI_EquipMergeResult>();
    Node& stand = AddBox(root, "Stand").At(0, 290);
    Node& light = AddBox(stand, "Light");
    AddRays(light).Size(760);
    ParticleSystem& sparkles = AddSparkles(stand, 36, 520);
    result.itemElement = AddItemCell(stand, "Piece", 280);
    result.itemName = AddText(root, "Name", "", kTitle).At(0, 40).Width(960);

    Node& values = AddPanel(root, "Values").At(0, -170).Size(820, 260);
    AddComparison(values, result.comparison).Width(750);
    Node& skill = AddPanel(root, "Skill", PanelKind::Highlight).At(0, -430).Size(820, 210);
    // InitShow() switches this whole box off when the new piece has no ability text. The clip
    // below only scales it and does not decide whether it is active.
    result.afterAbilityObj = skill;
    AddLabel(skill, "Title", "merge_new_skill", kNumber.Colored(kGold)).Anchor(Anchor::Top).At(0, -20);
    result.comparison.afterAbilityText = AddText(skill, "Text").Stretch({30, 74, 30, 24});

    // It comes late, so that a second tap on "Merge" does not close the popup unseen.
    const auto close = AddPressArea(root, "Continue", Feedback::SoundOnly).Stretch();
    close->onClick.Bind(result, &UI_EquipMergeResult::PushClose);
    Pulse(AddLabel(close, "Hint", "merge_tap_to_close", kNumber).At(0, -700));

    // Grows from nothing at `time` to full size 0.25 s later, so the values that start at 0.55 s
    // are complete at 0.8 s.
    const auto popInAt = [](float time) { return Curve<float>{{time, 0}, {time + 0.25f, 1, Ease::OutBack}}; };
    // The piece lands at 0.25 s as the light opens, the values and their sound follow at 0.55 s,
    // the skill at 0.75 s and the closing area at 0.8 s. Whoever shifts these times should keep
    // the sound on the values and the closing area late.
    result.anim = root.Add<ClipPlayer>().Add(Slam(result.itemElement->GetNode(), sparkles, 0.25f)
                                                 .Scale(light, popInAt(0.25f))
                                                 .Scale(values, popInAt(0.55f))
                                                 .Scale(skill, popInAt(0.75f))
                                                 .Call(0.55f, [](Node&) { PlayMergeStatusSound(); })
                                                 .Show(close.GetNode(), {{0, false}, {0.8f, true}}));
    return result;
}

UI_MergeAllResult& AddMergeAllResult(Node& overlay) {
    Node& root = AddCelebration(overlay, "MergeAllResult");
    auto& result = root.Add<UI_MergeAllResult>();
    // The root carries the component and is also the node that InitShow() activates and
    // PushScreen() hides.
    result.enableObj = root;
    AddRays(root, "Rays", kGold.WithAlpha(0.6f)).At(0, -40).Size(1100);
    result.mergeElenent = BuildMergeAllElement;
    AddPressArea(root, "Continue", Feedback::SoundOnly).Stretch()->onClick.Bind(result, &UI_MergeAllResult::PushScreen);
    Pulse(AddLabel(root, "Hint", "merge_tap_to_close", kNumber).At(0, -700));

    ScrollView& list = AddScrollList(root, "Pieces").At(0, -40).Size(1040, 1140);
    list.content->Pivot(Anchor::Center);
    // The list lies over the middle of the press area, so it carries the same handler, and a tap
    // on the pieces counts like one beside them.
    MakeButton(list.GetNode(), Feedback::SoundOnly).onClick.Bind(result, &UI_MergeAllResult::PushScreen);
    result.instObj = AddCellGrid(list, "Grid");
    result.instObj->GetComponent<GridLayout>()->centerLastRow = true;
    return result;
}

}  // namespace duskrun
