/*
 * Fills a texture atlas with more pictures than one page holds, then checks which of them come
 * back as they were and which are rasterised anew. The fixture asks for numbered pictures through
 * a callback that counts its runs, so the counter tells a remembered picture from a new one.
 * Frames are begun by hand to age the pictures.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace duskrun {
namespace {

constexpr Pixel kKept{200, 10, 10, 255}, kStale{10, 10, 200, 255};
/// Enough pictures of this size to spill over one page.
constexpr int kSide = 150, kPictures = 200;
constexpr int kFramesToGoStale = 301;

class AtlasTest : public testing::Test {
protected:
    const Atlas::Entry& Get(std::uint64_t variant, Pixel color) {
        return atlas.Get({this, variant}, [&] {
            ++rasterised;
            // Heights run from 144 to 150 and the origin's y from 0 to 4: variant 200 is 146 high
            // with its origin at (3, 0).
            Bitmap bitmap(kSide, kSide - variant % 7);
            std::ranges::fill(bitmap.pixels, color);
            bitmap.origin = {3, static_cast<float>(variant % 5)};
            return bitmap;
        });
    }

    Pixel CentreOf(const Atlas::Entry& entry) const {
        // The region is in fractions of a page, so corners at 0.25 and 0.75 give half the page's
        // side in pixels.
        const Vec2 centre = (entry.region.bottomLeft + entry.region.topRight) / 2.0f * float(Atlas::kPageSize);
        return atlas.Pixels(entry.region.page).At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) atlas.BeginFrame();
    }

    Atlas atlas;
    int rasterised = 0;
};

TEST_F(AtlasTest, AfterASpillWhatIsStillDrawnComesBackWithoutBeingRasterisedAgainAndTheStaleIsForgotten) {
    const Atlas::Entry kept = Get(0, kKept);
    Frames(kFramesToGoStale);
    for (std::uint64_t variant = 1; variant <= kPictures; ++variant) Get(variant, kStale);
    ASSERT_EQ(rasterised, kPictures + 1);

    Frames(1);  // spilt over, and emptied
    const Atlas::Entry back = Get(0, kKept);
    EXPECT_EQ(rasterised, kPictures + 1);
    EXPECT_EQ(back.size, kept.size);
    EXPECT_EQ(back.origin, kept.origin);
    EXPECT_EQ(CentreOf(back), kKept);
    const Atlas::Entry stale = Get(kPictures, kStale);
    EXPECT_EQ(rasterised, kPictures + 1);
    EXPECT_EQ(CentreOf(stale), kStale);

    Frames(kFramesToGoStale);
    // Picture 200 was asked for again after the spill; 199 was last asked for in the loop, 302
    // frames ago.
    Get(kPictures - 1, kStale);
    EXPECT_EQ(rasterised, kPictures + 2) << "a picture that was not drawn for so long is rasterised anew";
    atlas.Clear();
    Get(0, kKept);
    EXPECT_EQ(rasterised, kPictures + 3) << "clearing forgets every picture";
}

}  // namespace
}  // namespace duskrun
