/*
 * Checks how state changes choose actions and how those actions then play out. The first tests
 * feed typed names, conditions and state tables directly, without a world. The fixture tests build
 * nodes with players, groups, sequences and buttons, step the clock, and read a shared list of
 * marks, whose order shows what ran and when. Actions write a mark through a bound event, so an
 * empty list means that nothing has reached that step.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/actions/action_group.h"
#include "framework/actions/action_sequence.h"
#include "framework/actions/elements.h"
#include "framework/actions/reactive_radio_group.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

// Takes its own copy, so that negating a constant such as State::Any leaves the constant alone.
State Negated(State state) { return state.SwitchNot(); }

// The arguments are deduced, and a bare braced list can't be, which is why the cases spell out
// types such as ComplexCondition.
template <class Kind, class... Args>
ConditionSlot When(Args... args) {
    return std::make_shared<Kind>(args...);
}

TEST(StateKeys, TypedNamesAreTidied) {
    // Two negations cancel, so "NotNotHover" and "Not!Hover" both become "Hover". A leading "Not"
    // is split off even from an ordinary word, which turns "Nothing" into "Not hing".
    const std::pair<const char*, const char*> cases[] = {
        {" Not Hover", "Not Hover"}, {"!Hover", "Not Hover"}, {"NotNotHover", "Hover"},
        {"Not!Hover", "Hover"},      {"Nothing", "Not hing"}, {"Any ", "Any"},
    };
    for (const auto& [typed, shown] : cases) {
        State key = typed;
        key.OnChangeRawName();
        EXPECT_EQ(key.Name(), shown);
    }
    // The negation of Any matches no state, here tried with Click.
    EXPECT_FALSE(Negated(State::Any).IsMatch(State::Click));
}

TEST(Conditions, ReadTransitionsAndActiveStates) {
    // The event holds two changes, Down to Click and NonHover to Hover, while Selected is active
    // without having just been entered. The cases rely on that difference.
    auto event = std::make_shared<QXStateEvent_Simple2>();
    event->Add({State::Down, State::Click}).Add({State::NonHover, State::Hover});
    event->ActiveStates = {State::Selected};
    // The forced event carries no state event at all, as when something is played without a state
    // change.
    const StateEventData click{nullptr, event}, forced;
    const auto no = When<C0000_No>(), any = When<C0001_Any>();

    // One condition with the answers expected for the click event and for the forced one.
    struct Case {
        ConditionSlot condition;
        bool onClick, onForced;
    };
    // Simple1 looks at the states entered, so Selected, which is merely active, fails. The
    // transition from "not Down" to Click fails because the change came from Down. At the edges,
    // an empty OR is false, an empty AND is true, and OR passes over a null slot.
    const Case cases[] = {
        {When<C0002_Simple1>(State::Any), true, false},
        {When<C0002_Simple1>(State::Selected), false, false},
        {When<C0002_Simple2>(), true, false},
        {When<C0002_Simple2>(State::Click, State::Selected), false, false},
        {When<C0002_Simple2>(State::Any, Negated(State::Selected)), true, false},
        {When<C0003_Transition>(Condition_StateTransition{}), true, true},
        {When<C0003_Transition>(Condition_StateTransition{Negated(State::Down), State::Click}), false, false},
        {When<C0004_Complex>(ComplexCondition{{{State::Down, State::Click}}, {State::Hover, "Selected"}}), true, false},
        {When<C0004_Complex>(ComplexCondition{{}, {State::Focused}}), false, false},
        {When<C0005_OR>(std::vector<ConditionSlot>{nullptr, no, any}), true, true},
        {When<C0005_OR>(), false, false},
        {When<C0006_AND>(std::vector<ConditionSlot>{any, no}), false, false},
        {When<C0006_AND>(), true, true},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the index of the case, which a failure
        // message then shows.
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(c.condition->IsMatch(click), c.onClick);
        EXPECT_EQ(c.condition->IsMatch(forced), c.onForced);
    }
}

TEST(StateTables, RefuseBatchesOutOfTurn) {
    QXStateEvent_Observable table;
    // A batch can't be opened before the table has been initialised, which may happen once.
    EXPECT_THROW(table.Open(), std::logic_error);
    auto first = table.InitAndOpen();
    // While a batch is open, a single change from outside it is refused and leaves no trace: the
    // first transition of Door below still starts from Default.
    EXPECT_FALSE(table.TryOnNext("Door", "Open"));
    first.Close();
    EXPECT_THROW(first.Close(), std::logic_error);
    EXPECT_THROW(table.InitAndOpen(), std::logic_error);

    // Both steps of Door in one batch are kept as transitions, Default to Open and Open to Shut,
    // but just the last one remains as an active state.
    table.Open().Join("Door", "Open").Join("Door", "Shut").Close();
    EXPECT_THAT(table.GetTransitions(),
                ElementsAre(StateTransition{State::Default, "Open"}, StateTransition{"Open", "Shut"}));
    EXPECT_THAT(*table.GetActiveStates(), ElementsAre(State::Inited, State("Shut")));
}

class ActionsTest : public EngineTest {
protected:
    // Adds an action that writes its mark when it plays. The mark is captured by value, since the
    // caller's string may be gone by then.
    QXAction& NoteOn(QXActionPlayer& player, std::string mark, ConditionSlot condition = nullptr) {
        QXAction& action = player.AddAction();
        action.Condition = std::move(condition);
        action.Add<Elements::EngineEvent>().Event.Bind([this, mark] { marks.push_back(mark); });
        return action;
    }

    Node& root = Node::Create("root");
    std::vector<std::string> marks;
};

TEST_F(ActionsTest, AGroupStaggersItsChildrenAndAnAwaitedPlayWaitsForThem) {
    NoteOn(root.AddChild("a").Add<QXActionPlayer>(), "a");
    // A child without a player is passed over and must not stop the group.
    root.AddChild("no player");
    QXAction& slow = NoteOn(root.AddChild("b").Add<QXActionPlayer>(), "b");
    slow.Add<Elements::SetImage>();  // has no target, so it is skipped
    // Holds b for 1000 ms. The play is unfinished at 1.25 s and done at 1.35 s, so b must have
    // started between 0.25 and 0.35 s, after a.
    slow.Add<Elements::Delay>().DelayTime = 1000;
    Ref<QXActionGroup> group;
    world.Build([&] {
        group = root.Add<QXActionGroup>();
        // Switches off playing by itself, so that the marks come from the awaited play alone.
        group->SetNull_AutoPlay();
    });

    const Task<> play = group->CtPlay({}, {});
    StepSeconds(0.25f);
    EXPECT_THAT(marks, ElementsAre("a"));
    StepSeconds(1);
    EXPECT_THAT(marks, ElementsAre("a", "b"));
    EXPECT_FALSE(play.IsDone());
    StepSeconds(0.1f);
    EXPECT_TRUE(play.IsDone());
}

TEST_F(ActionsTest, ReplayingASequenceEndsTheOldRunEvenIfItsStepEndsNormally) {
    auto& fader = root.AddChild("fader").Add<QXActionPlayer>();
    auto& fade = fader.AddAction().Add<Elements::FadeCanvasGroup>();
    fade.Target = root.Add<CanvasGroup>();
    fade.Duration = 500;
    auto& sequence = root.Add<QXActionSequence>();
    // The steps run in the order they are added: first the fade, then the event that marks the
    // end.
    root.Add<QXActionSequence_Play>().Targets = {fader};
    root.Add<QXActionSequence_Event>().Event.Bind([&] { marks.push_back("end"); });

    sequence.Play();
    StepSeconds(0.2f);
    sequence.Play();
    // The second Play, made 0.2 s into a fade of 0.5 s, sends the alpha back to its start. The old
    // run must not go on to the event step, so one "end" is expected, not two.
    EXPECT_EQ(fade.Target->alpha, 0);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(sequence.IsPlaying());
    StepSeconds(1);
    EXPECT_THAT(marks, ElementsAre("end"));
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(ActionsTest, TintTargetsTakeTurnsAndReturnToTheirOwnColour) {
    Data_Tween<Color> flash;
    flash.Condition = When<C0001_Any>();
    flash.UseStartValue = true;
    flash.StartValue = Color::Red();
    // Without an end value the tween leads back to the image's own colour, which is white here.
    flash.UseEndValue = false;
    auto& first = AddBox(root, "first").Add<Image>();
    auto& second = AddBox(root, "second").Add<Image>();
    Ref<QXAction> action;
    world.Build([&] {
        action = root.Add<QXAction>();
        auto& tint = action->Add<Elements::Tint2D>();
        tint.SO = std::make_shared<QXAction_Tint_SO>(QXAction_Tint_SO{{Data_Tween<Color>(), flash}});
        tint.Targets = {first, second};
    });

    action->FPlay();
    StepSeconds(0.3f);
    EXPECT_EQ(first.color, Color::White());
    // Red has no green and white has it in full, so green near 0 means that the second box is at
    // the start of its flash while the first is white.
    EXPECT_NEAR(second.color.g, 0, 1e-4);
    StepSeconds(0.3f);
    EXPECT_EQ(second.color, Color::White());
}

TEST_F(ActionsTest, AButtonsOwnActionsHearItsClickBeforeTheRadioGroupAnswers) {
    std::vector<Ref<QXButton2>> buttons;
    world.Build([&] {
        root.Add<QXButton2_RadioGroup>();
        for (const std::string name : {"a", "b"}) {
            QXButton2& button = *buttons.emplace_back(root.AddChild(name).Add<QXButton2>());
            NoteOn(button, name + " clicked", When<C0002_Simple1>(State::Click));
            NoteOn(button, name + " selected", When<C0002_Simple1>(State::Selected));
        }
    });
    Step();
    // The group selects its first button by itself. The exchange empties the list, so later checks
    // see new marks only.
    EXPECT_THAT(std::exchange(marks, {}), ElementsAre("a selected"));

    // Sends a press to the second button, with room for something to happen between down and up.
    const auto press = [&](const std::function<void(QXButton2&)>& meanwhile) {
        buttons[1]->OnPointerDown({});
        meanwhile(*buttons[1]);
        buttons[1]->OnPointerUp({});
    };
    // Beginning a drag, or leaving the button and coming back, spoils the press: the later release
    // then counts as no click.
    press([](QXButton2& button) { button.OnBeginDrag({}); });
    press([](QXButton2& button) {
        button.Exit();
        button.Enter(true);
    });
    EXPECT_TRUE(marks.empty());
    press([](QXButton2&) {});
    // The click mark comes first, so the button's own actions have run by the time the group
    // selects it.
    EXPECT_THAT(marks, ElementsAre("b clicked", "b selected"));
}

}  // namespace
}  // namespace duskrun
