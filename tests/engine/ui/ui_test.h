#pragma once

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "support/engine_test.h"

namespace duskrun {

/// A world with one canvas of 1080 x 1920, and the means to touch it.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Input::Reset();
        Screen::SetWindowSize(540, 960);
        Canvas::AddTo(canvas);
    }
    ~UiTest() override {
        Localization::Reset();
        Screen::SetSafeInsets(0, 0);
        Screen::SetWindowSize(540, 960);
    }

    /// One frame with this input.
    void Send(InputEvent event) {
        Input::Queue(std::move(event));
        Input::BeginFrame();
        Step();
        Input::BeginFrame();
    }
    void Down(Vec2 at, int finger = 1) { Send(PointerEvent{PointerPhase::Down, at, finger}); }
    void Move(Vec2 to, int finger = 1) { Send(PointerEvent{PointerPhase::Move, to, finger}); }
    void Up(Vec2 at, int finger = 1) { Send(PointerEvent{PointerPhase::Up, at, finger}); }
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    void Tap(Node& node) { Tap(RectTransform::Of(node).WorldRect().Center()); }
    /// Presses and moves in even steps, one a frame, without lifting the finger.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
    }

    static constexpr Vec2 kMiddle{540, 960};
    Node& canvas = Node::Create("Canvas");
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.min.x << ", " << rect.min.y << ") to (" << rect.max.x << ", " << rect.max.y << ")";
}

}  // namespace duskrun
