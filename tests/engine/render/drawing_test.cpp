/*
 * Renders small scenes through a real engine and checks the pixels, or the number of vertices and
 * batches, that come out. Most tests write SVG pictures into a temporary art folder, hang them on
 * nodes and read single pixels back at world positions, with the camera's middle at the origin
 * unless a test moves it. A change to a component is expected in the very next shot, while a
 * destroyed one needs an engine step first. The font tests need no engine, and the last two tests
 * draw the game's own pictures.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "drive/crowd_picture.h"
#include "drive/temporary_folder.h"
#include "engine/core/paths.h"
#include "engine/platform/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/font.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace duskrun {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00), kBlue = Color::Hex(0x0000FF);
constexpr Color kBlack = Color::Black(), kWhite = Color::White();
constexpr int kPixelsPerUnit = 16;

// Compares the three colour channels on the scale of 0 to 255, each to less than 6 off, which
// leaves room for blending and rounding. Alpha is not looked at.
MATCHER_P(IsColor, color, fmt::format("is about ({}, {}, {})", color.r * 255, color.g * 255, color.b * 255)) {
    constexpr float kTolerance = 6;
    return std::abs(arg.r - color.r * 255) < kTolerance && std::abs(arg.g - color.g * 255) < kTolerance &&
           std::abs(arg.b - color.b * 255) < kTolerance;
}

/// Draws whatever a test tells it to, in the world.
class Sketch : public Renderer {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : draw_(std::move(draw)) {}
    // Claims the whole view as its bounds, so that the sketch is not left out as out of view
    // wherever its node stands. It needs a main camera.
    Rect WorldBounds() const override { return Camera::Main()->ViewRect(); }
    void Draw(DrawList& list, const Affine&) override { draw_(list); }

private:
    std::function<void(DrawList&)> draw_;
};

/// A black view of 9 x 16 world units, and an art folder of the test's own.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        Paths::SetContent(content_.Path());
        std::filesystem::create_directory(content_.Path() / "art");
        camera.size = 8;
        camera.background = kBlack;
    }
    ~DrawingTest() override { Paths::SetContent(gameContent_); }

    /// Pictures are kept by address for the life of the program, so each gets a new one.
    Sprite Art(std::string_view svg) {
        // Static, so the numbers run on from one test to the next: a name used twice would bring
        // back the earlier test's picture.
        static int count = 0;
        const std::string address = fmt::format("test_{}", ++count);
        // The stream is a temporary, so the file is written out and closed before the sprite is
        // made from it.
        std::ofstream(content_.Path() / "art" / (address + ".svg")) << svg;
        return Sprite(address);
    }
    /// A picture of 2 x 2 world units.
    Sprite Art(std::string_view shapes, std::string_view attributes) {
        // The view box makes one unit of the shapes a quarter of a world unit, or 8 pixels of the
        // picture.
        return Art(fmt::format(R"(<svg width="64" height="64" viewBox="0 0 8 8" {}>{}</svg>)", attributes, shapes));
    }
    SpriteRenderer& Square(Node& node, Color color, Vec2 position = {}) {
        // Made on first use and shared by the squares of one test, so that they differ only in
        // colour, place and sorting.
        if (!square_) square_ = Art(R"(<rect width="8" height="8" fill="#fff"/>)", "");
        node.SetPosition(position);
        auto& renderer = node.Add<SpriteRenderer>(square_);
        renderer.color = color;
        return renderer;
    }
    SpriteRenderer& Square(Color color, Vec2 position = {}) { return Square(Node::Create("Square"), color, position); }

    Pixel At(float x, float y) {
        const Bitmap shot = engine.Screenshot();
        // The viewport runs from 0 to 1 upwards, while the rows of a bitmap run downwards. The
        // world's origin is at (0.5, 0.5), so at (72, 128) from the bottom left, and is read from
        // row 256 - 1 - 128 = 127. The point must lie within the view.
        const Vec2Int pixel = camera.WorldToViewport({x, y}) * Screen::PixelSize();
        return shot.At(pixel.x, shot.height - 1 - pixel.y);
    }

    ManualClock clock;
    Engine engine{{.width = 9 * kPixelsPerUnit, .height = 16 * kPixelsPerUnit}, clock};
    Camera& camera = Node::Create("Camera").Add<Camera>();

private:
    // Read as the members are initialised, before the constructor's body points the content at the
    // temporary folder; the destructor puts it back for the tests that follow.
    std::filesystem::path gameContent_ = Paths::Content();
    TemporaryFolder content_;
    Sprite square_;
};

TEST_F(DrawingTest, APictureStandsUprightOnItsPivotAndFlipsAboutIt) {
    // With the pivot at its bottom left corner the flag covers 0 to 2 both ways: red above y = 1,
    // blue in the lower left quarter, nothing in the lower right.
    const Sprite flag = Art(R"(<rect width="8" height="4" fill="#f00"/><rect y="4" width="4" height="4" fill="#00f"/>)",
                            R"(data-pivot="0 0")");
    auto& renderer = Node::Create("Flag").Add<SpriteRenderer>(flag);
    EXPECT_THAT(At(1.5f, 1.5f), IsColor(kRed));
    EXPECT_THAT(At(0.5f, 0.5f), IsColor(kBlue));
    EXPECT_THAT(At(1.5f, 0.5f), IsColor(kBlack));

    renderer.flipX = true;
    EXPECT_THAT(At(-0.5f, 0.5f), IsColor(kBlue));
    EXPECT_THAT(At(0.5f, 0.5f), IsColor(kBlack));

    renderer.flash = 1;
    EXPECT_THAT(At(-0.5f, 0.5f), IsColor(kWhite));
    EXPECT_THAT(At(-1.5f, 0.5f), IsColor(kBlack)) << "the flash keeps to the picture's shape";
}

TEST_F(DrawingTest, LayerComesBeforeOrderAndOrderBeforeY) {
    auto& low = Square(kRed, {0, -0.5f});
    auto& high = Square(kGreen, {0, 0.5f});
    // The squares cover y from -1.5 to 0.5 and from -0.5 to 1.5, so both lie over the origin; the
    // one with the lower y stands in front.
    EXPECT_THAT(At(0, 0), IsColor(kRed));
    high.sortingOrder = 1;
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
    low.sortingLayer = SortingLayer::Effects;
    EXPECT_THAT(At(0, 0), IsColor(kRed));
    // Red added to the green beneath it makes yellow, where plain blending would leave red.
    low.additive = true;
    EXPECT_THAT(At(0, 0), IsColor(Color::Hex(0xFFFF00)));
    low.GetNode().SetActive(false);
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
    high.GetNode().Destroy();
    engine.Step();
    EXPECT_THAT(At(0, 0), IsColor(kBlack));
}

TEST_F(DrawingTest, OrdersAndHeightsBelowZeroSortAsTheNumbersDo) {
    auto& low = Square(kRed, {0, 0.5f});
    auto& high = Square(kGreen, {0, 1.5f});
    EXPECT_THAT(At(0, 1), IsColor(kRed));
    low.GetNode().SetPosition({0, -1.5f});
    high.GetNode().SetPosition({0, -0.5f});
    EXPECT_THAT(At(0, -1), IsColor(kRed));
    low.sortingOrder = -1;
    EXPECT_THAT(At(0, -1), IsColor(kGreen));
    // -1 stands in front of -3. Sorting by magnitude would put the green square on top here.
    high.sortingOrder = -3;
    EXPECT_THAT(At(0, -1), IsColor(kRed));
}

TEST_F(DrawingTest, TheMembersOfAGroupSortAsOne) {
    Square(kGreen, {0, 0.2f});
    Node& creature = Node::Create("Creature");
    creature.Add<SortingGroup>();
    creature.SetPosition({0, 0.5f});
    auto& foot = Square(creature.AddChild("Foot"), kRed, {0, -0.5f});
    foot.sortingOrder = 5;
    Square(creature.AddChild("Body"), kBlue, {0, -0.7f});

    // The whole group sorts by its own y of 0.5, behind the green square at 0.2, though both parts
    // are lower and the foot has order 5.
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
    // Below the green square's edge at -0.8 only the two parts overlap. Here the foot's order does
    // count, and puts it before the body, which has the lower y.
    EXPECT_THAT(At(0, -1.2f), IsColor(kRed));
    // Outside the group, the foot's order of 5 is weighed against the green square's 0.
    foot.ignoreGroup = true;
    EXPECT_THAT(At(0, 0), IsColor(kRed));
}

TEST_F(DrawingTest, APartSortsWithTheGroupAboveItAsGroupsComeGoAndMove) {
    Square(kGreen, {0, 0.2f});
    Node& creature = Node::Create("Creature");
    creature.SetPosition({0, 0.5f});
    Node& body = creature.AddChild("Body");
    Square(body, kBlue, {0, -0.2f});
    EXPECT_THAT(At(0, 0), IsColor(kBlue)) << "alone, the body stands in front";

    SortingGroup& group = creature.Add<SortingGroup>();
    EXPECT_THAT(At(0, 0), IsColor(kGreen)) << "a group made above a part that was drawn takes it in";

    body.SetParent(nullptr);
    EXPECT_THAT(At(0, 0), IsColor(kBlue)) << "moved out of the group";
    body.SetParent(&creature);
    EXPECT_THAT(At(0, 0), IsColor(kGreen)) << "moved back in";

    Node& holder = Node::Create("Holder");
    creature.SetParent(&holder);
    group.Destroy();
    // The holder stands at y = 0, which would put its group before the green square at 0.2; the
    // offset of 1 moves it behind.
    holder.Add<SortingGroup>().sortOffsetY = 1;
    engine.Step();
    EXPECT_THAT(At(0, 0), IsColor(kGreen)) << "the group above the one destroyed, placed by its offset";
    holder.GetComponent<SortingGroup>()->Destroy();
    engine.Step();
    EXPECT_THAT(At(0, 0), IsColor(kBlue)) << "no group left";
    // The body's y of -0.2 would still win, so green can only show because the group's layer is
    // compared first.
    body.Add<SortingGroup>().sortingLayer = SortingLayer::Ground;
    EXPECT_THAT(At(0, 0), IsColor(kGreen)) << "a group on the part's own node";
}

TEST_F(DrawingTest, SlicingKeepsTheBorderAndTilingLeavesNoSeams) {
    const Sprite panel =
        Art(R"(<rect width="8" height="8" fill="#f00"/><rect x="2" width="6" height="6" fill="#00f"/>)",
            R"(data-slice="16 0 0 16")");
    auto& renderer = Node::Create("Panel").Add<SpriteRenderer>(panel);
    renderer.drawMode = SpriteDrawMode::Sliced;
    renderer.size = {8, 8};
    EXPECT_THAT(At(-3.75f, 0), IsColor(kRed));
    EXPECT_THAT(At(0, -3.75f), IsColor(kRed));
    // The border is 16 of 64 pixels, half a world unit, and must stay so at a size of 8: red ends
    // at -3.5. Stretched as a whole, the picture would be red up to -2 and so at this point too.
    EXPECT_THAT(At(-3.1f, -3.1f), IsColor(kBlue));

    renderer.sprite = Art(R"(<svg width="50" height="37"><rect width="50" height="37" fill="#0f0"/></svg>)");
    renderer.drawMode = SpriteDrawMode::Tiled;
    renderer.size = Vec2(5000);
    // An uneven position lets the edges of the tiles fall between pixels, where a gap would let
    // the black background through.
    camera.GetNode().SetPosition({123.37f, -77.13f});
    EXPECT_THAT(engine.Screenshot().pixels, testing::Each(IsColor(kGreen)));
    // A tile is about 1.56 by 1.16 units, so at most some 7 by 15 touch the view, which makes 420
    // vertices at four each. The full size would take millions of tiles.
    EXPECT_LT(engine.BuildFrame().Vertices().size(), 1000u) << "only tiles in view are drawn";
}

TEST_F(DrawingTest, AnEnlargedPictureIsRasterisedAgainAndStaysSharp) {
    Node& node = Node::Create("Half");
    node.Add<SpriteRenderer>(Art(R"(<rect width="4" height="8" fill="#fff"/>)", ""));
    // Draws the picture small first, so that a raster of that size already exists when the node
    // grows.
    engine.Screenshot();
    node.SetLocalScale(10);
    // The edge between white and nothing lies at x = 0. Two pixels to either side must be fully
    // one or the other, which a small raster stretched tenfold would blur.
    EXPECT_THAT(At(-2.0f / kPixelsPerUnit, 0), IsColor(kWhite));
    EXPECT_THAT(At(2.0f / kPixelsPerUnit, 0), IsColor(kBlack));
}

TEST_F(DrawingTest, ClipsNestAndDebugLinesLastOneFrame) {
    Node::Create("Sketch").Add<Sketch>([](DrawList& list) {
        list.PushClip({{0, 0}, {4, 4}});
        list.PushClip({{-4, 2}, {2, 8}});
        // Far larger than both clips, so what shows is their overlap: x from 0 to 2 and y from 2
        // to 4.
        list.AddRect({{-9, -9}, {9, 9}}, kRed);
        list.PopClip();
        // With the inner clip popped the outer one holds again, and leaves x from 3 to 4 and y
        // from 0 to 4.
        list.AddRect({{3, -9}, {9, 9}}, kGreen);
        list.PopClip();
    });
    EXPECT_THAT(At(1, 3), IsColor(kRed));
    EXPECT_THAT(At(3.5f, 1), IsColor(kGreen));
    // In turn: outside the outer clip twice, outside the inner one, and below the outer one under
    // the green rectangle.
    for (const Vec2& outside : {Vec2(-1, 3), Vec2(1, 5), Vec2(1, 1), Vec2(3.5f, -1)}) {
        EXPECT_THAT(At(outside.x, outside.y), IsColor(kBlack));
    }

    // Half a pixel above a pixel boundary, so that the line runs through the middle of one row and
    // the sample reads that same row.
    const float y = -4 + 0.5f / kPixelsPerUnit;
    DebugLines::Line({-4, y}, {4, y}, kBlue);
    EXPECT_THAT(At(0, y), IsColor(kBlue));
    engine.Step();
    EXPECT_THAT(At(0, y), IsColor(kBlack));
}

TEST_F(DrawingTest, AGlyphSitsOnItsBaselineWithTheOutlineEvenlyAround) {
    Font& font = Font::Get();
    EXPECT_TRUE(font.HasGlyph(U'夜'));
    EXPECT_FALSE(font.HasGlyph(U'\U0001F600'));
    EXPECT_NEAR(font.Advance(U'夜', 40), 40, 0.1f);
    EXPECT_NEAR(font.Rasterise(U'H', 100, 0, 1).bounds.min.y, 0, 2);
    EXPECT_NEAR(font.Rasterise(U'H', 100, 0, 1).bounds.max.y, font.CapHeight(100), 2);

    // A plain capital, a descender, an accent above, a full-width character and a small mark low
    // in its square.
    for (const char32_t character : {U'H', U'j', U'Å', U'夜', U'。'}) {
        // An outline of 8 should widen the bounds by 8 on every side; the two corners together may
        // be off by less than 3.
        const Rect fill = font.Rasterise(character, 100, 0, 1).bounds.Expanded(8);
        const Rect outline = font.Rasterise(character, 100, 8, 1).bounds;
        // Printed as a number, since C++20 streams refuse a char32_t.
        EXPECT_LT(Distance(outline.min, fill.min) + Distance(outline.max, fill.max), 3) << std::uint32_t{character};
    }
}

TEST(Font, AFontFileThatCannotBeOpenedIsRefusedInOneLine) {
    EXPECT_NO_THROW(Font::CheckFiles());
    const TemporaryFolder folder;
    const std::string notAFont = (folder.Path() / "Mplus1-Bold.otf").string();
    std::ofstream(notAFont) << "not a font";
    // One path that does not exist and one file that is no font must give the same message.
    for (const std::string& file : {std::string("/nowhere/Mplus1-Bold.otf"), notAFont}) {
        try {
            // A good font goes first, so the check has to go on past it and name the second file.
            Font::CheckFiles({Font::Files().front(), file});
            ADD_FAILURE() << file << " passed";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      fmt::format("Cannot open the font {}; install the package fonts-mplus.", file));
        }
    }
}

// A pipe at a font's name held the launch for good, waiting for a writer. So that the test fails rather than hangs
// where a font reader opens the pipe, a writer stands by to let it go.
TEST(Font, AFontNameThatHoldsNoFileIsRefusedWithoutBeingOpened) {
    const TemporaryFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe.otf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path toPipe = folder.Path() / "to_pipe.otf";
    std::filesystem::create_symlink(pipe, toPipe);
    const std::filesystem::path toFont = folder.Path() / "to_font.otf";
    std::filesystem::create_symlink(Font::Files().front(), toFont);
    EXPECT_NO_THROW(Font::CheckFiles({toFont.string()}));

    for (const std::string& file : {pipe.string(), toPipe.string(), folder.Path().string()}) {
        std::atomic<bool> checked = false;
        std::atomic<bool> opened = false;
        std::thread writer([&] {
            while (!checked) {
                // Opening a pipe for writing without blocking fails for as long as nobody has it
                // open for reading. Success therefore means that the check opened the pipe, and
                // closing this end lets that reader go on.
                if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) {
                    opened = true;
                    close(end);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        try {
            Font::CheckFiles({Font::Files().front(), file});
            ADD_FAILURE() << file << " passed";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      fmt::format("The font {} is not a file but a pipe, a device or a folder; reinstall the package "
                                  "fonts-mplus.",
                                  file));
        }
        // Must come before the join, or the writer would go on polling and the join would not
        // return.
        checked = true;
        writer.join();
        EXPECT_FALSE(opened) << file;
    }
}

TEST_F(DrawingTest, AMissingOrBrokenPictureIsOneFaultWithItsPathAndDrawsNothing) {
    std::vector<std::string> faults;
    const LogListener listener([&](LogLevel, std::string_view line) { faults.emplace_back(line); });
    // In turn: one address with no file, twice; plain text; an SVG cut off inside an attribute;
    // one with a stroke width but no width; and a slice of two numbers where the other pictures
    // give four.
    const std::vector<Sprite> sprites{
        Sprite("no/such_picture"),
        Sprite("no/such_picture"),
        Art("not a picture"),
        Art(R"(<svg width="8" height="8"><rect width="8" hei)"),
        Art(R"(<svg stroke-width="8" height="8"></svg>)"),
        Art("", R"(data-slice="1 2")"),
    };
    for (const Sprite sprite : sprites) Node::Create("Broken").Add<SpriteRenderer>(sprite).size = {4, 4};

    EXPECT_THAT(At(0, 0), IsColor(kBlack));
    // The address used twice is reported once, so six sprites make five faults.
    ASSERT_EQ(faults.size(), sprites.size() - 1);
    EXPECT_THAT(faults, testing::Each(testing::ContainsRegex("/art/.*\\.svg")));
}

TEST_F(DrawingTest, TheAtlasShedsStalePicturesAndKeepsDrawingRight) {
    Square(kGreen, {0, 6});
    auto& changing = Square(kWhite);
    changing.size = {12, 12};
    changing.GetNode().SetPosition({0, -2});
    engine.Screenshot();
    // The atlas is shared, so the bound is set against the pages in use now and not against a
    // fixed number.
    const int pagesBefore = Atlas::Shared().PageCount();
    for (int picture = 0; picture < 400; ++picture) {
        // A new address every time, so the atlas gets 400 different pictures over 2000 frames
        // while the green square stays in use.
        changing.sprite = Art(R"(<rect width="8" height="1" fill="#f00"/>)", "");
        for (int frame = 0; frame < 5; ++frame) engine.BuildFrame();
    }
    EXPECT_LE(Atlas::Shared().PageCount(), pagesBefore + 1);
    EXPECT_THAT(At(0, 6), IsColor(kGreen));
    // The picture spans y from -8 to 4 and only its top eighth, 1.5 units, is red.
    EXPECT_THAT(At(0, 3.5f), IsColor(kRed));
    EXPECT_THAT(At(0, 0), IsColor(kBlack));
}

TEST(Drawing, EveryPictureOfTheGameLoadsAndShowsSomething) {
    constexpr float kSampleLength = 64;
    const std::filesystem::path art = Paths::Content() / "art";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        // The address is the path below the art folder without its extension, as the game would
        // name it.
        const Sprite sprite(entry.path().lexically_relative(art).replace_extension().string());
        // Scales the longer side to 64; the floor of 1 keeps a picture without a size from
        // dividing by zero.
        const float scale = kSampleLength / std::max({sprite.Size().x, sprite.Size().y, 1.0f});
        EXPECT_FALSE(sprite.Rasterise(scale).Trimmed().IsEmpty()) << entry.path();
    }
}

TEST(Drawing, AThousandCreaturesWithPickupsAndHudTakeUnderFortyDrawCalls) {
    ManualClock clock;
    Engine engine({.width = 1080, .height = 1920}, clock);
    BuildCrowdPicture(1000);
    // More than four quads for each creature, which shows that the crowd is really drawn before
    // its batches are counted.
    EXPECT_GT(engine.BuildFrame().Vertices().size(), 4u * 4000);
    EXPECT_LT(engine.BuildFrame().Batches().size(), 40u);

    Camera::Main()->GetNode().SetPosition({500, 0});
    EXPECT_LT(engine.BuildFrame().Vertices().size(), 4u * 100) << "what is out of view is left out";
}

}  // namespace
}  // namespace duskrun
