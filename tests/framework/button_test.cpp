/*
 * Drives buttons, button groups, radios and toggles with pointer events and frame steps, then
 * compares the states they pass through. Buttons are built from recipes, each next to a Witness
 * that writes down state names, and a test's wiring runs inside the recipe. Act feeds in gestures,
 * Step and StepSeconds let time pass, and Heard or States reads the outcome. Heard also empties
 * the record, so each check covers just what came after the previous one.
 */
#include "engine/anim/clip_player.h"
#include "engine/scene/template.h"
#include "framework/audio/clip_so.h"
#include "framework/ui/button/companions.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace duskrun {
namespace {

using enum ButtonAnimationState;
using Keep = QXButton::EnClickKeep;

/// Writes down the states that it hears.
struct Witness : QXButtonReaction {
    // State names in the order heard, parted by single spaces.
    std::string heard;

    void OnEventSend(ButtonAnimationState, ButtonAnimationState mew) override {
        heard += fmt::format("{}{}", heard.empty() ? "" : " ", NameOf(mew));
    }
};

class Buttons : public EngineTest {
protected:
    using Wiring = std::function<void(QXButton&)>;

    // wire runs last, on a node that already has its Witness, so it can set the button up or add
    // components beside it. The result is looked up on the node that Instantiate returns.
    static QXButton& MakeButton(const Wiring& wire = [](QXButton&) {}, Node* parent = nullptr) {
        const auto recipe = [&](Node& node) {
            node.Add<Witness>();
            wire(node.Add<QXButton>());
        };
        return *Instantiate(recipe, parent).GetComponent<QXButton>();
    }

    // The group is configured before its three child buttons exist; wire is applied to each of
    // them in turn.
    static QXButtonGroup& MakeGroup(
        const std::function<void(QXButtonGroup&)>& configure, const Wiring& wire = [](QXButton&) {}) {
        const auto recipe = [&](Node& node) {
            configure(node.Add<QXButtonGroup>());
            for (int i = 0; i < 3; ++i) MakeButton(wire, &node);
        };
        return *Instantiate(recipe).GetComponent<QXButtonGroup>();
    }

    static std::string Heard(const QXButton& button) {
        return std::exchange(button.GetComponent<Witness>()->heard, "");
    }

    // Gives one character per button in the group's order: '-' for an inactive one, else the first
    // letter of its state. "II-" means two idle and one still hidden. Down and Disable both give
    // 'D'.
    static std::string States(const QXButtonGroup& group) {
        std::string states;
        for (const auto& button : group.buttons) states += button->IsActive() ? NameOf(button->CurrentState())[0] : '-';
        return states;
    }

    /// e(nter), x (exit), d(own), u(p), [ and ] for a drag, 0 and 1 for the interactive switch.
    static void Act(QXButton& button, std::string_view steps) {
        for (const char step : steps) {
            if (step == 'e') button.OnPointerEnter({});
            if (step == 'x') button.OnPointerExit({});
            if (step == 'd') button.OnPointerDown({});
            if (step == 'u') button.OnPointerUp({});
            if (step == '[') button.OnBeginDrag({});
            if (step == ']') button.OnEndDrag({});
            if (step == '0' || step == '1') button.SetInteractive(step == '1');
        }
    }
};

TEST_F(Buttons, GesturesLeadThroughTheirStates) {
    const struct {
        const char *steps, *states;
        int clicks;
        // Decides what ends Click. Under this default the exit in "edux" changes nothing and the
        // next enter gives Hover. Lv0 falls back to Idle on exit, and Lv2 ignores both exit and
        // enter until the next press.
        Keep keep = Keep::Lv1_再Hoverで解除;
    } cases[] = {
        {"edux", "Hover Down Click", 1},
        {"eduxe", "Hover Down Click Hover", 1},
        {"dux", "Down Click Idle", 1, Keep::Lv0_マウスExitで解除},
        {"duxed", "Down Click Down", 1, Keep::Lv2_再Downで解除},
        {"d[xu]", "Down Cancel Idle", 0},
        {"dxu", "Down Idle", 0},
        {"d0uedx1", "Down Disable First Idle", 0},
    };
    for (const auto& c : cases) {
        QXButton& button = MakeButton([&](QXButton& made) { made.ClickKeep = c.keep; });
        int clicks = 0;
        // The listener refers to this round's counter, which ends with the loop body while the
        // button stays in the scene, so it is removed below.
        const ListenerId listener = button.onClick.Add([&] { ++clicks; });
        Step();
        // Reading the intro here also clears it, so the expected strings start with the first
        // gesture.
        EXPECT_EQ(Heard(button), "First Idle");
        Act(button, c.steps);
        EXPECT_EQ(Heard(button), c.states) << c.steps;
        EXPECT_EQ(clicks, c.clicks) << c.steps;
        button.onClick.Remove(listener);
    }
}

// The scale glides from 1 towards 0 and is half way after five steps. The release turns it round
// from 0.5 rather than from an end: 0.75 three steps later, 1 after four more. The event for Down
// has not come at the first of these checks and has come once by the second.
TEST_F(Buttons, ATransitionTurnsInMidGlideAndEventsWaitForIt) {
    int events = 0;
    QXButton& button = MakeButton([&](QXButton& made) {
        QXSoButtonScale style;
        style.Down = {.duration = 200, .scale = 0};
        AddSimpleScale(made).so = std::make_shared<QXSoButtonScale>(style);
        QXButtonEvents& synced = AddEvents(made);
        synced.EventNames = Down;
        synced.Events.Add([&] { ++events; });
    });
    Step();
    Act(button, "d");
    Step(5);
    EXPECT_NEAR(button.GetNode().LocalScale().x, 0.5f, 0.01f);
    Act(button, "u");
    Step(3);
    EXPECT_NEAR(button.GetNode().LocalScale().x, 0.75f, 0.01f);
    EXPECT_EQ(events, 0);
    Step(4);
    EXPECT_EQ(button.GetNode().LocalScale(), Vec2(1));
    EXPECT_EQ(events, 1);
}

TEST_F(Buttons, AClickIsHeardWithEffectsOnEvenIfItLeavesAPausedScene) {
    AudioDevice device(AudioOutput::Loopback);
    world.RegisterScene("Next", [] {});
    // With the time scale at 0 the click and its sound have to work without game time.
    Time::SetScale(0);
    QXSoSound sounds;
    sounds.Click.sound = QXAudio2D_ClipSO::Named("ui_click");
    for (const bool effectsOn : {false, true}) {
        QXButton& button = MakeButton([&](QXButton& made) {
            auto& sound = made.GetNode().Add<QXButtonSound>();
            sound.so = std::make_shared<QXSoSound>(sounds);
            // Captured by value, because the sound component keeps this function after the recipe
            // has returned.
            sound.effectsOn = [effectsOn] { return effectsOn; };
        });
        button.onClick.Add([&] { world.LoadScene("Next"); });
        Act(button, "du");
        // Both rounds load the next scene on the click, so the sound has to outlast that call;
        // with effects off the recording must stay silent.
        EXPECT_EQ(Peak(Record(device, 0.3f)) > kSilence, effectsOn);
    }
}

TEST_F(Buttons, StateClipsPlayTheIntroOnTheWayToIdle) {
    QXButton& button = MakeButton([](QXButton& made) {
        QXButtonStateAnimation& animation = AddStateAnim(made);
        animation.ButtonAnimationEvents = First | Down;
        animation.ResetStateAnimation();
    });
    const ClipPlayer& player = *button.GetComponent<ClipPlayer>();
    Step();
    EXPECT_EQ(player.CurrentClip(), "First");
    // Just First and Down have clips, so Click and Disable leave the Down clip current. Switching
    // the button on again goes through First, which replaces it.
    Act(button, "du0");
    EXPECT_EQ(player.CurrentClip(), "Down");
    Act(button, "1");
    EXPECT_EQ(player.CurrentClip(), "First");
}

TEST_F(Buttons, AGroupRevealsInTurnAndTakesInLateComers) {
    // The buttons are due at 200, 300 and 400 ms, so none shows at 150 ms and two show at 350 ms.
    QXButtonGroup& group =
        MakeGroup([](QXButtonGroup& made) { made.firstDelay_Active = 200, made.eachDelay_Active = 100; });
    StepSeconds(0.15f);
    EXPECT_EQ(States(group), "---");
    StepSeconds(0.2f);
    // The late button joins the list at once, hidden, as the fourth, and has its turn by 550 ms.
    MakeButton([](QXButton&) {}, &group.GetNode());
    EXPECT_EQ(States(group), "II--");
    StepSeconds(0.2f);
    EXPECT_EQ(States(group), "IIII");

    // Switching off and on starts the reveal over. At 250 ms just the first button is out, and
    // switching off then calls off the rest, however long the wait.
    group.SetEnabled(false);
    group.SetEnabled(true);
    StepSeconds(0.25f);
    group.SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(States(group), "D---");
}

TEST_F(Buttons, IntrosRippleAndDisablingIsStaggered) {
    QXButtonGroup& group =
        MakeGroup([](QXButtonGroup& made) { made.eachDelay_FirstTransition = made.eachDelay_Disabled = 100; });
    StepSeconds(0.15f);
    // The intros end 100 ms apart, so at 150 ms the third button is still in First.
    EXPECT_EQ(States(group), "IIF");
    StepSeconds(0.1f);
    group.SetEnabled(false);
    EXPECT_EQ(States(group), "DII");
    // The stagger holds back the change of state, not the lock: the third button still reads Idle
    // but already refuses input.
    EXPECT_FALSE(group.buttons[2]->interactive());
    StepSeconds(0.25f);
    EXPECT_EQ(States(group), "DDD");
}

TEST_F(Buttons, OneRadioIsSelectedAndEverySelectionIsRaised) {
    QXButtonGroup& group = MakeGroup([](QXButtonGroup& made) { made.GetNode().Add<QXButtonRadioGroup>(); }, AddRadio);
    QXButtonRadioGroup& radios = *group.GetComponent<QXButtonRadioGroup>();
    std::vector<int> picks;
    // A cleared selection arrives as an empty reference and is noted as -1.
    radios.onSelect.Add([&](Ref<QXButtonRadio> radio) { picks.push_back(radio ? radio->groupIndex : -1); });
    radios.SetDefaultIndexOrSelect(1);
    Step();
    EXPECT_THAT(Heard(*group.buttons[0]), testing::HasSubstr("OFF"));
    EXPECT_THAT(Heard(*group.buttons[1]), testing::HasSubstr("ON"));
    // Two clicks on the same radio raise the selection twice, though the radio that lost it hears
    // OFF once.
    Act(*group.buttons[2], "dudu");
    EXPECT_EQ(Heard(*group.buttons[1]), "OFF");
    // The indices run from 0 to 2, so 3 clears the selection. The default of 1 chosen earlier is
    // missing from the picks, as it raised nothing.
    radios.SetDefaultIndexOrSelect(3);
    EXPECT_THAT(picks, testing::ElementsAre(2, 2, -1));
    EXPECT_FALSE(radios.selectingButton());
}

TEST_F(Buttons, AToggleRaisesItsEventExceptWhenInitialised) {
    QXButton& button = MakeButton(AddToggle);
    QXButtonToggle& toggle = *button.GetComponent<QXButtonToggle>();
    Node& offMark = Node::Create("Off");
    toggle.activesIf_OFF_ = {offMark};
    int changes = 0;
    toggle.onStateChange.Add([&] { ++changes; });
    toggle.initialize(true);
    EXPECT_FALSE(offMark.IsActive());
    Act(button, "du");
    // The click has already turned the toggle off; setting the same value again still raises the
    // event and repeats OFF, hence two changes.
    toggle.SetCurrentState(false);
    EXPECT_TRUE(offMark.IsActive());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Heard(button), "ON Down Click OFF OFF");
}

}  // namespace
}  // namespace duskrun
