#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/tween/tracks.h"

namespace duskrun {

/// What `QXTween` and `QXTweenGroup` share: they play named states, one of them whenever they are enabled.
///
/// A play at a higher priority than the running one replaces it, one at a lower is refused, and one at the same runs
/// beside it. Disabling stops the last one. Times are in milliseconds.
class QXStatePlayer : public Component {
public:
    static constexpr int kTopPriority = std::numeric_limits<int>::max();

    std::string autoPlay = "Enter";
    /// Whoever is named here plays the states instead, so enabling plays nothing.
    Ref<Component> autoPlayLocker;

    /// Collects what it animates. Only the first call acts.
    void Init();
    /// A name that no state has plays nothing.
    virtual void Play(std::string_view key, int priority = kTopPriority) = 0;

protected:
    virtual void Collect() = 0;
    /// Applies the priority rule; false when the play is refused.
    bool MakeWay(int priority);

    Sequence seq_;

private:
    void OnCreate() final { Init(); }
    void OnEnable() final;
    void OnDisable() final { seq_.Kill(); }

    int priority_ = 0;
    bool inited_ = false;
};

/// Plays a state by running all the tracks on its object and below it together. It shows its object as a state starts.
class QXTween : public QXStatePlayer {
public:
    struct StateData {
        std::string Name;
        int delay = 0;
        bool inactiveOnComplete = false;
        Event<> onComplete = {};
    };

    bool ignoreTimeScale = false;
    /// A state's position selects each track's asset.
    std::vector<StateData> stateDataArray{{"Enter"}, {"Exit"}};

    /// Null when no state has exactly this name.
    StateData* Find(std::string_view key);
    void Play(std::string_view key, int priority = kTopPriority) override;
    void Play(int index, int priority = kTopPriority) { GetTween(index, priority).Play(); }
    /// The state's sequence, paused. Empty when there is no such state or the play is refused.
    Sequence GetTween(int index, int priority = kTopPriority);

private:
    void Collect() override;
    void Complete(int index);

    std::vector<Ref<IQXTween>> children_;
};

/// Plays a state on the `QXTween`s below it one after another. They are matched by the state's position, not its name.
class QXTweenGroup : public QXStatePlayer {
public:
    struct StateData {
        std::string Name;
        /// Hides the children until each one's turn.
        bool inactiveChildrenOnPlay = false;
        int firstDelay = 0;
        int eachDelay = 100;
        bool inactiveOnComplete = false;
        Event<> onComplete = {};
    };

    std::vector<StateData> stateDataArray{{.Name = "Enter", .inactiveChildrenOnPlay = true},
                                          {.Name = "Exit", .inactiveOnComplete = true}};

    StateData* Find(std::string_view key);
    void Play(std::string_view key, int priority = kTopPriority) override;
    void PlayEnter() { Play("Enter"); }
    void PlayExit() { Play("Exit"); }

private:
    void Collect() override;
    void ShowWithoutAutoPlay();
    void Complete(int index);

    std::vector<Ref<QXTween>> children_;
};

}  // namespace duskrun
