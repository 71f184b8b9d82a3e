/*
 * Tries the small building blocks of the framework at their edges: who wins when a singleton is
 * added twice, what survives a scene change, how controllers are woken, what a delay returns, and
 * how list helpers treat empty input. Destruction and delays take effect as the world steps, so
 * the Step calls between the checks are part of what is tested.
 */
#include <list>
#include <numeric>

#include "framework/delays.h"
#include "framework/helpers/collections.h"
#include "framework/provider.h"
#include "framework/random.h"
#include "framework/singleton.h"
#include "support/engine_test.h"

namespace duskrun {

// The template that builds this is registered under "QXAutoSingleton/" and the type's name, so the
// two have to be renamed together.
struct SummonedManager : Component, IQXSingleton_Resources<SummonedManager> {};

namespace {

using FrameworkBasics = EngineTest;

struct Manager : SingletonComponent<Manager> {
    // Tells whether the hook ran, which it does for the instance that became the singleton, not
    // for a duplicate.
    bool awoken = false;
    void OnSingletonAwake() override { awoken = true; }
};

struct Keeper : PersistentSingletonComponent<Keeper> {
    void OnPersistentAwake() override {}
};

TEST_F(FrameworkBasics, TheFirstSingletonStaysUntilItIsDestroyed) {
    const Ref<Manager> first = Node::Create("First").Add<Manager>();
    const Ref<Manager> second = Node::Create("Second").Add<Manager>();
    EXPECT_TRUE(first->awoken);
    EXPECT_FALSE(second->awoken);
    // The duplicate is gone after the next step, so its Ref turns false while the first one stays.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Inst, first);

    first->GetNode().Destroy();
    Step();
    EXPECT_FALSE(Manager::Inst);
    // Once the holder is destroyed the place is free, and a newcomer takes it.
    EXPECT_TRUE(Node::Create("Third").Add<Manager>().awoken);
}

TEST_F(FrameworkBasics, PersistentAndSummonedSingletonsOutliveTheirScene) {
    Templates::Register("QXAutoSingleton/SummonedManager", [](Node& node) { node.Add<SummonedManager>(); });
    world.RegisterScene("Scene", [] { Node::Create("Managers").AddChild("Keeper").Add<Keeper>(); });
    world.LoadSceneNow("Scene");
    const Ref<Keeper> keeper = Keeper::Inst;
    const Ref<SummonedManager> summoned = SummonedManager::Inst();
    // Loading the scene again builds a second Keeper, which must give way to the one kept from the
    // first load.
    world.LoadSceneNow("Scene");
    // It was built under Managers, so the short path shows that it was moved out to survive the
    // scene.
    EXPECT_EQ(keeper->GetNode().Path(), "Keeper");
    EXPECT_EQ(Keeper::Inst, keeper);
    // The duplicate stays where it was built but is already switched off.
    EXPECT_FALSE(world.Root().Find("Managers/Keeper")->IsActiveSelf());
    EXPECT_EQ(SummonedManager::Inst(), summoned);
    EXPECT_EQ(summoned->GetNode().Name(), "SummonedManager (AutoSingleton)");
}

TEST_F(FrameworkBasics, ControllersAllHaveTheirProviderBeforeTheSecondRound) {
    struct Part : Component_Controller<Component_Provider> {
        std::string* log = nullptr;
        // Writes "?" if the provider isn't set by the first round. The log "aapp" therefore means
        // that both controllers had it, and that both first calls came before either second one.
        void OnSingletonAwake(Component_Provider&) override { *log += Provider ? "a" : "?"; }
        void PostSingletonAwake() override { *log += "p"; }
    };
    std::string log;
    Node& root = Node::Create("Root");
    root.Add<Part>().log = &log;
    root.AddChild("Hidden").Add<Part>().log = &log;
    // An inactive child must be reached by the provider as well.
    root.Child(0).SetActive(false);
    EX_Provider::Awake_SetProviderToChildren(root.Add<Component_Provider>());
    EXPECT_EQ(log, "aapp");
}

TEST_F(FrameworkBasics, ASafeDelaySaysWhenToStop) {
    Node& owner = Node::Create("Owner");
    Node& doomed = Node::Create("Doomed");
    CancelSource source;
    const Task<bool> plain = EX_Task::Delay(owner, 100);
    const Task<bool> cancelled = EX_Task::Delay(owner, 100, source.Token());
    const Task<bool> orphaned = EX_Task::Delay(doomed, 100);
    source.Cancel();
    doomed.Destroy();
    // The result true means "stop". A cancelled delay has it at once, without a step.
    EXPECT_TRUE(cancelled.Result());
    Step(2);
    // A delay whose owner is destroyed doesn't end early: it runs its 100 ms and then answers
    // true.
    EXPECT_FALSE(orphaned.IsDone());
    StepSeconds(0.1f);
    EXPECT_FALSE(plain.Result());
    EXPECT_TRUE(orphaned.Result());
}

TEST_F(FrameworkBasics, PrivateStreamsAndShufflesLeaveTheSharedStreamAlone) {
    // A copy of the shared stream's state, compared at the end to show that neither the private
    // stream nor the shuffle drew from it.
    const RandomSource before = Random::state();
    QXRandom stream(7);
    const Vec2 first = stream.insideUnitCircle();
    EXPECT_NE(stream.insideUnitCircle(), first);
    stream.SetSeed(7);
    EXPECT_EQ(stream.insideUnitCircle(), first);

    std::vector<int> sorted(20);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> shuffled = sorted;
    EX_List::Shuffle_Fisher_Yates(shuffled);
    // With 20 items, a shuffle that leaves the order unchanged is next to impossible.
    EXPECT_NE(shuffled, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
    EXPECT_EQ(Random::state(), before);
}

TEST_F(FrameworkBasics, ListHelpersHaveSetAnswersAtTheEdges) {
    std::vector<int> empty;
    const std::vector<int> items{4, 5, 4};
    EXPECT_THROW(EX_List::RemoveHead(empty), std::out_of_range);
    EXPECT_THROW(EX_List::Last(empty), std::out_of_range);
    EXPECT_THROW(Random::ElementAtRandom(empty), std::out_of_range);
    // Unlike the vector overload, which throws, the one for lists answers an empty list with a
    // default value.
    EXPECT_EQ(EX_List::Last(std::list<int>()), 0);
    // Index 3 is one past the end of three items, so the given default comes back.
    EXPECT_EQ(EX_List::ElementAtOrDefault(items, 3, 9), 9);
    // The value 4 stands at 0 and 2, and the later place wins; a missing value gives -1.
    EXPECT_EQ(EX_List::LastIndexOf(items, 4), 2);
    EXPECT_EQ(EX_List::LastIndexOf(items, 6), -1);
}

}  // namespace
}  // namespace duskrun
