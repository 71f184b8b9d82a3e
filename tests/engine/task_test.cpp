/*
 * Runs coroutine tasks on a component and steps the engine frame by frame to see when, in what
 * order and whether they resume. The helper component waits for something and then runs an action,
 * which mostly appends a number to a shared list, so the list shows what ran and in which order. A
 * number that does not appear stands for a task that was cancelled, failed or was dropped with its
 * scene. A frame lasts a sixtieth of a second.
 */
#include "engine/scene/template.h"
#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

class Worker : public Component {
public:
    // Both parameters are taken by value, so they live in the coroutine until it resumes, long
    // after the caller's temporaries are gone.
    Task<> After(Wait wait, std::function<void()> action) {
        co_await wait;
        action();
    }
    Task<> AfterTask(Task<> task, std::function<void()> action) {
        // If the awaited task failed, its error is thrown here and the action is skipped.
        co_await task;
        action();
    }
    // OrCancelled turns a cancellation into a result of true. A plain wait would end the task
    // instead, without running what follows it.
    Task<bool> WasCancelled(CancelToken token) { co_return co_await Delay(1000, token).OrCancelled(); }
    Routine Count(int* frames, int leaveAt = -1) {
        while (true) {
            // Switching off its own node ends the routine, which does not come back from the wait
            // below.
            if (++*frames == leaveAt) GetNode().SetActive(false);
            co_await NextFrame();
        }
    }
};

class TaskTest : public EngineTest {
protected:
    static Worker& MakeWorker() { return Node::Create("worker").Add<Worker>(); }
    std::function<void()> Note(int mark) {
        return [this, mark] { marks.push_back(mark); };
    }

    Worker& worker = MakeWorker();
    std::vector<int> marks;
};

TEST_F(TaskTest, WaitsTakeTheirFrames) {
    struct Case {
        const char* name;
        // A function rather than a wait, so that the wait is made only after the case's time scale
        // has been set.
        std::function<Wait()> wait;
        float timeScale;
        int frames;
    };
    constexpr int kNever = 100;
    const Case cases[] = {
        {"a condition that holds", [] { return WaitUntil([] { return true; }); }, 1, 0},
        {"no delay", [] { return Delay(0); }, 1, 1},
        {"no delay while paused", [] { return Delay(-5); }, 0, 1},
        {"a second", [] { return Delay(1000); }, 1, 60},
        {"a second at double speed", [] { return Delay(1000); }, 2, 30},
        {"a delay while paused", [] { return Delay(1); }, 0, kNever},
        {"an unscaled delay while paused", [] { return DelayUnscaled(500); }, 0, 30},
        {"frames", [] { return DelayFrames(3); }, 0, 3},
        {"a cancelled token",
         [] {
             CancelSource source;
             source.Cancel();
             return Delay(1000, source.Token()).OrCancelled();
         },
         1, 0},
    };
    for (const Case& c : cases) {
        Time::SetScale(c.timeScale);
        const Task<> task = worker.After(c.wait(), [] {});
        int frames = 0;
        // Counts the steps until the task is done. A wait that ends inside the call counts 0, and
        // one that never ends stops at 100.
        for (; !task.IsDone() && frames < kNever; ++frames) Step();
        EXPECT_EQ(frames, c.frames) << c.name;
    }

    Time::SetScale(1);
    const Task<> finished = worker.After(WaitUntil([] { return true; }), [] {});
    EXPECT_TRUE(worker.AfterTask(finished, [] {}).IsDone());
}

TEST_F(TaskTest, AScaledDelayDoesNotCountTheFrameItBeganIn) {
    // Begun in the update, the tasks of that same frame must not count its time.
    struct Starter : Component {
        Task<> task;
        int updates = 0;
        void OnUpdate() override {
            // Begun in frame 3, 50 ms take the three frames 4, 5 and 6. If frame 3 counted as
            // well, the task would be done after the fifth step.
            if (++updates == 3) task = GetNode().GetComponent<Worker>()->After(Delay(50), [] {});
        }
    };
    worker.GetNode().Add<Starter>();
    Step(5);
    EXPECT_FALSE(worker.GetComponent<Starter>()->task.IsDone());
    Step();
    EXPECT_TRUE(worker.GetComponent<Starter>()->task.IsDone());
}

TEST_F(TaskTest, WaitsDueTogetherResumeInTheOrderTheyBegan) {
    worker.After(Delay(30), Note(1));
    worker.After(DelayFrames(2), [&] { worker.After(Delay(0), Note(4)); });
    worker.After(Delay(20), Note(2));
    Step();
    worker.After(Delay(1), Note(3));
    Step();
    // The first three and the wait behind 4's are all due in this step. The delay of 30 ms comes
    // before that of 20 ms because it began earlier.
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
    // The delay of 0 began during the step before and still takes a frame of its own.
    Step();
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4));
}

TEST_F(TaskTest, CancellingResumesInsideTheCallWhichMayDisposeOfTheSource) {
    auto source = std::make_unique<CancelSource>();
    const CancelToken token = source->Token();
    // The action destroys the source while its Cancel is still running, which the call has to
    // bear.
    worker.After(UntilCancelled(token), [&] { source.reset(); });
    worker.After(Delay(10, token), Note(1));
    const Task<bool> asked = worker.WasCancelled(token);

    source->Cancel();
    EXPECT_FALSE(source);
    EXPECT_TRUE(asked.IsDone() && asked.Result());
    // A wait on a token that is already cancelled ends at once, without a step.
    EXPECT_TRUE(worker.WasCancelled(token).IsDone());
    Step(5);
    EXPECT_TRUE(marks.empty());
}

TEST_F(TaskTest, AnErrorReachesTheAwaiterOrElseTheLogOnce) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    const Task<> watched = worker.After(NextFrame(), fail);
    worker.AfterTask(worker.After(NextFrame(), fail), Note(1));
    Step();
    EXPECT_THROW(watched.Result(), std::runtime_error);
    // Two tasks failed and one fault is logged: the first error was taken through its handle, the
    // second passed to an awaiter whose own handle nobody kept.
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_TRUE(marks.empty());
}

TEST_F(TaskTest, ATaskOutlastsItsComponentButARoutineEndsWithItsNode) {
    int stopped = 0, selfStopped = 0;
    worker.Count(&stopped);
    MakeWorker().Count(&selfStopped, 3);
    worker.After(DelayFrames(5), [&] { marks.push_back(worker.IsAlive()); });
    worker.GetNode().SetActive(false);
    worker.GetNode().SetActive(true);
    worker.GetNode().Destroy();
    Step(10);
    // A routine runs up to its first wait inside the call, hence 1. Switching the node on again
    // does not revive it.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(selfStopped, 3);
    EXPECT_THAT(marks, ElementsAre(false));
}

TEST_F(TaskTest, UnloadingDropsTheScenesTasksAndTweensButNotThoseOfSurvivors) {
    Worker& survivor = MakeWorker();
    survivor.GetNode().KeepAcrossScenes();
    worker.After(UntilCancelled(worker.DestroyToken()), Note(1));
    worker.AfterTask(survivor.After(DelayFrames(3), Note(2)), Note(3));
    survivor.AfterTask(worker.After(DelayFrames(3), Note(4)), Note(5));
    // The operator is called by name because After takes a Wait and not a tween.
    worker.After(TweenScale(worker.GetNode(), 2, 0.1f).OnComplete(Note(6)).operator co_await(), Note(7));
    TweenScale(survivor.GetNode(), 2, 0.1f).OnComplete(Note(8));

    world.RegisterScene("empty", [] {});
    world.LoadScene("empty");
    Step(20);
    // 3 waited in the unloaded worker, and 5 for a task of that worker which never finishes. 1
    // shows that unloading does not resume a wait on the destroy token either.
    EXPECT_THAT(marks, ElementsAre(2, 8));
}

TEST_F(TaskTest, LoadingATemplateFinishesAfterTheCallersStep) {
    Templates::Register("rock", [](Node& node) { node.SetName("Rock"); });
    const auto loading = Templates::Load("rock");
    EXPECT_FALSE(loading.IsDone());
    Step();
    EXPECT_EQ(Instantiate(*loading.Result()).Name(), "Rock");
}

}  // namespace
}  // namespace duskrun
