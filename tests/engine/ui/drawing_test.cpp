#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "drive/temporary_folder.h"
#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/platform/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/pointer.h"
#include "engine/ui/pointer_dispatcher.h"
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

/// Pictures of the test's own, white on black, which differ top from bottom and left from right, so that a picture
/// that is hit upside down or mirrored shows.
class PictureHitTest : public UiDrawingTest {
protected:
    PictureHitTest() {
        Paths::SetContent(content_.Path());
        std::filesystem::create_directory(content_.Path() / "art");
        const auto write = [&](const char* name, std::string_view attributes, std::string_view shapes) {
            std::ofstream(content_.Path() / "art" / fmt::format("{}.svg", name))
                << fmt::format(R"(<svg width="64" height="64" {}>{}</svg>)", attributes, shapes);
        };
        // A triangle in the top-left corner, and a bar along the bottom of the right side.
        write("drawn_mark", "",
              R"(<path d="M0 0H40L0 40Z" fill="#fff"/><rect x="24" y="52" width="40" height="12" fill="#fff"/>)");
        // A frame as wide as its borders, which are wider at the top and the right.
        write("drawn_frame", R"(data-slice="8 24 24 8")",
              R"(<path d="M0 0H64V24H0Z M0 56H64V64H0Z M0 24H8V56H0Z M40 24H64V56H40Z" fill="#fff"/>)");
    }
    ~PictureHitTest() override { Paths::SetContent(gameContent_); }

    /// Where the picture, the only thing on the screen, is drawn and where the pointer finds it disagree: the first few
    /// pixels that it fills, or leaves black, where no neighbour agrees with the hit test.
    std::string Disagreements(Image& picture) {
        constexpr std::size_t kLongest = 300;
        const Bitmap shot = engine.Screenshot();
        const auto hit = [&](int x, int y) {
            return PointerDispatcher::HitTest(Screen::FromWindow(Vec2(x, y) + 0.5f)) == &picture.GetNode();
        };
        const auto near = [&](int x, int y, const auto& holds) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, shot.width - 1), ny = std::clamp(y + dy, 0, shot.height - 1);
                    if (holds(nx, ny)) return true;
                }
            }
            return false;
        };
        std::string found;
        for (int y = 0; y < shot.height && found.size() < kLongest; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const int red = shot.At(x, y).r;
                const Vec2 at = Screen::FromWindow(Vec2(x, y) + 0.5f) - kMiddle;
                if (red > 127 && !near(x, y, hit)) found += fmt::format(" drawn and missed at ({}, {})", at.x, at.y);
                if (red == 0 && hit(x, y) && !near(x, y, [&](int nx, int ny) { return shot.At(nx, ny).r > 0; })) {
                    found += fmt::format(" hit and not drawn at ({}, {})", at.x, at.y);
                }
            }
        }
        return found;
    }

    static constexpr Vec2 kMiddle{540, 960};

private:
    std::filesystem::path gameContent_ = Paths::Content();
    TemporaryFolder content_;
};

// The picture answers for its control, which lies away in a corner and draws nothing of its own, wherever it is drawn,
// pixel for pixel, and nowhere else, however it is laid out.
TEST_F(PictureHitTest, APictureIsHitWhereItIsDrawn) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    // Under the address sanitizer the windowless screen is drawn by the software renderer in place of OpenGL (the
    // window says why), which draws the soft edges of the same vertices and texels a few pixels further in, so the
    // screen is no measure of the hit test there.
    GTEST_SKIP() << "the software renderer draws the screen under the address sanitizer";
#endif
    struct Case {
        const char* how;
        const char* address;
        Vec2 size;
        std::function<void(Image&)> set;
    };
    const auto none = [](Image&) {};
    const auto filled = [](Fill fill, float amount) {
        return [=](Image& picture) {
            picture.fill = fill;
            picture.fillAmount = amount;
        };
    };
    const Case cases[] = {
        {"stretched", "drawn_mark", {600, 300}, none},
        {"kept to its aspect", "drawn_mark", {600, 300}, [](Image& picture) { picture.mode = ImageMode::KeepAspect; }},
        {"tiled",
         "drawn_mark",
         {700, 450},
         [](Image& picture) {
             picture.mode = ImageMode::Tiled;
             picture.pixelScale = 2.7f;
         }},
        {"tiled, filled from the top",
         "drawn_mark",
         {700, 450},
         [&](Image& picture) {
             picture.mode = ImageMode::Tiled;
             picture.pixelScale = 2.7f;
             filled(Fill::FromTop, 0.7f)(picture);
         }},
        {"nine-sliced", "drawn_frame", {700, 450}, [](Image& picture) { picture.pixelScale = 4; }},
        {"nine-sliced with borders too large for it",
         "drawn_frame",
         {700, 150},
         [](Image& picture) { picture.pixelScale = 8; }},
        {"filled from the left", "drawn_mark", {600, 300}, filled(Fill::FromLeft, 0.6f)},
        {"filled from the right", "drawn_mark", {600, 300}, filled(Fill::FromRight, 0.6f)},
        {"filled from the bottom", "drawn_mark", {600, 300}, filled(Fill::FromBottom, 0.3f)},
        {"filled from the top", "drawn_mark", {600, 300}, filled(Fill::FromTop, 0.3f)},
        {"a nine-sliced bar filled from the right",
         "drawn_frame",
         {700, 450},
         [&](Image& picture) {
             picture.pixelScale = 4;
             filled(Fill::FromRight, 0.6f)(picture);
         }},
        {"a nine-sliced bar filled from the top",
         "drawn_frame",
         {700, 450},
         [&](Image& picture) {
             picture.pixelScale = 4;
             filled(Fill::FromTop, 0.8f)(picture);
         }},
        {"filled clockwise", "drawn_mark", {600, 400}, filled(Fill::Clockwise, 0.8f)},
        {"filled counter-clockwise", "drawn_mark", {600, 400}, filled(Fill::CounterClockwise, 0.8f)},
        {"turned", "drawn_mark", {600, 300}, [](Image& picture) { picture.GetNode().SetLocalRotation(30); }},
        {"mirrored", "drawn_mark", {600, 300}, [](Image& picture) { picture.GetNode().SetLocalScale({-1, 1}); }},
        {"upside down", "drawn_mark", {600, 300}, [](Image& picture) { picture.GetNode().SetLocalScale({1, -1}); }},
    };
    for (const Case& test : cases) {
        RectTransform& control = AddBox(canvas, "Control").Size(100, 100).At(-400, -800);
        control.Add<PointerTrigger>();
        Image& picture = AddBox(control, "Picture").Size(test.size).At(400, 800).Add<Image>(Sprite(test.address));
        picture.blocksPointer = false;
        test.set(picture);
        engine.Step();
        EXPECT_EQ(Disagreements(picture), "") << test.how;
        control.GetNode().Destroy();
        engine.Step();
    }
}

}  // namespace
}  // namespace duskrun
