/*
 * Builds pressable nodes in two forms. AddButton makes a full button with lip, face, caption and
 * sound, while MakeButton gives an existing node only the behaviour that its Feedback asks for.
 * Both go through AddTouchable for the hit area and the button component. Small components on the
 * same node then listen to the button's state changes and adjust touch padding, pictures or
 * opacity.
 */
#include "ui/theme/buttons.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/audio/clip_so.h"
#include "framework/ui/button/companions.h"
#include "services/sound/sound_switches.h"
#include "ui/theme/accent_art.h"

namespace duskrun::theme {
namespace {

constexpr Vec2 kButtonSize{380, 130};
constexpr Vec2 kIconButtonSize{110, 116};
constexpr float kLipHeight = 12;
// Keep this below kLipHeight: a pressed face then still leaves 12 - 9 = 3 units of lip showing.
constexpr int kSinkDepth = 9;
constexpr int kPressMs = 40;
constexpr float kPressedScale = 0.95f;
constexpr float kDisabledAlpha = 0.65f;
/// Keeps a finger on a button whose edge shrinks away from under it.
constexpr float kHeldPadding = 30;

// The style is built on the first call and shared by every button that uses it, hence const. The
// other styles here work the same way.
std::shared_ptr<const QXSoButtonMove2D> SinkStyle() {
    static const auto style = [] {
        QXSoButtonMove2D sink;
        sink.Down = {.duration = kPressMs, .pos = {0, -kSinkDepth}};
        return std::make_shared<const QXSoButtonMove2D>(sink);
    }();
    return style;
}

std::shared_ptr<const QXSoButtonTint> ShadeStyle() {
    static const auto style = [] {
        QXSoButtonTint shade;
        shade.Down = {.duration = kPressMs, .color = {0.88f, 0.86f, 0.9f}};
        return std::make_shared<const QXSoButtonTint>(shade);
    }();
    return style;
}

std::shared_ptr<const QXSoButtonScale> ShrinkStyle() {
    static const auto style = [] {
        QXSoButtonScale shrink;
        shrink.Down = {.duration = kPressMs, .scale = kPressedScale};
        shrink.Click.ease = Ease::OutBack;
        return std::make_shared<const QXSoButtonScale>(shrink);
    }();
    return style;
}

void AddClickSound(Node& node) {
    static const auto style = [] {
        QXSoSound sounds;
        sounds.Click.sound = QXAudio2D_ClipSO::Named("ui_click");
        return std::make_shared<const QXSoSound>(sounds);
    }();
    auto& sound = node.Add<QXButtonSound>();
    sound.so = style;
    sound.effectsOn = AreEffectsOn;
}

/// The rectangle of a button that the pointer hits. A small one reaches out to the size of a fingertip.
class TouchTarget : public PointerArea, public IQXButtonEventHandler {
public:
    void OnEventSend(ButtonAnimationState, ButtonAnimationState mew) override {
        const Vec2 size = Box().Size();
        // The shorter side decides, 110 for a 110 x 116 button, and half of what it lacks is added
        // at each edge. The 0 keeps a large button from getting a negative padding.
        touchPadding = std::max(0.0f, (kMinTouchSize - std::min(size.x, size.y)) / 2);
        // The padding is worked out afresh at every event, so this extra is gone at the next state
        // that is not Down.
        if (mew == ButtonAnimationState::Down) touchPadding += kHeldPadding;
    }
};

class FadeWhenDisabled : public Component, public IQXButtonEventHandler {
public:
    explicit FadeWhenDisabled(CanvasGroup& group) : group_(group) {}

    void OnEventSend(ButtonAnimationState, ButtonAnimationState) override {
        group_->alpha = Provider->interactive() ? 1 : kDisabledAlpha;
    }

private:
    Ref<CanvasGroup> group_;
};

/// Chooses the pictures of a button's face and lip.
class ButtonPaint : public Component, public IQXButtonEventHandler {
public:
    Ref<Image> face, lip;
    Ref<CanvasGroup> caption;
    Accent accent = Accent::Main;
    bool greyed = false;

    void Repaint() {
        // Either reason is enough for grey, and grey hides the accent without changing it. The
        // accent's pictures return once neither reason holds.
        const bool grey = greyed || !GetComponent<QXButton>()->interactive();
        face->sprite = Sprite(grey ? "ui/button_grey" : AccentArt("button", accent));
        lip->sprite = Sprite(grey ? "ui/lip_grey" : AccentArt("lip", accent));
        caption->alpha = grey ? kDisabledAlpha : 1;
    }

    void OnEventSend(ButtonAnimationState, ButtonAnimationState) override { Repaint(); }

private:
    void OnEnable() override { Repaint(); }
};

void AddFace(Button& button, const CaptionContent& content) {
    Node& node = button.GetNode();
    auto& paint = node.Add<ButtonPaint>();
    // Lip and face are each 12 shorter than the node, at opposite ends, so the lip shows along one
    // edge.
    paint.lip = AddImage(node, "Lip", {}).Stretch({0, kLipHeight, 0, 0});
    // The sink moves this box and not the face itself. Whatever hangs under the face, such as the
    // caption, moves along.
    RectTransform& sinking = AddBox(node, "Top").Stretch();
    paint.face = AddImage(sinking, "Face", {}).Stretch({0, 0, 0, kLipHeight});

    button.face = paint.face->GetNode();
    button.caption = AddCaption(*button.face, "Caption", content);
    button.label = button.caption->label;
    button.subLabel = button.caption->subLabel;
    button.icon = button.caption->icon;
    paint.caption = button.caption->GetNode().Add<CanvasGroup>();

    auto& sink = node.Add<QXButtonSimpleMove2D>();
    sink.so = SinkStyle();
    sink.posChangeTransform = sinking;
    auto& shade = node.Add<QXButtonSimpleTint>();
    shade.so = ShadeStyle();
    shade.graphics = {paint.face};
}

template <class Kind>
Kind& AddTouchable(Node& node) {
    node.Add<TouchTarget>();
    Kind& button = node.Add<Kind>();
    AddScrollView(button);
    return button;
}

}  // namespace

void Button::SetAccent(Accent accent) {
    ButtonPaint& paint = *GetComponent<ButtonPaint>();
    paint.accent = accent;
    paint.Repaint();
}

void Button::SetGreyed(bool greyed) {
    ButtonPaint& paint = *GetComponent<ButtonPaint>();
    paint.greyed = greyed;
    paint.Repaint();
}

Placed<Button> AddButton(Node& parent, std::string name, Accent accent, const CaptionContent& content) {
    Node& node = AddBox(parent, std::move(name)).Size(kButtonSize);
    // ButtonPaint is added before its face, lip and caption are set, and its OnEnable reads all
    // three. Keep the whole assembly inside this one Build call.
    World::Current().Build([&] {
        Button& button = AddTouchable<Button>(node);
        AddFace(button, content);
        AddClickSound(node);
        // This repaints, so it has to come after AddFace has set the pictures and the caption's
        // group.
        button.SetAccent(accent);
    });
    return *node.GetComponent<Button>();
}

Placed<Button> AddIconButton(Node& parent, std::string name, std::string_view icon, Accent accent) {
    // Replaces the 380 x 130 from AddButton. Face and lip are stretched over the node, so they
    // follow.
    return AddButton(parent, std::move(name), accent, {.icon = std::string(icon)}).Size(kIconButtonSize);
}

QXButton& MakeButton(Node& node, Feedback feedback) {
    World::Current().Build([&] {
        QXButton& button = AddTouchable<QXButton>(node);
        // The early returns make each kind of feedback build on the one before: None has only the
        // touch handling, SoundOnly adds the click, Shrink the scaling, and ShrinkAndFade the
        // fading too.
        if (feedback == Feedback::None) return;
        AddClickSound(node);
        if (feedback == Feedback::SoundOnly) return;
        AddSimpleScale(button).so = ShrinkStyle();
        if (feedback == Feedback::ShrinkAndFade) node.Add<FadeWhenDisabled>(node.Add<CanvasGroup>());
    });
    return *node.GetComponent<QXButton>();
}

Placed<QXButton> AddPressArea(Node& parent, std::string name, Feedback feedback) {
    return MakeButton(AddBox(parent, std::move(name)), feedback);
}

}  // namespace duskrun::theme
