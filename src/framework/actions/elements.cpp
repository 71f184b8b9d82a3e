/*
 * Carries out the elements' work on their targets. The instant ones finish inside `Apply`, while
 * the fade and the tint build a tween and hand back a task that waits for it under the caller's
 * token. The debug label is made at awake and rewritten on each play. The tint takes its colours
 * and timing from an asset entry chosen by the event.
 */
#include "framework/actions/elements.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/actions/action.h"
#include "framework/actions/state_event_observable.h"

namespace duskrun::Elements {
namespace {

template <class T, class Action>
void ForEachPresent(const std::vector<Ref<T>>& targets, Action action) {
    for (const Ref<T>& target : targets) {
        if (target) action(*target);
    }
}

std::string DescribeActiveStates(const IQXStateEvent& event) {
    const auto active = event.GetActiveStates();
    if (!active) return "";
    std::string text;
    if (const auto* observable = dynamic_cast<const QXStateEvent_Observable*>(&event)) {
        for (const auto& [key, state] : *observable->Nullable_StateTable()) {
            text += fmt::format("[{0}] {1}\n", key, state.Name());
        }
        return "\n[Table]\n" + text;
    }
    for (const State& state : *active) text += state.Name() + "\n";
    return "\n[Active States]\n" + text;
}

}  // namespace

void SetActive::Apply(const StateEventData&) {
    ForEachPresent(Targets, [](Node& target) { target.SetActive(true); });
}

void SetActiveFalse::Apply(const StateEventData&) {
    ForEachPresent(Targets, [](Node& target) { target.SetActive(false); });
}

void SetEnabled::Apply(const StateEventData&) {
    ForEachPresent(Targets, [](Component& target) { target.SetEnabled(true); });
}

void SetEnabledFalse::Apply(const StateEventData&) {
    ForEachPresent(Targets, [](Component& target) { target.SetEnabled(false); });
}

void SetColor2D::Apply(const StateEventData&) {
    ForEachPresent(Images, [this](Graphic& target) { target.color = Color; });
}

void SetColor3D::Apply(const StateEventData&) {
    ForEachPresent(Renderers, [this](SpriteRenderer& target) { target.color = Color; });
}

void SetImage::Apply(const StateEventData&) { Target->sprite = Sprite; }

void Debug_TextUI::OnSingletonAwake(QXAction& provider) {
    if (!IS_DEBUG_MODE) return;
    const TextStyle style{.size = static_cast<float>(FontSize), .align = Anchor::TopLeft, .outline = 3, .wrap = false};
    // Built once, so a later change of `FontSize` does not reach the label.
    label_ = AddBox(provider.GetNode(), "Debug_TextUI").Stretch().Add<Text>(style);
}

void Debug_TextUI::Apply(const StateEventData& data) {
    if (!label_) return;
    std::string text = ShowActiveStates ? "[Transitions]\n" : "";
    for (const StateTransition& transition : data.States->GetTransitions()) {
        text += fmt::format("{0} → {1}\n", transition.From.Name(), transition.To.Name());
    }
    if (ShowActiveStates) text += DescribeActiveStates(*data.States);
    // Every line ends in a newline, so this drops the last one. The text is empty only when the
    // headings are off and there is no transition.
    if (!text.empty()) text.pop_back();
    label_->SetText(std::move(text));
}

Task<> FadeCanvasGroup::Play(StateEventData&, CancelToken ct) {
    CanvasGroup& group = *Target;
    // Starts from the current alpha. The cast keeps the fraction: 250 milliseconds give 0.25
    // seconds, where whole-number division would give 0.
    const Tween fade = TweenValue(group, group.alpha, EndValue, static_cast<float>(Duration) / 1000,
                                  [&group](float alpha) { group.alpha = alpha; });
    return AwaitTween(fade.SetEase(Ease::Linear), TweenCancelBehaviour::Complete, ct);
}

template <class Target>
Task<> Tint<Target>::Play(StateEventData& data, CancelToken ct) {
    // Thrown from the call itself, as this is no coroutine, so it counts as a failure to start for
    // `TryCatch_Play`.
    if (!SO) throw std::invalid_argument("the tint has no asset");
    const Data_Tween<Color>* entry = SO->Evaluate(data);
    if (!entry) return {};

    const Sequence sequence(*Provider);
    ForEachPresent(Targets, [&](Target& target) {
        // Read before the start colour is written, or a tint without an end value would end at its
        // start. A white target with only a red start value goes from red back to white.
        const Color end = entry->UseEndValue ? entry->EndValue : target.color;
        if (entry->UseStartValue) target.color = entry->StartValue;
        const Tween tint = TweenField(target, target.color, end, entry->Duration());
        tint.SetEase(entry->Ease, entry->Overshoot, entry->Period);
        for (const auto& option : entry->Options) {
            if (option) option->Apply(tint);
        }
        // The tweens run in turn, but the start colours are written in this loop, so the last
        // target already shows its own while it waits.
        sequence.Append(tint);
    });
    return AwaitTween(sequence, SO->TweenCancelBehaviour, ct);
}

template struct Tint<Graphic>;
template struct Tint<SpriteRenderer>;

}  // namespace duskrun::Elements
