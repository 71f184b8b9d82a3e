#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/platform/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/text.h"
#include "engine/ui/world_canvas.h"

namespace duskrun {
namespace {

/// Draws red shapes on black, in a window with one pixel for every ten units.
class UiDrawingTest : public testing::Test {
protected:
    UiDrawingTest() { Canvas::AddTo(canvas); }

    /// How red the screen is at this offset from its middle, from 0 to 1.
    float RedAt(float x, float y) {
        engine.Step();
        return engine.Screenshot().At(54 + static_cast<int>(x / 10), 96 - static_cast<int>(y / 10)).r / 255.0f;
    }
    static Image& AddSquare(Node& parent) {
        return AddBox(parent, "Red").Size(800, 800).Add<Image>(Sprite(), Color::Red());
    }

    ManualClock clock;
    Engine engine{{.width = 108, .height = 192}, clock};
    Node& canvas = Node::Create("Canvas");
};

TEST_F(UiDrawingTest, FillsShowTheirShareOfTheImage) {
    struct Case {
        Fill fill;
        Vec2 shown, hidden;
    };
    const Case cases[] = {
        {Fill::FromLeft, {-200, 0}, {-100, 0}},     {Fill::FromRight, {200, 0}, {100, 0}},
        {Fill::FromBottom, {0, -200}, {0, -100}},   {Fill::FromTop, {0, 200}, {0, 100}},
        {Fill::Clockwise, {380, -80}, {380, -180}}, {Fill::CounterClockwise, {-380, 380}, {50, 380}},
    };
    Image& image = AddSquare(canvas);
    image.fillAmount = 0.3f;
    for (const auto& [fill, shown, hidden] : cases) {
        image.fill = fill;
        EXPECT_EQ(RedAt(shown.x, shown.y), 1) << static_cast<int>(fill);
        EXPECT_EQ(RedAt(hidden.x, hidden.y), 0) << static_cast<int>(fill);
    }
}

TEST_F(UiDrawingTest, GroupsFadeAndClipsCutWhatIsBelowThem) {
    canvas.Add<CanvasGroup>().alpha = 0.5f;
    RectTransform& window = AddBox(canvas, "Window").Size(200, 200);
    window.Add<RectClip>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    AddSquare(window);
    EXPECT_NEAR(RedAt(80, 0), 0.25f, 0.02f);
    EXPECT_EQ(RedAt(120, 0), 0);
}

TEST_F(UiDrawingTest, AnIrisCoversAllButItsHole) {
    IrisMask& iris = AddBox(canvas, "Iris").Stretch().Add<IrisMask>();
    iris.color = Color::Red();
    iris.hole = AddBox(iris.Box(), "Hole").At(200, 0).Size(400, 400);
    EXPECT_EQ(RedAt(200, 170), 0);
    EXPECT_EQ(RedAt(30, 170), 1);
    EXPECT_EQ(RedAt(-530, 950), 1);
    iris.hole->GetNode().SetLocalScale(0);
    EXPECT_EQ(RedAt(200, 0), 1);
}

TEST_F(UiDrawingTest, AWorldCanvasIsSeenThroughTheCamera) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.size = 9.6f;
    camera.background = Color::Black();
    camera.GetNode().SetPosition({100, 0});
    AddSquare(WorldCanvas::AddTo(Node::Create("Gauges"), 0.001f).GetNode()).GetNode().SetPosition({103, 0});
    EXPECT_EQ(RedAt(300, 0), 1);
    EXPECT_EQ(RedAt(240, 0), 0);
}

TEST_F(UiDrawingTest, ATextLooksItsGlyphsUpAgainWhenTheAtlasIsEmptied) {
    const auto addText = [&](std::string text, float y) -> Text& {
        return AddBox(canvas, text).At(0, y).Size(1000, 300).Add<Text>().SetText(std::move(text));
    };
    const auto uvsOfQuad = [&](int quad) {
        const auto vertices = engine.BuildFrame().Vertices().subspan(4 * quad, 4);
        std::vector<Vec2> uvs;
        for (const auto& vertex : vertices) uvs.push_back(vertex.uv);
        return uvs;
    };
    addText("I", 300);
    engine.Step();
    engine.BuildFrame();

    Atlas::Shared().Clear();
    // Others take the places in the atlas where the glyph was, and a new text asks for it afresh.
    addText("WWW", 0).GetNode().SetSiblingIndex(0);
    addText("I", -300);
    engine.Step();
    ASSERT_EQ(engine.BuildFrame().Vertices().size(), 5u * 4);
    EXPECT_EQ(uvsOfQuad(3), uvsOfQuad(4));
}

}  // namespace
}  // namespace duskrun
