/*
 * Plays tweens and sequences on a node and checks the values they write and the callbacks they
 * fire after a known stretch of time. Most tests slide the node's x linearly, so the expected
 * position is a plain share of the way, and callbacks append numbers to a list that shows their
 * order. Tweens start by themselves and run on when their handle is dropped; a handle is kept only
 * to ask, rewind, restart or complete.
 */
#include <deque>

#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    float X() const { return node.LocalPosition().x; }
    Tween SlideTo(float x, float seconds) { return TweenLocalX(node, x, seconds).SetEase(Ease::Linear); }
    Tween::Callback Note(int mark) {
        return [this, mark] { marks.push_back(mark); };
    }

    Node& node = Node::Create("target");
    std::vector<int> marks;
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOutOnAnInactiveNode) {
    node.SetActive(false);
    TweenLocalX(node, 10, 1).SetDelay(0.5f);
    node.SetLocalPosition({2, 0});
    StepSeconds(1);
    // The start is read after the delay, so it is 2 and not 0. Half a second of the one has then
    // run, which the default ease turns into 0.75 of the way.
    EXPECT_NEAR(X(), 2 + 8 * 0.75f, 1e-3);
}

TEST_F(TweenTest, TheNewestWriteWinsAndWholeNumbersEndExactly) {
    int count = 0;
    // A float cannot hold 2,000,000,001; the nearest is 2,000,000,000. The end must therefore be
    // written as the whole number itself.
    TweenField(node, count, 2'000'000'001, 0.5f);
    SlideTo(10, 0.5f);
    // Both slides write x in each step, and the one made later writes last.
    SlideTo(-3, 0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(X(), -3);
    EXPECT_EQ(count, 2'000'000'001);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhilePausedAndNoneOutlivesItsTarget) {
    Time::SetScale(0);
    const Tween scaled = SlideTo(10, 0.1f).OnComplete(Note(1));
    TweenScale(node, 2, 0.1f).Unscaled().OnComplete(Note(2));
    StepSeconds(1);
    node.Destroy();
    Step();
    Time::SetScale(1);
    StepSeconds(1);
    // The scaled tween did not advance while the scale was 0, and by the time it could, its node
    // was gone.
    EXPECT_THAT(marks, ElementsAre(2));
    EXPECT_FALSE(scaled.IsActive());
}

TEST_F(TweenTest, LateAndFixedTweensAdvanceInTheirOwnPassesAndManualOnesNot) {
    Node& stepped = Node::Create("stepped");
    SlideTo(10, 1).SetUpdateType(UpdateType::Late);
    TweenLocalX(stepped, 10, 1).SetEase(Ease::Linear).SetUpdateType(UpdateType::Fixed);
    int manual = 0;
    TweenField(node, manual, 10, 1).SetUpdateType(UpdateType::Manual);
    StepSeconds(0.5f);
    // At 10 units a second, 0.2 allows for about one frame of difference between the passes.
    EXPECT_NEAR(X(), 5, 0.2f);
    EXPECT_NEAR(stepped.LocalPosition().x, 5, 0.2f);
    EXPECT_EQ(manual, 0);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWhenAFrameSpansAllOfIt) {
    const auto build = [&] {
        return Sequence(node)
            .AppendCallback(Note(1))
            .Append(SlideTo(4, 0.2f).OnComplete(Note(2)))
            .Join(TweenScale(node, 3, 0.4f).OnComplete(Note(3)))
            .AppendInterval(0.1f)
            .Append(Sequence(node).Append(TweenLocalMoveBy(node, {1, 0}, 0.1f)).AppendCallback(Note(4)))
            .InsertCallback(0.45f, [&] { marks.push_back(static_cast<int>(X()) * 10); })
            .OnComplete(Note(5));
    };
    // The slide and the scaling start together and the longer one ends at 0.4. The interval
    // reaches 0.5 and the inner sequence 0.6; the callback inserted at 0.45 adds nothing.
    EXPECT_FLOAT_EQ(build().Duration(), 0.6f);
    StepSeconds(0.6f);
    EXPECT_THAT(std::exchange(marks, {}), ElementsAre(1, 2, 3, 40, 4, 5));
    // Completes in a single call what took 36 frames before, with the same order. It starts from x
    // = 5, slides back to 4 and moves on to 5 again.
    build().Complete();
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 40, 4, 5));
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, SequencesLoopAndRestart) {
    const Tween loop = Sequence(node).Append(SlideTo(4, 0.5f)).AppendCallback(Note(1)).SetLoops(kLoopForever);
    StepSeconds(1.25f);
    // 1.25 seconds are two and a half rounds: x is halfway to 4, and the callback has fired twice.
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_THAT(marks, ElementsAre(1, 1));
    loop.Rewind();
    Step();
    // Still 0 after a step, so a rewound loop does not play on, and does not write x against the
    // tween below.
    EXPECT_EQ(X(), 0);

    const Tween yoyo = Sequence(node).Append(SlideTo(4, 0.5f)).SetLoops(2, LoopType::Yoyo).KeepAfterCompletion();
    for (int round = 0; round < 2; ++round) {
        StepSeconds(0.9f);
        // At 0.9 seconds the second pass is 0.4 into its way back from 4, which leaves 4 * 0.2 =
        // 0.8.
        EXPECT_NEAR(X(), 0.8f, 1e-3);
        StepSeconds(0.2f);
        EXPECT_EQ(X(), 0);
        // Works after the end only because the tween was told to stay after completion.
        yoyo.Restart();
    }
}

TEST_F(TweenTest, ASequenceMayBeKilledFromItsOwnCallback) {
    Sequence sequence(node);
    // The captured copy is a handle to the same sequence, so killing it also stops the callback
    // due at the same moment and the one for completion.
    sequence.AppendInterval(0.1f).AppendCallback([sequence] { sequence.Kill(); }).AppendCallback(Note(1));
    sequence.OnComplete(Note(2));
    StepSeconds(1);
    EXPECT_TRUE(marks.empty());
}

/// Does something once, in its update: inside a frame, before the tweens step.
class OnceInUpdate : public Component {
public:
    std::function<void()> action;

private:
    void OnUpdate() override {
        // Emptied before it is called, so the action runs only once.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_F(TweenTest, TheClockTellsHowLongATweenMadeNowWillHaveRun) {
    // A tween made between frames or in an update runs from the next step; one made inside a step, from the one after.
    struct Made {
        double clock;
        float ran = 0;
    };
    // A deque, because the tweens keep references to its elements and adding at the end does not
    // move those already there.
    std::deque<Made> made;
    const auto make = [&] {
        Made& one = made.emplace_back(Made{TweenClock()});
        // Goes from 0 to 100 in 100 seconds without easing, so the value is the number of seconds
        // the tween has run.
        TweenValue(node, 0.0f, 100.0f, 100, [&one](float seconds) { one.ran = seconds; }).SetEase(Ease::Linear);
    };
    Step(3);
    make();
    node.Add<OnceInUpdate>().action = make;
    Sequence(node).AppendInterval(0.05f).AppendCallback(make);
    StepSeconds(0.5f);
    ASSERT_EQ(made.size(), 3u);
    // The clock read when the tween was made must be the time it counts from, whichever of the
    // three places made it.
    for (const Made& one : made) EXPECT_NEAR(one.ran, Time::Elapsed() - one.clock, 1e-4);
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Relies on InOutBounce being the last ease; one added after it would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            const auto at = [&](int step) { return Evaluate(Ease(ease), static_cast<float>(step) / 1000); };
            ASSERT_NEAR(at(i), at(i + 1), 0.05f) << "ease " << ease << " at " << i;
        }
    }
}

}  // namespace
}  // namespace duskrun
