/*
 * Plays moves of 100 units on a panel and checks its height at chosen moments, also after it was
 * hidden and shown again. Make applies the shared settings and then the test's own, and the moves
 * start by being built or shown, save for one call of PlayMove. The motion is linear, so a height
 * can be worked out from the time passed.
 */
#include "framework/ui/move/auto_moves.h"
#include "framework/ui/move/move.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

class MovesTest : public EngineTest {
protected:
    /// A move of one second over 100 units upward.
    template <class Move>
    Move& Make(Node& owner, const std::function<void(Move&)>& setUp) {
        Ref<Move> move;
        // setUp comes last but still inside Build, so a test can replace the defaults before the
        // build ends.
        world.Build([&] {
            move = owner.Add<Move>();
            move->Duration = 1;
            move->Ease = Ease::Linear;
            if constexpr (std::same_as<Move, QXMove>) {
                move->EndValue = {.PositionMode = QXMoves::PositionMode::直接入力, .ManualValue = {0, 100}};
            } else {
                move->PositionMode = QXAutoMoves::PositionMode::入力した数値を使う;
                move->RelativeMode = QXAutoMoves::Relative::この数値を加算する;
                move->TargetPosition = {0, 100};
            }
            setUp(*move);
        });
        return *move;
    }
    void ShowAgain() {
        node.SetActive(false);
        node.SetActive(true);
    }
    float Y() const { return node.Position().y; }

    Node& node = Node::Create("panel");
};

TEST_F(MovesTest, HidingAMoveFinishesItAndSavedEndsAreReused) {
    int completions = 0;
    Make<QXMove>(node, [&](QXMove& move) {
        // Without saved ends a second play would go on from where the panel stands, as in the next
        // test, and reach 200.
        move.StartValue.SaveValueOnEnable = move.EndValue.SaveValueOnEnable = true;
        move.OnComplete.Bind([&] { ++completions; });
    });
    StepSeconds(0.5f);
    // Hiding at the half-way point jumps to 100 and completes the move. The next frame puts the
    // panel back at the saved start.
    ShowAgain();
    EXPECT_EQ(std::pair(Y(), completions), std::pair(100.0f, 1));
    Step();
    EXPECT_EQ(Y(), 0);
    StepSeconds(1);
    EXPECT_EQ(std::pair(Y(), completions), std::pair(100.0f, 2));
}

TEST_F(MovesTest, TheFirstOfAGroupSkipsForAllAndTheNextPlays) {
    const auto skipping = [](QXMove& move) { move.SkipFirst = true; };
    QXMove& first = Make<QXMove>(Node::Create("other"), skipping);
    QXMove& second = Make<QXMove>(node, skipping);
    // Each list names both moves, so it can be filled only once both exist, and before the first
    // frame.
    first.SkipFirst_Groups = second.SkipFirst_Groups = {first, second};
    Step();
    EXPECT_EQ(std::pair(first.GetNode().Position().y, Y()), std::pair(100.0f, 100.0f));
    StepSeconds(1);
    // The skip of the first move put both panels at 100 and used up the skip of the second, which
    // then plays from 100 to 200.
    EXPECT_EQ(std::pair(first.GetNode().Position().y, Y()), std::pair(100.0f, 200.0f));
}

TEST_F(MovesTest, APanelThatCameOnceIsAtHomeWhenShownAgain) {
    Make<QXMove_ComeHere>(node, [](auto& move) { move.AutoStart = AutoStart::OnlyOnce; });
    StepSeconds(0.25f);
    // This move ends at the panel's own place and starts 100 away, so a quarter of a second leaves
    // 75.
    EXPECT_NEAR(Y(), 75, 0.01);
    StepSeconds(1);
    ShowAgain();
    EXPECT_EQ(Y(), 0);
}

TEST_F(MovesTest, GoingToTheEndStartsOverWhenShownMidwayEvenIfEndless) {
    auto& move = Make<QXMove_GoToEnd>(node, [](auto& move) {
        move.SetSpeedBased = true;
        // When speed based, Duration is read as units per second: 100 units at 100 take one
        // second.
        move.Duration = 100;
    });
    StepSeconds(0.5f);
    move.LoopNum = kLoopForever;
    ShowAgain();
    StepSeconds(1.25f);
    // Started over from 0, it reaches 100 after one second, loops, and covers 25 in the remaining
    // quarter.
    EXPECT_NEAR(Y(), 25, 0.01);

    move.LoopNum = 0;
    // Without loops it plays once from where it stands, 25, and rests at 125.
    move.PlayMove();
    StepSeconds(1.5f);
    EXPECT_NEAR(Y(), 125, 0.01);
}

}  // namespace
}  // namespace duskrun
