#include "ui/widgets/ui_treasure_button.h"

#include "engine/anim/clip_player.h"
#include "framework/ui/button/simple_handlers.h"
#include "ui/theme/theme.h"

namespace duskrun {

void UI_TreasureButton::Init(MissionStateType state, int requireAmount, std::function<void()> act) {
    missionState = state;
    openAct = std::move(act);
    requiredPointText->GetNode().SetActive(requireAmount > 0);
    requiredPointText->SetText(std::to_string(requireAmount));
    if (state == MissionStateType::ClearClaim) anim->Play("Opened");
    if (state == MissionStateType::Clear) anim->Play("Claime");
    if (state == MissionStateType::NoClear) anim->Play("Default");
}

void UI_TreasureButton::ChangeImage(const ItemElementData& itm) {
    chestImage->SetEnabled(false);
    replaceItemImage->GetNode().SetActive(true);
    replaceItemImage->Init(itm);
}

void UI_TreasureButton::PushButton() {
    // A copy, since opening redraws the screen, which sets this button up anew.
    if (const auto open = openAct; open && missionState == MissionStateType::Clear) open();
}

theme::Placed<UI_TreasureButton> AddTreasureButton(Node& parent, std::string name) {
    using namespace theme;
    const auto press = AddPressArea(parent, std::move(name)).Size(120);
    auto& button = press.Add<UI_TreasureButton>();
    press->onClick.Bind(button, &UI_TreasureButton::PushButton);
    AddGlow(press).Size(220).Hidden();
    Node& body = AddBox(press, "Body").Stretch();
    // Only the chest shrinks under a finger. The number that hangs far below it stays still, so that a finger resting
    // on its lower part is not left behind.
    press->GetComponent<QXButtonSimpleScale>()->scaleChangeTransform = body;
    button.chestImage = AddIcon(body, "Chest", "icons/item/chest_small", 120);
    button.replaceItemImage = AddItemCell(body, "Reward", 120).Hidden();
    AddIcon(press, "Done", "icons/ui/check", 64).Anchor(Anchor::BottomRight).At(10, -6).Hidden();
    // Below a gauge that the chest stands on.
    button.requiredPointText = AddText(press, "Points", "", kNumber).Anchor(Anchor::Bottom).At(0, -98).Size(140, 44);

    const auto look = [chest = button.chestImage](std::string clip, bool isReady, bool isOpen) {
        const Sprite picture(isOpen ? "icons/item/chest_small_open" : "icons/item/chest_small");
        return Clip(std::move(clip))
            .Show("Glow", {{0, isReady}})
            .Show("Done", {{0, isOpen}})
            .Drive("", {{0, 0}}, [chest, picture](Node&, float) { chest->sprite = picture; });
    };
    button.anim = press.Add<ClipPlayer>();
    button.anim->Add(look("Default", false, false))
        .Add(look("Claime", true, false)
                 .Turn("Body", {{0, 0}, {0.08f, 9}, {0.22f, -9}, {0.34f, 6}, {0.44f, 0}})
                 .Lasting(1.1f)
                 .Loop())
        .Add(look("Opened", false, true));
    return button;
}

}  // namespace duskrun
