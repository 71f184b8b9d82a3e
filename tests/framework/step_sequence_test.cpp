/*
 * Plays sequences made of steps and checks the order, the timing and what is shown. A sequence
 * takes its steps from the components on its own node, in the order added, so the Add helpers and
 * direct additions to that node can be mixed. AddMark adds a step that appends a letter to marks,
 * which then shows what has run and in which order.
 */
#include "framework/ui/button/button.h"
#include "framework/ui/sequence/branches.h"
#include "framework/ui/sequence/steps.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

class StepSequence : public EngineTest {
protected:
    static QXTweenSequence& NewSequence() { return Node::Create("Sequence").Add<QXTweenSequence>(); }
    void AddMark(Node& node, char mark) {
        node.Add<QXTweenSeq_Callback>().engineEvent.Bind([this, mark] { marks += mark; });
    }

    QXTweenSequence& sequence = NewSequence();
    // Taken from sequence, so it has to be declared after it.
    Node& steps = sequence.GetNode();
    std::string marks;
};

TEST_F(StepSequence, TargetsStayHiddenUntilTheirTurnAndTheDelayRepeatsForANest) {
    Node& target = Node::Create("Target");
    Node& nested = Node::Create("Nested");
    AddMark(nested, 'n');
    sequence.delay = 500;
    sequence.inactiveOnPlay = true;
    sequence.AddPlayTween(target.Add<QXTween>());
    sequence.AddInterval(300);
    AddMark(steps, 'a');
    steps.Add<QXTweenSeq_Nest>().State.Target = nested;

    // The delay ends at 500 ms, when the target appears; the interval ends at 800 ms with 'a'. The
    // nest then waits the 500 ms delay again, so 'n' comes at about 1300 ms, between the last two
    // checks.
    sequence.Play();
    StepSeconds(0.4f);
    EXPECT_FALSE(target.IsActive());
    StepSeconds(0.3f);
    EXPECT_TRUE(target.IsActive());
    EXPECT_EQ(marks, "");
    StepSeconds(0.5f);
    EXPECT_EQ(marks, "a");
    StepSeconds(0.3f);
    EXPECT_EQ(marks, "an");
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(StepSequence, ALaterSequenceKeepsTheButtonFromAnEarlierOne) {
    QXButton& button = Node::Create("Button").Add<QXButton>();
    sequence.AddInterval(200);
    sequence.AddPlayButton(button).AddPriorityComponent();
    QXTweenSequence& later = NewSequence();
    later.buttonState = QXTweenSequence::Enable | QXTweenSequence::Active;
    later.AddPlayButton(button).AddPriorityComponent();

    // The first sequence reaches its button step 200 ms in, after the later one has set the
    // button, and must leave it alone.
    sequence.Play();
    later.Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(button.IsEnabled());

    // What counts is which sequence was played last, not which was made last: now the first one
    // has its way and the button ends up disabled but visible.
    sequence.Play();
    StepSeconds(0.5f);
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_TRUE(button.GetNode().IsActive());
}

TEST_F(StepSequence, APlayThatItsLastStepBeganCanBeStopped) {
    sequence.stopThisSequence_OnDisable = true;
    sequence.AddInterval(200);
    AddMark(steps, 'a');
    // The last step restarts the sequence from within its own play, so the sequence has to be
    // stoppable in a play that began this way.
    sequence.AddCallback([&] { sequence.Play(); });
    sequence.Play();
    StepSeconds(0.6f);
    EXPECT_EQ(marks, "aa");

    steps.SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(marks, "aa");
}

TEST_F(StepSequence, ASwitchShowsAndPlaysOneStateAtATime) {
    auto& choice = steps.Add<QXTweenSeq_Switch>();
    choice.Condition = std::make_unique<Switches::Random>();
    choice.SetActiveWhilePlaying = true;
    for (const bool strict : {false, true}) {
        choice.ThrowError = strict;
        // A switch without states passes quietly, or reports one fault when it is strict.
        sequence.Play();
        Step(3);
        EXPECT_EQ(TakeFaults(), strict ? 1 : 0) << "without states";
    }

    for (const char mark : {'a', 'b', 'c'}) {
        Node& state = Node::Create("State");
        // Keeps the state playing for a while, so that it is still visible four frames in.
        state.Add<QXTweenSeq_Interval>();
        AddMark(state, mark);
        choice.States.push_back({state});
    }
    const auto shown = [&] {
        return std::ranges::count_if(choice.States, [](auto& s) { return s.Target->IsActive(); });
    };
    constexpr size_t kPlays = 20;
    for (size_t play = 0; play < kPlays; ++play) {
        sequence.Play();
        Step(4);
        EXPECT_EQ(shown(), 1);
        StepSeconds(0.3f);
        EXPECT_EQ(shown(), 0);
    }
    // One letter per play shows that the states not chosen ran none of their steps.
    EXPECT_EQ(marks.size(), kPlays);
    // With even and independent picks, the chance that some letter is missing after 20 plays is
    // about 3 * (2/3)^20, or 0.0009.
    EXPECT_THAT(marks, testing::IsSupersetOf({'a', 'b', 'c'}));
}

}  // namespace
}  // namespace duskrun
