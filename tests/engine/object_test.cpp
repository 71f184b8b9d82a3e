/*
 * Pins down the engine's object model: the order of component hooks, the parts of a frame,
 * deferred destruction, scene changes, events and nested transforms. Most tests on hooks let
 * components write into a shared journal, then take it and compare the exact sequence, which also
 * proves that nothing else ran. The transform tests mix reads and writes deliberately, because a
 * cached position or rotation may go stale between them. Small checks of dates, random ranges and
 * log colours close it.
 */
#include "engine/core/random_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes its hooks into a journal, and does what the test asks of it in them.
class Witness : public Component {
public:
    explicit Witness(Journal& journal) : journal_(journal) {}
    std::map<std::string, std::function<void()>> reactions;

private:
    void Note(const std::string& hook) {
        // The note is written before the reaction runs, so hooks set off by the reaction appear
        // after this one.
        journal_.push_back(GetNode().Name() + " " + hook);
        // Looked up first, because indexing a missing key would insert an empty function, and
        // calling that throws.
        if (reactions.contains(hook)) reactions[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal_;
};

struct JournalHolder {
    Journal journal;  // outlives the world, whose last hooks write to it
};

// Bases are destroyed in reverse order, so with the holder named first the journal is still there
// when the engine's part is torn down.
class ObjectTest : public JournalHolder, public EngineTest {
protected:
    Witness& Make(std::string name) { return Node::Create(std::move(name)).Add<Witness>(journal); }
    // Hands over the notes and leaves an empty journal, so each comparison covers only what
    // happened since the last.
    Journal Taken() { return std::exchange(journal, {}); }
};

TEST_F(ObjectTest, HooksRunInBuildOrderOnceAllIsWired) {
    Ref<Node> hidden;
    bool foundItself = false;
    world.Build([&] {
        // The first node's create hook looks for a node made after it. That works only because
        // hooks wait until the whole build has run.
        Make("a").reactions["create"] = [&] { foundItself = hidden && FindObjectOfType<Witness>(); };
        hidden = Make("hidden").GetNode();
        hidden->SetActive(false);
        Make("b");
    });
    Step();
    EXPECT_TRUE(foundItself);
    // Both starts come before any update, and the node that was switched off during the build has
    // not even had its create hook.
    EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start", "a update",
                                     "b update"));

    hidden->SetActive(true);
    // A repeated switch to the same state writes nothing.
    hidden->SetActive(true);
    hidden->SetActive(false);
    hidden->SetActive(true);
    Step();
    // Create happens once, while enable follows every switch on. Start waits for the next step,
    // and updates keep the build order, so the late riser still goes between the other two.
    EXPECT_THAT(Taken(), ElementsAre("hidden create", "hidden enable", "hidden disable", "hidden enable",
                                     "hidden start", "a update", "hidden update", "b update"));
}

TEST_F(ObjectTest, ActivationAndEnablingCallTheirHooksAtOnceOnlyOnAChangeAndMayNest) {
    Node& node = Instantiate([&](Node& root) {
        root.SetName("a");
        // The root switches itself off inside its own enable hook. The child has not woken by
        // then, so it leaves no note at all, not even a create.
        root.Add<Witness>(journal).reactions["enable"] = [&root] { root.SetActive(false); };
        root.AddChild("child").Add<Witness>(journal);
    });
    Step();
    EXPECT_FALSE(node.IsActive());
    EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "a disable"));

    Witness& lamp = Make("lamp");
    lamp.SetEnabled(true);
    EXPECT_THAT(Taken(), ElementsAre("lamp create", "lamp enable"));
    // Switching back on from within the disable hook must win: the outer call may not leave the
    // component off when it returns.
    lamp.reactions["disable"] = [&lamp] { lamp.SetEnabled(true); };
    lamp.SetEnabled(false);
    EXPECT_THAT(Taken(), ElementsAre("lamp disable", "lamp enable"));
    EXPECT_TRUE(lamp.IsActiveAndEnabled());

    // While its node is inactive, a component's switch changes nothing that runs.
    lamp.reactions.clear();
    // The one disable comes from this line. The switches that follow leave the component off, so
    // waking the node brings no enable.
    lamp.GetNode().SetActive(false);
    lamp.SetEnabled(false);
    lamp.SetEnabled(true);
    lamp.SetEnabled(false);
    lamp.GetNode().SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("lamp disable"));
    lamp.SetEnabled(true);
    EXPECT_THAT(Taken(), ElementsAre("lamp enable"));
}

TEST_F(ObjectTest, AFrameRunsItsPartsInOrderAndOnlyTheSteppedOnesStopWhilePaused) {
    /// Notes the parts of the frame that the engine runs around the components.
    struct FrameWatch : System {
        // Stays null until the test hands the journal over, and phases that run before then are
        // ignored.
        Journal* journal = nullptr;
        void Run(Phase phase) override {
            if (!journal) return;
            if (phase == Phase::Input) journal->push_back("input");
            if (phase == Phase::AfterPhysicsStep) journal->push_back("step over");
            if (phase == Phase::BeforeDrawing) journal->push_back("drawing");
        }
    };
    struct Parts : Component {
        Journal* journal = nullptr;
        void OnFixedUpdate() override { journal->push_back("fixed update"); }
        // Entering and staying share one word, so the frames compare alike whether a contact is
        // new or continues.
        void OnTriggerEnter(Collider&) override { journal->push_back("contact"); }
        void OnTriggerStay(Collider&) override { journal->push_back("contact"); }
        void OnUpdate() override { journal->push_back("update"); }
        void OnLateUpdate() override { journal->push_back("late update"); }
        // Called just before a step, so the wait for the next frame ends within that step and
        // shows where tasks resume.
        Task<> Resume() {
            co_await NextFrame();
            journal->push_back("task");
        }
    };
    struct Ending : Component {
        Journal* journal = nullptr;
        void OnDestroy() override { journal->push_back("destruction"); }
    };
    Node& node = Node::Create("parts");
    node.Add<CircleCollider>(1.0f, ColliderKind::Trigger);
    Node::Create("other").Add<CircleCollider>(1.0f);
    Parts& parts = node.Add<Parts>();
    parts.journal = &journal;
    Step();  // the first 1/60 s falls short of a physics step
    World::Get<FrameWatch>().journal = &journal;
    // Ten seconds long, so that it is still running in each of the frames compared below.
    TweenValue(node, 0.0f, 1.0f, 10, [](float) {}).OnUpdate([&] { journal.push_back("tween"); });
    // Drops what the first step noted.
    Taken();
    const auto frame = [&] {
        parts.Resume();
        Step();
        return Taken();
    };
    // The leftover 1/60 and this frame's 1/60 make about 0.033 seconds, enough for one physics
    // step of 0.02 but not for two.
    EXPECT_THAT(frame(), ElementsAre("input", "fixed update", "contact", "step over", "update", "task", "tween",
                                     "late update", "drawing"));
    Time::SetScale(0);
    // At time scale 0 the physics step, its contacts and the tween drop out, while updates and
    // tasks go on.
    EXPECT_THAT(frame(), ElementsAre("input", "update", "task", "late update", "drawing"));
    Time::SetScale(1);
    Node& doomed = Node::Create("doomed");
    doomed.Add<Ending>().journal = &journal;
    doomed.Destroy();
    // The node was destroyed before the frame, yet its hook runs after the late updates and before
    // drawing.
    EXPECT_THAT(frame(), ElementsAre("input", "fixed update", "contact", "step over", "update", "task", "tween",
                                     "late update", "destruction", "drawing"));
}

TEST_F(ObjectTest, AnAbsentReferenceOrABadIndexEndsOnlyTheCallbackThatUsedIt) {
    const Ref<Witness> victim = Make("victim");
    victim->GetNode().Destroy();
    // A destroyed node is only doomed at first: references to it stay valid until the step has
    // run.
    EXPECT_TRUE(victim && victim->GetNode().IsDoomed());
    Step();
    Make("careless").reactions["update"] = [&] { victim->SetEnabled(false); };  // may well reuse the victim's slot
    // The root has nowhere near a hundred children, so this index is out of range.
    Make("counting").reactions["update"] = [] { World::Current().Root().Child(99).SetActive(false); };
    Make("bystander");
    Taken();
    Step();
    EXPECT_FALSE(victim);
    EXPECT_EQ(TakeFaults(), 2);
    // The bystander was made last, so its note shows that the two faults before it did not cut the
    // frame short.
    EXPECT_EQ(journal.back(), "bystander update");
}

TEST_F(ObjectTest, TheOldSceneIsGoneBeforeTheNewOneWakes) {
    world.RegisterScene("next", [&] { Make("new"); });
    Make("old");
    Make("kept").GetNode().KeepAcrossScenes();
    Time::SetScale(0);
    world.LoadSceneHeld("next");
    Step();
    // The held scene does not take over, however many steps pass, until it is released.
    EXPECT_EQ(world.SceneName(), "");

    Taken();
    world.ReleaseSceneLoad();
    Step();
    EXPECT_THAT(Taken(),
                ElementsAre("old update", "kept update", "old disable", "old destroy", "new create", "new enable"));
    // The time scale is not reset by a change of scene.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THROW(world.LoadScene("nowhere"), std::invalid_argument);
}

TEST_F(ObjectTest, EventsCallASnapshotAndSpareBoundListeners) {
    Event<int> event;
    std::vector<int> heard;
    Node& owner = Node::Create("owner");
    event.Bind([&](int n) { heard.push_back(n); });
    event.Add([&](int) {
        // Removing everything mid-call spares the bound listener for good, and the plain one after
        // this for the current call, since that works from a snapshot.
        event.RemoveAll();
        event.Add(&owner, [&](int n) { heard.push_back(n * 100); });
        throw std::runtime_error("listener failed");
    });
    event.Add([&](int n) { heard.push_back(n * 10); });

    event.Raise(1);
    event.Raise(2);
    owner.Destroy();
    Step();
    event.Raise(3);
    // The first raise gives 1 and 10, but not 100, as the listener was added too late. The second
    // gives 2 and 200. The third gives 3 alone, because the owner is gone.
    EXPECT_THAT(heard, ElementsAre(1, 10, 2, 200, 3));
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(ObjectTest, TransformsComposeAndSurviveReparenting) {
    Node& parent = Node::Create("parent");
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0});
    EXPECT_EQ(child.Position(), Vec2(1, 0));
    parent.SetPosition({10, 0});
    parent.SetLocalScale({-2, 2});
    parent.SetRotation(90);
    // Scale comes first, then rotation, then position: (1, 0) becomes (-2, 0), a quarter turn
    // makes it (0, -2), and the parent's place adds 10 to x.
    EXPECT_LT(Distance(child.Position(), {10, -2}), 1e-4f);

    // Detaching keeps the place in the world, so the inherited position and mirrored scale turn
    // into local values.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {10, -2}), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vec2(-2, 2));
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST_F(ObjectTest, ADescendantFollowsWritesThatNoOneReadBetween) {
    Node& top = Node::Create("top");
    Node& middle = top.AddChild("middle");
    Node& bottom = middle.AddChild("bottom");
    bottom.SetLocalPosition({1, 0});
    EXPECT_EQ(bottom.Position(), Vec2(1, 0));
    const std::uint64_t seen = bottom.TransformVersion();

    // The second write finds the subtree stale already and the third comes after only the middle was read.
    top.SetPosition({5, 0});
    top.SetPosition({7, 0});
    EXPECT_NE(bottom.TransformVersion(), seen);
    EXPECT_EQ(middle.Position(), Vec2(7, 0));
    top.SetPosition({9, 0});
    EXPECT_EQ(bottom.Position(), Vec2(10, 0));

    const std::uint64_t settled = bottom.TransformVersion();
    // The false argument keeps the local values instead, so the bottom node drops from x = 10 to
    // its own offset of 1.
    middle.SetParent(nullptr, false);
    EXPECT_NE(bottom.TransformVersion(), settled);
    EXPECT_EQ(bottom.Position(), Vec2(1, 0));
}

TEST_F(ObjectTest, ARotationReadBeforeATurnOrAMirrorAboveFollowsIt) {
    Node& top = Node::Create("top");
    Node& middle = top.AddChild("middle");
    Node& bottom = middle.AddChild("bottom");
    middle.SetLocalRotation(10);
    bottom.SetLocalRotation(5);
    EXPECT_EQ(bottom.Rotation(), 15);
    const std::uint64_t seen = bottom.TransformVersion();

    top.SetRotation(30);
    // Angles add up along the chain: 30 + 10 + 5.
    EXPECT_EQ(bottom.Rotation(), 45);
    EXPECT_NE(bottom.TransformVersion(), seen);
    top.SetLocalScale({-1, 1});
    // A mirror above reverses the turns below it: 30 - 10 = 20 for the middle and 20 - 5 = 15 for
    // the bottom.
    EXPECT_EQ(middle.Rotation(), 20);
    EXPECT_EQ(bottom.Rotation(), 15);
    middle.SetLocalRotation(0);
    // With the middle's own turn gone, 30 - 5 is left.
    EXPECT_EQ(bottom.Rotation(), 25);
}

TEST_F(ObjectTest, AChildReadAfterItsParentWasWrittenHearsTheNextWrite) {
    Node& top = Node::Create("top");
    Node& left = top.AddChild("left");
    Node& right = top.AddChild("right");
    left.SetLocalPosition({1, 0});
    right.SetLocalPosition({-1, 0});
    // Reading the top alone brings it up to date and leaves both children stale.
    EXPECT_EQ(top.Position(), Vec2(0, 0));
    // The children are stale when this write comes, then one of them is read, and the next write must reach it.
    top.SetPosition({2, 0});
    EXPECT_EQ(left.Position(), Vec2(3, 0));
    top.SetPosition({4, 0});
    EXPECT_EQ(left.Position(), Vec2(5, 0));
    // This child was not read between the last two writes, and must show the sum of its offset and
    // the latest: 4 - 1.
    EXPECT_EQ(right.Position(), Vec2(3, 0));
    top.SetPosition({6, 0});
    EXPECT_EQ(right.Position(), Vec2(5, 0));
    EXPECT_EQ(left.Position(), Vec2(7, 0));
}

TEST_F(ObjectTest, PhysicsStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        // The comparison adds 1 or 0, so a step counts only if the time delta seen inside it is
        // the fixed one.
        void OnFixedUpdate() override { steps += Time::Delta() == Time::kFixedDelta; }
    };
    const auto& counter = Node::Create("counter").Add<Counter>();
    Step(61);
    // 61 frames are a little over one second, which holds 50 steps; the odd frame keeps rounding
    // from losing the last.
    EXPECT_EQ(counter.steps, 50);
    Time::SetScale(0);
    Step(60);
    EXPECT_EQ(counter.steps, 50);
}

/// An interface that a component takes on second, so that seeing one as it moves the pointer.
class Listening {
public:
    virtual ~Listening() = default;
    virtual int Heard() const = 0;
};

// The interface is the second base, so its pointer differs from the component's. A lookup that
// reused the component's address would call through the wrong table.
class Ear : public Component, public Listening {
public:
    int Heard() const override { return 7; }
};

class Stone : public Component {};

TEST_F(ObjectTest, AComponentSeenAsAnInterfaceIsWhatACastWouldGiveAndStaysSoWhenAsked) {
    // Twice over two nodes, since the second asking of a class is answered from what the first learned.
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"first", "second"}) {
            Node& node = Node::Create(name);
            node.Add<Stone>();
            node.Add<Ear>();
            for (std::size_t i = 0; i < node.Components().size(); ++i) {
                Component* component = node.Components()[i].get();
                // Covers the misses as well: the stone is no listener, so both sides must be null
                // there.
                EXPECT_EQ(node.ComponentAs<Listening>(i), dynamic_cast<Listening*>(component)) << name << " " << i;
                EXPECT_EQ(node.ComponentAs<Stone>(i), dynamic_cast<Stone*>(component)) << name << " " << i;
            }
            // The ear was added second and sits at index 1. The assertion stops the test before a
            // null pointer is called on the next line.
            ASSERT_NE(node.ComponentAs<Listening>(1), nullptr);
            EXPECT_EQ(node.ComponentAs<Listening>(1)->Heard(), 7);
        }
    }
}

TEST(Dates, CountTicksFromYearOne) {
    EXPECT_EQ(DateTime::From(1, 1, 1).ticks, 0);
    const DateTime leap = DateTime::From(2024, 2, 28, 23, 30).AddHours(1);
    // One hour after 23:30 on 28 February crosses midnight into the 29th, which exists because
    // 2024 is a leap year.
    EXPECT_EQ(std::tuple(leap.Year(), leap.Month(), leap.Day(), leap.Minute()), std::tuple(2024, 2, 29, 30));
    EXPECT_EQ(leap.Weekday(), DayOfWeek::Thursday);
}

TEST(RandomSource, RangesKeepTheirBounds) {
    RandomSource source(7);
    std::set<int> rising, falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(source.Range(-1, 2));
        falling.insert(source.Range(2, -1));
    }
    // The first bound is included and the second is not, whichever is larger: -1 up to 2 leaves
    // out 2, and 2 down to -1 leaves out -1.
    EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, ElementsAre(0, 1, 2));
    // Equal bounds leave an empty range, and the bound itself comes back.
    EXPECT_EQ(source.Range(5, 5), 5);
}

TEST(Log, ColourTagsNeverReachAFile) {
    // Without colour the tags vanish, but the unfinished "<b" is ordinary text and stays.
    EXPECT_EQ(RenderColorTags("<color=red>a</color> <b", false), "a <b");
    // The tag is never closed, yet a reset is added at the end so the colour cannot spill into
    // later lines.
    EXPECT_EQ(RenderColorTags("<color=red>open", true), "\033[31mopen\033[0m");
}

}  // namespace
}  // namespace duskrun
