/*
 * Builds a row of radio tabs and a sliding switch on the framework's buttons. In a tab row, a
 * selection passes from the group's onSelect to the row's selected event as an index, while the
 * lit picture and FadeWhenUnlit show the state. SwitchLook reads its toggle in each late update
 * and moves towards it, so nothing has to tell it of a change. Both are wired inside a build
 * block, so that hooks find their references set.
 */
#include "ui/theme/selectors.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/button/companions.h"
#include "ui/theme/containers.h"

namespace duskrun::theme {
namespace {

constexpr Vec2 kTabRowSize{960, 116};
constexpr float kGrooveRim = 8;
constexpr float kUnlitAlpha = 0.7f;
constexpr Vec2 kSwitchSize{180, 100};
constexpr float kKnobTravel = 44;
/// The share of the way that the knob slides in a second.
constexpr float kKnobSpeed = 8;

class FadeWhenUnlit : public CanvasGroup, public IQXButtonEventHandler {
public:
    void OnEventSend(ButtonAnimationState, ButtonAnimationState) override {}
    void OnEventSend_ON_OFF(ButtonAnimationState, ButtonAnimationState mew) override {
        alpha = mew == ButtonAnimationState::ON ? 1 : kUnlitAlpha;
    }
};

/// Slides the knob to the side that its toggle is on, and lights the track behind it.
class SwitchLook : public Component {
public:
    Ref<QXButtonToggle> toggle;
    Ref<RectTransform> knob;
    Ref<Image> light;

private:
    float Goal() const { return toggle->currentState() ? 1 : 0; }
    // Makes the next update jump, so that a switch does not slide into place just after it is
    // shown.
    void OnEnable() override { justShown_ = true; }

    void OnLateUpdate() override {
        // A step of 1 covers the whole way at once. Otherwise 8 a second means about 0.13 in a
        // frame of 1/60 s, and an eighth of a second from side to side.
        const float step = std::exchange(justShown_, false) ? 1 : kKnobSpeed * Time::UnscaledDelta();
        // The clamp allows one step in either direction and lands exactly on the goal, so slid_
        // stays within 0 and 1.
        slid_ += std::clamp(Goal() - slid_, -step, step);
        // The easing is for the knob alone: 0 puts it at -44, 0.5 in the middle and 1 at 44.
        knob->At(Lerp(-kKnobTravel, kKnobTravel, Evaluate(Ease::InOutQuad, slid_)), 0);
        light->color.a = slid_;
    }

    float slid_ = 0;
    bool justShown_ = true;
};

void AddTab(TabRow& row, const TabContent& content) {
    QXButton& tab = AddPressArea(row.GetNode(), content.name);
    Node& node = tab.GetNode();
    QXButtonRadio& radio = AddRadio(tab);
    // Taken before the tab is appended, so it equals the tab's index in row.tabs, which selected
    // later reports.
    radio.groupIndex = static_cast<int>(row.tabs.size());  // for a selection made before the start
    radio.activesOnSelect = {AddImage(node, "Lit", "ui/tab_lit").Stretch().Hidden()};
    node.Add<FadeWhenUnlit>();
    row.tabs.emplace_back(tab);
    row.captions.push_back(
        AddCaption(node, "Caption", {.term = content.term, .text = content.text, .icon = content.icon}));
}

}  // namespace

Placed<TabRow> AddTabRow(Node& parent, std::string name, const std::vector<TabContent>& tabs) {
    Node& groove = AddPanel(parent, std::move(name), PanelKind::Sunken).Size(kTabRowSize);
    World::Current().Build([&] {
        auto& layout = groove.Add<RowLayout>();
        layout.padding = kGrooveRim;
        layout.shareLength = layout.stretchAcross = true;
        groove.Add<QXButtonGroup>().excludeInactive = false;
        TabRow& row = groove.Add<TabRow>();
        for (const TabContent& content : tabs) AddTab(row, content);
        row.onSelect.Bind([&row](Ref<QXButtonRadio> radio) {
            if (radio) row.selected.Raise(radio->groupIndex);
        });
    });
    return *groove.GetComponent<TabRow>();
}

Placed<QXButtonToggle> AddSwitch(Node& parent, std::string name) {
    Node& node = AddBox(parent, std::move(name)).Size(kSwitchSize);
    World::Current().Build([&] {
        auto& look = node.Add<SwitchLook>();
        look.toggle = AddToggle(MakeButton(node));
        // Added from back to front: the light covers the track, and the knob lies on both.
        AddImage(node, "Track", "ui/switch_off");
        look.light = AddImage(node, "Light", "ui/switch_on");
        look.knob = AddImage(node, "Knob", "ui/switch_knob");
    });
    return *node.GetComponent<QXButtonToggle>();
}

}  // namespace duskrun::theme
