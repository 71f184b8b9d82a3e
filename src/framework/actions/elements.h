/*
 * Declares the elements that an action can hold, from instant changes to timed fades and tints.
 * Kinds derived from `Instant` supply only `Apply`, which `Play` runs to the end before it returns
 * a finished task; the timed ones override `Play` and return a task that lasts until their work is
 * over. Title colours and subtitles are labels for tools.
 */
#pragma once

#include "engine/render/sprite.h"
#include "framework/actions/action_element.h"
#include "framework/actions/tween_data.h"

namespace duskrun {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
class Text;

/// The kinds of `ActionElement`. They pass over absent entries in their lists of targets.
namespace Elements {

/// An element that is done as soon as it has started.
class Instant : public ActionElement {
public:
    // The token goes unused, as `Apply` has run before anyone can await the task. The method is
    // final, so a kind that needs time derives from `ActionElement` directly.
    Task<> Play(StateEventData& data, CancelToken) final {
        Apply(data);
        return {};
    }
    ColorMode TitleColorMode() const override { return ColorMode::Normal; }

private:
    virtual void Apply(const StateEventData& data) = 0;
};

struct SetActive final : Instant {
    std::vector<Ref<Node>> Targets;

    void Apply(const StateEventData&) override;
    std::string_view SubTitle() const override { return "アクティブにします"; }
};

struct SetActiveFalse final : Instant {
    std::vector<Ref<Node>> Targets;

    void Apply(const StateEventData&) override;
    std::string_view SubTitle() const override { return "非アクティブにします"; }
    ColorMode TitleColorMode() const override { return ColorMode::Warning; }
};

struct SetEnabled final : Instant {
    std::vector<Ref<Component>> Targets;

    void Apply(const StateEventData&) override;
    std::string_view SubTitle() const override { return "対象のコンポーネントを [v] Enabled にします"; }
    ColorMode TitleColorMode() const override { return ColorMode::Info; }
};

struct SetEnabledFalse final : Instant {
    std::vector<Ref<Component>> Targets;

    void Apply(const StateEventData&) override;
    std::string_view SubTitle() const override { return "対象のコンポーネントを [ ] Disabled にします"; }
    ColorMode TitleColorMode() const override { return ColorMode::Info; }
};

// Holds the colour for both target kinds and leaves `Apply` to them.
struct SetColor : Instant {
    duskrun::Color Color;

    std::string_view SubTitle() const override { return "色を <color=yellow>瞬時に</color> 変えます。"; }
};

struct SetColor2D final : SetColor {
    std::vector<Ref<Graphic>> Images;

    void Apply(const StateEventData&) override;
};

struct SetColor3D final : SetColor {
    std::vector<Ref<SpriteRenderer>> Renderers;

    void Apply(const StateEventData&) override;
};

struct SetImage final : Instant {
    duskrun::Sprite Sprite;
    Ref<Image> Target;

    void Apply(const StateEventData&) override;
    std::string_view SubTitle() const override { return "画像を変更します。"; }
};

struct EngineEvent final : Instant {
    duskrun::Event<> Event;

    // Work that listeners start and leave running is not awaited.
    void Apply(const StateEventData&) override { Event.Raise(); }
    std::string_view SubTitle() const override { return "イベントを実行します"; }
};

/// Writes the state event on a label of its own, which exists only while `IS_DEBUG_MODE` is set.
class Debug_TextUI final : public Instant {
public:
    // Read when an element awakes, so switching it on later gives no label to those that are awake
    // already.
    static inline bool IS_DEBUG_MODE = false;

    int FontSize = 30;
    bool ShowActiveStates = true;

    void OnSingletonAwake(QXAction& provider) override;
    std::string_view SubTitle() const override { return "デバッグ用の文字を表示します。(Editorのみ有効)"; }
    ColorMode TitleColorMode() const override { return ColorMode::Info; }

private:
    void Apply(const StateEventData& data) override;

    // Empty when debug mode was off at awake, and then `Apply` writes nothing.
    Ref<Text> label_;
};

/// Makes an awaited play last at least this long.
struct Delay final : ActionElement {
    int DelayTime = 0;

    // Inside the struct the bare name `Delay` means the struct, so the function needs its
    // namespace.
    Task<> Play(StateEventData&, CancelToken ct) override { co_await duskrun::Delay(DelayTime, ct); }
    std::string_view SubTitle() const override { return "Sequenceで一定時間待たせたいときに使えます。"; }
    ColorMode TitleColorMode() const override { return ColorMode::Info; }
};

/// Jumps to the end value when it is cancelled.
struct FadeCanvasGroup final : ActionElement {
    Ref<CanvasGroup> Target;
    float EndValue = 0;
    // In milliseconds: 500 fades for half a second.
    int Duration = 0;

    Task<> Play(StateEventData&, CancelToken ct) override;
    std::string_view SubTitle() const override { return "CanvasGroup の alpha を時間をかけて変更します。"; }
    ColorMode TitleColorMode() const override { return ColorMode::Info; }
};

/// Tints its targets one after another, by the asset's entry for the event.
template <class Target>
struct Tint : ActionElement {
    // Must be set, or `Play` throws. If it has no entry for the event, the colours stay as they
    // are and the task is done at once.
    std::shared_ptr<const QXAction_Tint_SO> SO;
    std::vector<Ref<Target>> Targets;

    Task<> Play(StateEventData& data, CancelToken ct) override;
    std::string_view SubTitle() const override { return "時間をかけて色を変えます。"; }
    ColorMode TitleColorMode() const override { return ColorMode::Normal; }
};

// The body of `Play` is in the source file, which instantiates it for these two; another target
// type needs a line in both places.
extern template struct Tint<Graphic>;
extern template struct Tint<SpriteRenderer>;
struct Tint2D final : Tint<Graphic> {};
struct Tint3D final : Tint<SpriteRenderer> {};

}  // namespace Elements
}  // namespace duskrun
