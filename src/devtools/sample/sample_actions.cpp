/*
 * Builds a page of three chests whose behaviour is put together from framework components.
 * Selecting a chest stores its prize in a shared sprite and plays a sequence that fades the old
 * prize out, swaps the picture and fades the new one in. Around that, the cards slide in, an arrow
 * nudges and a row of stars lights up. The functions here set this up once; afterwards the
 * components and a few bound lambdas do the work.
 */
#include "devtools/sample/sample_actions.h"

#include "engine/ui/canvas_group.h"
#include "framework/actions/action_group.h"
#include "framework/actions/action_sequence.h"
#include "framework/actions/elements.h"
#include "framework/actions/reactive_radio_group.h"
#include "framework/ui/move/auto_moves.h"
#include "framework/ui/move/move.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr int kFadeMs = 200;
constexpr float kCardPitch = 310;
constexpr float kSlideStagger = 0.08f;
constexpr int kStars = 3;
constexpr float kStarPitch = 110;
constexpr float kDimStar = 0.25f;
constexpr int kStarLightMs = 250;
// Shorter than the time a star takes to light, so neighbours overlap by 30 ms.
constexpr int kBetweenStarsMs = 220;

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
    // An offset from the card's own place, not a spot on the page: the card comes in from 1080 to
    // the right.
    move.TargetPosition = {1080, 0};
    move.Ease = Ease::OutBack;
    move.DelaySec = delay;
}

void AddFadeStep(Node& sequence, CanvasGroup& target, float alpha) {
    // The player sits on a child, while the step that plays it is added to the sequence's own
    // node, in line with the other steps. The order of the calls is therefore the order of the
    // steps.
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
    // Looks at `next` when the step runs, not when it is bound, so a choice made during the
    // fade-out still shows the latest prize.
    node.Add<QXActionSequence_Event>().Event.Bind([&prize, next] { prize.sprite = *next; });
    AddFadeStep(node, opacity, 1);
    return sequence;
}

/// While it is selected, the chest is open and lit.
QXButton2& MakeChestButton(Node& card, const Chest& chest) {
    Image& icon = AddIcon(card, "Icon", chest.picture, 210);
    auto& button = card.Add<QXButton2>();
    // One table serves both tints. Its two entries share the condition objects of the two actions,
    // so picture and colour depend on the same state.
    const auto tints = std::make_shared<QXAction_Tint_SO>();
    for (const bool selected : {true, false}) {
        QXAction& action = ActionOn(button, State::ToSelectedOrNon(selected));
        auto& look = action.Add<Elements::SetImage>();
        look.Target = icon;
        // A chest needs two pictures: for icons/item/chest_rare there must be an
        // icons/item/chest_rare_open as well.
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

/// Sets every target to `alpha` over `durationMs`, when its player is handed the event of entering the page.
void AddFadeOnEnter(QXActionPlayer& player, const std::vector<Ref<CanvasGroup>>& targets, float alpha, int durationMs) {
    QXAction& action = ActionOn(player, State::Enter);
    for (const Ref<CanvasGroup>& target : targets) {
        auto& fade = action.Add<Elements::FadeCanvasGroup>();
        fade.Target = target;
        fade.EndValue = alpha;
        fade.Duration = durationMs;
    }
}

/// A row of stars that rises into place whenever the page is shown, and then lights one star after another.
void AddStarRow(Node& page) {
    Node& row = AddBox(page, "Stars").Anchor(Anchor::Bottom).At(0, 24).Size(kStars * kStarPitch, 100);
    auto& rise = row.Add<QXMove>();
    rise.StartValue = {
        .PositionMode = QXMoves::PositionMode::直接入力, .SaveValueOnEnable = true, .ManualValue = {0, -90}};
    // The end is taken from where the row stands when it is enabled, so its resting place is set
    // in At() alone.
    rise.EndValue.SaveValueOnEnable = true;
    rise.Duration = 0.35f;
    rise.Ease = Ease::OutBack;

    // The group hands its event to the players of its children in turn: first the one that dims every star,
    // then each star's own.
    auto& group = row.Add<QXActionGroup>();
    group.FirstDelayMSec = 0;
    group.EachDelayMSec = kBetweenStarsMs;
    // Has to be the first child. After the stars, it would darken them again once they were lit.
    auto& dim = row.AddChild("Dim").Add<QXActionPlayer_AutoPlay>();
    std::vector<Ref<CanvasGroup>> stars;
    for (int index = 0; index < kStars; ++index) {
        // Index 1 is the middle one of three, so the stars land at -110, 0 and 110. Another count
        // needs another middle.
        Node& star = AddIcon(row, fmt::format("Star{}", index + 1), "icons/ui/star", 90)
                         .At((static_cast<float>(index) - 1) * kStarPitch, 0)
                         .GetNode();
        auto& glow = star.Add<CanvasGroup>();
        glow.alpha = kDimStar;
        stars.emplace_back(glow);
        AddFadeOnEnter(star.Add<QXActionPlayer_AutoPlay>(), {glow}, 1, kStarLightMs);
    }
    // Filled in last, when the list holds all the stars; a duration of 0 dims them at once.
    AddFadeOnEnter(dim, stars, kDimStar, 0);
}

/// An arrow that keeps nudging up at the chests.
void AddNudge(Node& page) {
    Node& arrow = AddIcon(page, "Nudge", "icons/ui/arrow_up", 64).At(0, 8).GetNode();
    auto& nudge = arrow.Add<QXMove_GoToEnd>();
    nudge.Axis = QXAutoMoves::Axis::Anchor2D_Recttransform;
    nudge.PositionMode = QXAutoMoves::PositionMode::入力した数値を使う;
    nudge.RelativeMode = QXAutoMoves::Relative::この数値を加算する;
    nudge.TargetPosition = {0, 18};
    nudge.Duration = 0.6f;
    nudge.Ease = Ease::InOutSine;
    nudge.LoopNum = -1;
}

}  // namespace

void BuildSampleActions(Node& page) {
    const Chest chests[] = {{"SmallChest", "icons/item/chest_small", "icons/item/coins_2"},
                            {"PlainChest", "icons/item/chest_normal", "icons/ui/gift"},
                            {"RareChest", "icons/item/chest_rare", "icons/item/gems_3"}};
    AddLabel(page, "Hint", "sample_chest_hint", kHeading).Anchor(Anchor::Top).At(0, -50).Width(900);
    AddRays(page).At(0, -210).Size(520);
    // Holds no prize until the first choice. The handlers below fill it before they call Play(),
    // so the swap step has a picture to show.
    const auto next = std::make_shared<Sprite>();
    QXActionSequence& swap = AddPrizeSwap(AddIcon(page, "Prize", chests[0].prize, 280).At(0, -210), next);

    Node& row = AddBox(page, "Chests").At(0, 190).Size(920, 290);
    row.Add<QXButton2_RadioGroup>();
    float place = 0;
    for (const Chest& chest : chests) {
        Node& card = AddPanel(row, chest.name, PanelKind::Card).At((place - 1) * kCardPitch, 0).Size(280, 290);
        // The place goes up only after the card's position and delay have used it: -310, 0 and
        // 310, with delays of 0, 0.08 and 0.16 s.
        AddSlideIn(card, kSlideStagger * place++);
        QXAction& chosen = ActionOn(MakeChestButton(card, chest), State::Selected);
        // The prize is captured as a Sprite of its own, because `chest` refers to an array that
        // ends with this function while the handler lives on.
        chosen.Add<Elements::EngineEvent>().Event.Bind([&swap, next, prize = Sprite(chest.prize)] {
            *next = prize;
            swap.Play();
        });
    }
    AddNudge(page);
    AddStarRow(page);
}

}  // namespace duskrun
