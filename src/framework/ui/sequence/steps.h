#pragma once

#include "framework/ui/button/button_group.h"
#include "framework/ui/sequence/tween_sequence.h"
#include "framework/ui/tween/state_tween.h"

namespace duskrun {

/// A step that starts the sequence's state, or one of its own, on a player. It does not wait for it.
class QXSTSequence_PlayState : public QXSTSequence {
public:
    bool OverrideName = false;
    std::string StateName;

    void Init() final { Player().Init(); }
    /// A player that it hides does not play by itself until this step has shown it again.
    void SetActiveBySeq(bool flg) final;
    Task<> Run(QXTweenSequence& parent, CancelToken) final;
    void Play(const std::string& state, int priority) { Player().Play(OverrideName ? StateName : state, priority); }

private:
    virtual QXStatePlayer& Player() const = 0;
};

class QXTweenSeq_Tween : public QXSTSequence_PlayState {
public:
    Ref<QXTween> Tween;

    explicit QXTweenSeq_Tween(QXTween& tween) : Tween(tween) {}

private:
    QXStatePlayer& Player() const override { return *Tween; }
};

class QXTweenSeq_TweenGroup : public QXSTSequence_PlayState {
public:
    Ref<QXTweenGroup> Group;

    explicit QXTweenSeq_TweenGroup(QXTweenGroup& group) : Group(group) {}

private:
    QXStatePlayer& Player() const override { return *Group; }
};

/// Remembers the highest priority that has been applied to a button or a group.
class QXTweenSeq_Priority : public Component {
public:
    int last = std::numeric_limits<int>::min();
};

/// A step that switches a button or a group by the sequence's flags, or by its own.
class QXSTSequence_PlayButtonState : public QXSTSequence {
public:
    bool OverrideName = false;
    QXTweenSequence::QXButtonState ButtonStateName = QXTweenSequence::Disable;
    Ref<QXTweenSeq_Priority> priority;

    /// Shares the target's record with the steps of other sequences. Without this call the step keeps one of its own.
    void AddPriorityComponent() { priority = Target().GetNode().GetOrAdd<QXTweenSeq_Priority>(); }

    void SetActiveBySeq(bool flg) final { Target().GetNode().SetActive(flg); }
    Task<> Run(QXTweenSequence& parent, CancelToken) final;
    void Play(QXTweenSequence::QXButtonState buttonState, int playPriority);

private:
    virtual Component& Target() const = 0;
};

class QXTweenSeq_Button : public QXSTSequence_PlayButtonState {
public:
    Ref<duskrun::QXButton> QXButton;

    explicit QXTweenSeq_Button(duskrun::QXButton& button) : QXButton(button) {}
    void Init() override { QXButton->Init(); }

private:
    Component& Target() const override { return *QXButton; }
};

class QXTweenSeq_ButtonGroup : public QXSTSequence_PlayButtonState {
public:
    Ref<duskrun::QXButtonGroup> QXButtonGroup;

    explicit QXTweenSeq_ButtonGroup(duskrun::QXButtonGroup& group) : QXButtonGroup(group) {}
    void Init() override { QXButtonGroup->Init(); }

private:
    Component& Target() const override { return *QXButtonGroup; }
};

class QXTweenSeq_Interval : public QXSTSequence {
public:
    int duration = 100;

    void SetActiveBySeq(bool) override {}
    Task<> Run(QXTweenSequence&, CancelToken token) override;
};

class QXTweenSeq_Callback : public QXSTSequence {
public:
    Event<> engineEvent;

    void SetActiveBySeq(bool) override {}
    Task<> Run(QXTweenSequence&, CancelToken) override;
};

}  // namespace duskrun
