#pragma once

#include <memory>

#include "framework/ui/sequence/tween_sequence.h"

// The steps that play the steps of another object, under the settings of their own sequence.

namespace duskrun {

class QXTweenSeq_Switch;

namespace Switches {

/// Chooses which of a switch's states is played.
class ICondition {
public:
    virtual ~ICondition() = default;

    virtual int GetStateIndex(const QXTweenSeq_Switch& player) = 0;
    virtual std::string ExplainText() const = 0;
};

class Random final : public ICondition {
public:
    int GetStateIndex(const QXTweenSeq_Switch& player) override;
    std::string ExplainText() const override { return "どれか１つのStateがランダムで抽選されます。"; }
};

}  // namespace Switches

/// Plays the one of its states that the condition chooses.
class QXTweenSeq_Switch : public QXSTSequence {
public:
    /// The steps on one object.
    struct State {
        Ref<Node> Target;
        QXTweenSequence::Steps seqs = {};

        void Init();
        void SetActiveBySeq(bool flg);
        /// Shows the steps' targets and plays the steps.
        Task<> AsyncPlay(QXTweenSequence& parent, CancelToken token);
    };

    /// An index without a state fails the play, instead of playing nothing.
    bool ThrowError = false;
    /// A state's object is shown only while it plays.
    bool SetActiveWhilePlaying = false;
    std::vector<State> States;
    std::unique_ptr<Switches::ICondition> Condition;

    std::string ExplainText() const;

    void Init() override;
    void SetActiveBySeq(bool flg) override;
    Task<> Run(QXTweenSequence& parent, CancelToken token) override;

private:
    /// Null hides them all.
    void ShowOnly(const State* shown);
};

class QXTweenSeq_Nest : public QXSTSequence {
public:
    QXTweenSeq_Switch::State State;

    void Init() override { State.Init(); }
    void SetActiveBySeq(bool flg) override {
        if (!flg) State.SetActiveBySeq(false);
    }
    Task<> Run(QXTweenSequence& parent, CancelToken token) override { return State.AsyncPlay(parent, token); }
};

}  // namespace duskrun
