#include "engine/ui/canvas_group.h"
#include "engine/ui/masks.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/ui_test.h"

namespace duskrun {
namespace {

class PointerTest : public UiTest {
protected:
    /// A square in the middle of its parent that writes what it hears into `heard`.
    PointerTrigger& AddListener(Node& parent, const std::string& name, float size, bool drags = false) {
        RectTransform& box = AddBox(parent, name).Size(size, size);
        box.Add<PointerArea>();
        PointerTrigger& trigger = box.Add<PointerTrigger>();
        const auto note = [&](Event<const Pointer&>& event, const char* what) {
            event.Add([this, line = name + "." + what + " "](const Pointer&) { heard += line; });
        };
        note(trigger.entered, "enter");
        note(trigger.exited, "exit");
        note(trigger.pressed, "down");
        note(trigger.released, "up");
        note(trigger.clicked, "click");
        if (drags) {
            note(trigger.dragBegan, "begin");
            note(trigger.dragged, "drag");
            note(trigger.dragEnded, "end");
        }
        return trigger;
    }
    std::string TakeHeard() { return std::exchange(heard, {}); }
    static std::string HitName(Vec2 point) {
        const Node* hit = PointerDispatcher::HitTest(point);
        return hit ? hit->Name() : "";
    }

    std::string heard;
};

TEST_F(PointerTest, AClickNeedsTheReleaseOverThePressedNode) {
    AddBox(AddListener(canvas, "a", 200).GetNode(), "Icon").Add<PointerArea>();
    Tap(kMiddle);
    EXPECT_EQ(TakeHeard(), "a.enter a.down a.up a.click a.exit ");

    Drag(kMiddle, {100, 100}, 1);
    Up({100, 100});
    EXPECT_EQ(TakeHeard(), "a.enter a.down a.exit a.up ");
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdGoesToAnAncestorAndIsNoClick) {
    AddListener(AddListener(canvas, "list", 800, true).GetNode(), "cell", 200);
    Drag(kMiddle, kMiddle + Vec2(10, 0), 1);
    EXPECT_EQ(TakeHeard(), "cell.enter list.enter cell.down ");
    Move(kMiddle + Vec2(50, 0));
    Up(kMiddle + Vec2(50, 0));
    EXPECT_EQ(TakeHeard(), "list.begin list.drag cell.up list.end cell.exit list.exit ");
}

TEST_F(PointerTest, TheTopmostGraphicThatBlocksIsHit) {
    AddListener(canvas, "low", 600);
    Node& high = AddListener(canvas, "high", 200).GetNode();
    EXPECT_EQ(HitName(kMiddle), "high");

    high.SetLocalRotation(45);
    EXPECT_EQ(HitName(kMiddle + Vec2(130, 0)), "high");
    EXPECT_EQ(HitName(kMiddle + Vec2(90, 90)), "low");
    high.SetLocalScale(0);
    EXPECT_EQ(HitName(kMiddle), "low");
    high.SetLocalScale(1);

    CanvasGroup& group = high.Add<CanvasGroup>();
    group.interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(heard, "");
    group.blocksPointer = false;
    EXPECT_EQ(HitName(kMiddle), "low");

    group.blocksPointer = true;
    canvas.Child(0).Add<Canvas>(1);
    EXPECT_EQ(HitName(kMiddle), "low");
    EXPECT_FALSE(PointerDispatcher::FindReachablePoint(high));
}

TEST_F(PointerTest, WhatIsClippedIsNotHit) {
    RectTransform& window = AddBox(canvas, "Window").Size(100, 100).At(200, 0);
    window.Add<RectClip>();
    Node& wide = AddListener(window, "wide", 300).GetNode();
    RectTransform::Of(wide).At(-100, 0);
    EXPECT_EQ(HitName(kMiddle + Vec2(100, 0)), "");
    EXPECT_EQ(HitName(PointerDispatcher::FindReachablePoint(wide).value()), "wide");
}

TEST_F(PointerTest, ADisabledButtonKeepsThePressFromThePopupBehindIt) {
    AddListener(AddListener(canvas, "popup", 800).GetNode(), "button", 200).SetEnabled(false);
    Tap(kMiddle);
    EXPECT_EQ(heard, "popup.enter popup.exit ");
}

TEST_F(PointerTest, TwoTapsInOneFrameCannotPressADoomedButtonTwice) {
    PointerTrigger& buy = AddListener(canvas, "buy", 200);
    buy.clicked.Add([&](const Pointer&) { buy.GetNode().Destroy(); });
    for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up, PointerPhase::Down}) {
        Input::Queue(PointerEvent{phase, kMiddle, 1});
    }
    Up(kMiddle);
    EXPECT_EQ(heard, "buy.enter buy.down buy.up buy.click ");
}

TEST_F(PointerTest, AGestureEndsEvenIfItsTargetWasHiddenOrDestroyed) {
    Node& stick = AddListener(canvas, "stick", 800, true).GetNode();
    Drag(kMiddle, kMiddle + Vec2(50, 0), 1);
    stick.SetActive(false);
    TakeHeard();
    Move(kMiddle);
    Up(kMiddle);
    EXPECT_EQ(TakeHeard(), "stick.exit stick.up stick.end ");

    stick.SetActive(true);
    Drag(kMiddle, kMiddle + Vec2(50, 0), 1);
    stick.Destroy();
    TakeHeard();
    Move(kMiddle);
    Up(kMiddle);
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace duskrun
