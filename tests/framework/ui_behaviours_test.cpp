/*
 * Checks the smaller UI helpers one by one: tweens with named states and their groups, the
 * pendulum, timed destruction, statuses and the safe area panel. The tween tests share the Grower
 * recipe and read scale, visibility and completion after stepping time. The other tests set up a
 * component directly and read its effect on the node.
 */
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "framework/ui/auto/auto_motion.h"
#include "framework/ui/auto/auto_objects.h"
#include "framework/ui/auto/safe_area.h"
#include "framework/ui/auto/ui_status.h"
#include "framework/ui/tween/state_tween.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

using UiBehaviours = EngineTest;

/// Grows to 3 in "Enter"; shrinks to 0 and hides in "Exit". Each takes 200 ms.
void Grower(Node& node) {
    auto& tween = node.Add<QXTween>();
    // Keeps a state from starting by itself, so the node rests until a test or a group plays it.
    tween.autoPlay.clear();
    tween.Find("Exit")->inactiveOnComplete = true;
    AddSimpleScale(node).soArray = {{.duration = 200, .endValue = 3}, {.duration = 200, .endValue = 0}};
}

TEST_F(UiBehaviours, PriorityDecidesWhichStatesFinish) {
    // Enter runs at priority 5. An Exit at 4 is turned away, at 5 both states finish with Enter
    // first, and at 6 Exit takes over and Enter never completes.
    for (const auto& [exitPriority, expected] : {std::pair{4, "Enter"}, {5, "EnterExit"}, {6, "Exit"}}) {
        QXTween& tween = *Instantiate(Grower).GetComponent<QXTween>();
        std::string finished;
        for (auto& state : tween.stateDataArray) state.onComplete.Add([&] { finished += state.Name; });
        tween.Play("Enter", 5);
        Step(3);
        tween.Play("exit");
        tween.Play("Exit", exitPriority);
        StepSeconds(0.3f);
        EXPECT_EQ(finished, expected);
    }
}

TEST_F(UiBehaviours, AStateShowsAHiddenObjectAndHidingRestoresItsLook) {
    Node& node = Instantiate([](Node& made) {
        Grower(made);
        made.SetActive(false);
    });
    QXTween& tween = *node.GetComponent<QXTween>();
    // Lets the tween run although the time scale is set to 0 below.
    tween.ignoreTimeScale = true;
    tween.Find("Enter")->delay = 300;
    Time::SetScale(0);
    tween.Play("Enter");
    StepSeconds(0.25f);
    EXPECT_FALSE(node.IsActive());
    // The state shows the object once its 300 ms delay is over and finishes at 500 ms; this check
    // falls at 550 ms.
    StepSeconds(0.3f);
    EXPECT_TRUE(node.IsActive());
    EXPECT_EQ(node.LocalScale(), Vec2(3));
    tween.Play("Exit");
    StepSeconds(0.3f);
    EXPECT_FALSE(node.IsActive());
    // Exit shrinks to 0, but hiding the object brings back its original scale of 1, ready for the
    // next showing.
    EXPECT_EQ(node.LocalScale(), Vec2(1));
}

TEST_F(UiBehaviours, AGroupStartsItsChildrenInTurnAndEndsWithTheLast) {
    Node& node = Instantiate([](Node& made) {
        made.Add<QXTweenGroup>();
        for (int i = 0; i < 3; ++i) Grower(made.AddChild("Child"));
    });
    bool done = false;
    node.GetComponent<QXTweenGroup>()->Find("Enter")->onComplete.Add([&] { done = true; });
    // The group starts by itself, one child every 100 ms. The checks at 50, 150 and 250 ms each
    // fall between two starts.
    for (int shown = 1; shown <= 3; ++shown) {
        StepSeconds(shown == 1 ? 0.05f : 0.1f);
        EXPECT_EQ(std::ranges::count_if(node.Children(), &Node::IsActive), shown);
    }
    StepSeconds(0.1f);
    // The last child starts at 200 ms and takes 200 ms, so the group is unfinished at 350 ms and
    // done at 450 ms.
    EXPECT_FALSE(done);
    StepSeconds(0.1f);
    EXPECT_TRUE(done);
}

TEST_F(UiBehaviours, APendulumSwingsAroundWhereOthersPutIt) {
    Node& node = Node::Create("Swing");
    node.Add<AutoScale_Pendulum>().canMoveByOther = true;
    StepSeconds(1);
    EXPECT_NEAR(node.LocalScale().y, 1.1f, 1e-3f);
    // At the top of its swing, 0.1 above 1, the scale is moved by 1. The centre moves along to 2,
    // so the opposite end two seconds later is 1.9.
    node.SetLocalScale(node.LocalScale() + 1.0f);
    StepSeconds(2);
    EXPECT_NEAR(node.LocalScale().y, 1.9f, 1e-3f);
}

TEST_F(UiBehaviours, HidingAnObjectCallsOffItsCountdown) {
    const Ref<Node> left = Node::Create("Left"), hidden = Node::Create("Hidden");
    left->Add<AutoDestroyObject>();
    hidden->Add<AutoDestroyObject>();
    hidden->SetActive(false);
    // Showing the object again does not restart the countdown, so it outlives its twin.
    hidden->SetActive(true);
    StepSeconds(1.1f);
    EXPECT_FALSE(left);
    EXPECT_TRUE(hidden);
}

TEST_F(UiBehaviours, AStatusUndoesTheOneBefore) {
    Node& mark = Node::Create("Mark");
    auto& status = Node::Create("Widget").Add<AutoUIStatus>();
    status.statusList.push_back({.StatusName = "Done", .showOnActivate = {mark}, .hideOnDeactivate = {mark}});
    status.ActivateStatus("Done");
    status.ActivateStatus("Done");
    status.ActivateStatus("Unknown");
    // An unknown name is passed over, but an index beyond the list throws: Default is 0 and Done
    // is 1.
    EXPECT_THROW(status.ActivateStatus(2), std::out_of_range);
    EXPECT_TRUE(mark.IsActive());
    status.ActivateStatus("Default");
    EXPECT_FALSE(mark.IsActive());
    // Done is no longer the current status, so this leaves Default in place.
    status.DeActivateStatus("Done");
    EXPECT_EQ(status.CurrentStatus(), 0);
}

TEST_F(UiBehaviours, TheSafeAreaPanelShrinksToKeepItsRoom) {
    const Vec2 window = Screen::PixelSize();
    Screen::SetWindowSize(1080, 2400);
    Screen::SetSafeInsets(100, 100);
    Node& screen = Node::Create("Screen");
    RectTransform& box = QXCanvas_SafeArea::AddTo(screen.AddChild("Panel")).Box();
    // The screen is put back before the checks, which read what the panel was given when it was
    // added.
    Screen::SetSafeInsets(0, 0);
    Screen::SetWindowSize(int(window.x), int(window.y));

    // The insets leave 2200 of 2400 pixels, a scale of 0.9167. The anchors span 1.0909 in width,
    // and 1.0909 * 0.9167 is 1, so the shrunken panel still fills the full width.
    EXPECT_LT(Distance(box.AnchorMin(), {-0.0417f, 0}), 1e-3f);
    EXPECT_LT(Distance(box.AnchorMax(), {1.0492f, 1}), 1e-3f);
    EXPECT_NEAR(box.GetNode().LocalScale().x, 0.9167f, 1e-3f);
    EXPECT_EQ(screen.Child(0).Name(), "[UnsafeArea]");
}

}  // namespace
}  // namespace duskrun
