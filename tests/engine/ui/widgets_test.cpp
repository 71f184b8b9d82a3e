/*
 * Plays touches and typed text into a slider, toggles, a dropdown and text fields, and checks what
 * they report and show afterwards. AddTouchable gives each widget a 400 x 100 box placed from its
 * parent's middle, so a test can aim from kMiddle or tap the node. Reported values are collected
 * in a vector, which also exposes a report too many.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

class WidgetTest : public UiTest {
protected:
    static RectTransform& AddTouchable(Node& parent, float y = 0) {
        return AddBox(parent, "Widget").At(0, y).Size(400, 100).Add<PointerArea>().Box();
    }
};

TEST_F(WidgetTest, ASliderFollowsThePointerWithinItsRange) {
    Slider& slider = AddTouchable(canvas).Add<Slider>();
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    slider.handle = AddBox(slider.Box(), "Handle");
    std::vector<float> values;
    slider.valueChanged.Add([&](float value) { values.push_back(value); });

    // The box reaches 200 units to each side: (200 - 90) / 400 * 4 = 1.1 and then 1.2 both round
    // to 1, which is reported once. The last move leaves the box and stops at the maximum.
    Down(kMiddle + Vec2(-90, 0));
    Move(kMiddle + Vec2(-80, 0));
    Move({1080, 0});
    EXPECT_THAT(values, ElementsAre(1, 4));
    EXPECT_EQ(slider.handle->GetNode().Position(), kMiddle + Vec2(200, 0));
}

TEST_F(WidgetTest, InAGroupExactlyOneToggleStaysOn) {
    Node& group = AddBox(canvas, "Group").Add<ToggleGroup>().GetNode();
    Toggle& first = AddTouchable(group, 200).Add<Toggle>();
    Toggle& second = AddTouchable(group, 400).Add<Toggle>();
    Toggle& alone = AddTouchable(canvas).Add<Toggle>();
    first.checkMark = first.GetNode().AddChild("Check");
    first.SetOn(true);
    // A second tap switches a lone toggle off again, but leaves the one in the group on.
    for (Toggle* toggle : {&second, &second, &alone, &alone}) Tap(toggle->GetNode());
    EXPECT_FALSE(first.checkMark->IsActive());
    EXPECT_TRUE(second.IsOn());
    EXPECT_FALSE(alone.IsOn());
}

TEST_F(WidgetTest, ADropdownListLiesOnTopAndClosesOnAnyClick) {
    Dropdown& dropdown = AddTouchable(canvas).Add<Dropdown>();
    dropdown.options = {"English", "日本語"};
    dropdown.caption = AddBox(dropdown.Box(), "Caption").Add<Text>();
    // Lies under the open list, so a tap that fell through an option would switch it on.
    Toggle& covered = AddTouchable(canvas, -220).Add<Toggle>();
    std::vector<int> values;
    dropdown.valueChanged.Add([&](int value) { values.push_back(value); });

    Tap(dropdown.GetNode());
    Tap({10, 10});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap(dropdown.GetNode());
    Tap(*FindNodeNamed("Option 1"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(covered.IsOn());
    EXPECT_THAT(values, ElementsAre(1));
    EXPECT_EQ(dropdown.caption->GetText(), "日本語");
}

TEST_F(WidgetTest, OnlyTheFocusedFieldTakesWhatIsTyped) {
    const auto addField = [&](float y) -> TextField& {
        RectTransform& box = AddTouchable(canvas, y);
        return box.Add<TextField>(AddBox(box, "Label").Stretch().Add<Text>());
    };
    TextField& name = addField(0);
    TextField& number = addField(200);
    name.maxLength = 3;
    number.integerOnly = true;

    Tap(name.GetNode());
    // The limit counts characters, not bytes: "aあい" is kept, and backspace then removes い.
    Send(TextEvent{"aあいう"});
    Send(KeyEvent{Key::Backspace});
    Tap(number.GetNode());
    // The x is refused, and so is a minus that does not come first.
    Send(TextEvent{"-1x2-"});
    EXPECT_TRUE(Input::IsTextInputActive());
    Tap({10, 10});
    Send(TextEvent{"3"});
    EXPECT_EQ(name.GetText(), "aあ");
    EXPECT_EQ(number.GetText(), "-12");
    EXPECT_FALSE(Input::IsTextInputActive());
}

}  // namespace
}  // namespace duskrun
