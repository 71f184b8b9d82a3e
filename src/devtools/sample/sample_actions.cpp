#include "devtools/sample/sample_actions.h"

#include "engine/ui/canvas_group.h"
#include "framework/actions/action_sequence.h"
#include "framework/actions/elements.h"
#include "framework/actions/reactive_radio_group.h"
#include "framework/ui/move/auto_moves.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr int kFadeMs = 200;
constexpr float kCardPitch = 310;
constexpr float kSlideStagger = 0.08f;

struct Chest {
    std::string name;
    std::string picture;
    std::string prize;
};

QXAction& ActionOn(QXActionPlayer& player, const State& entered) {
    QXAction& action = player.AddAction();
    action.Condition = std::make_shared<C0002_Simple1>(entered);
    return action;
}

void AddSlideIn(Node& node, float delay) {
    auto& move = node.Add<QXMove_ComeHere>();
    move.Axis = QXAutoMoves::Axis::Anchor2D_Recttransform;
    move.PositionMode = QXAutoMoves::PositionMode::入力した数値を使う;
    move.RelativeMode = QXAutoMoves::Relative::この数値を加算する;
    move.TargetPosition = {1080, 0};
    move.Ease = Ease::OutBack;
    move.DelaySec = delay;
}

void AddFadeStep(Node& sequence, CanvasGroup& target, float alpha) {
    auto& player = sequence.AddChild("Fade").Add<QXActionPlayer>();
    auto& fade = player.AddAction().Add<Elements::FadeCanvasGroup>();
    fade.Target = target;
    fade.EndValue = alpha;
    fade.Duration = kFadeMs;
    sequence.Add<QXActionSequence_Play>().Targets = {player};
}

/// Fades the prize out, changes its picture to that of `next`, and fades it in again.
QXActionSequence& AddPrizeSwap(Image& prize, std::shared_ptr<const Sprite> next) {
    auto& opacity = prize.GetNode().Add<CanvasGroup>();
    Node& node = prize.GetNode().AddChild("Swap");
    auto& sequence = node.Add<QXActionSequence>();
    AddFadeStep(node, opacity, 0);
    node.Add<QXActionSequence_Event>().Event.Bind([&prize, next] { prize.sprite = *next; });
    AddFadeStep(node, opacity, 1);
    return sequence;
}

/// While it is selected, the chest is open and lit.
QXButton2& MakeChestButton(Node& card, const Chest& chest) {
    Image& icon = AddIcon(card, "Icon", chest.picture, 210);
    auto& button = card.Add<QXButton2>();
    const auto tints = std::make_shared<QXAction_Tint_SO>();
    for (const bool selected : {true, false}) {
        QXAction& action = ActionOn(button, State::ToSelectedOrNon(selected));
        auto& look = action.Add<Elements::SetImage>();
        look.Target = icon;
        look.Sprite = Sprite(selected ? chest.picture + "_open" : chest.picture);

        Data_Tween<Color>& entry = tints->Array.emplace_back();
        entry.Condition = action.Condition;
        entry.EndValue = selected ? Color::White() : Color::Hex(0x8A82A6);
        auto& tint = action.Add<Elements::Tint2D>();
        tint.SO = tints;
        tint.Targets = {icon};
    }
    return button;
}

}  // namespace

void BuildSampleActions(Node& page) {
    const Chest chests[] = {{"SmallChest", "icons/item/chest_small", "icons/item/coins_2"},
                            {"PlainChest", "icons/item/chest_normal", "icons/ui/gift"},
                            {"RareChest", "icons/item/chest_rare", "icons/item/gems_3"}};
    AddLabel(page, "Hint", "sample_chest_hint", kHeading).Anchor(Anchor::Top).At(0, -50).Width(900);
    AddRays(page).At(0, -210).Size(520);
    const auto next = std::make_shared<Sprite>();
    QXActionSequence& swap = AddPrizeSwap(AddIcon(page, "Prize", chests[0].prize, 280).At(0, -210), next);

    Node& row = AddBox(page, "Chests").At(0, 190).Size(920, 290);
    row.Add<QXButton2_RadioGroup>();
    float place = 0;
    for (const Chest& chest : chests) {
        Node& card = AddPanel(row, chest.name, PanelKind::Card).At((place - 1) * kCardPitch, 0).Size(280, 290);
        AddSlideIn(card, kSlideStagger * place++);
        QXAction& chosen = ActionOn(MakeChestButton(card, chest), State::Selected);
        chosen.Add<Elements::EngineEvent>().Event.Bind([&swap, next, prize = Sprite(chest.prize)] {
            *next = prize;
            swap.Play();
        });
    }
}

}  // namespace duskrun
