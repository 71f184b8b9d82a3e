/*
 * Packs bitmaps into square pages and remembers under each key where its picture went. Insert asks
 * Allocate for a place, which tries the pages of the same use through FitOnPage before it takes a
 * free or new one; the pixels are then copied in and the written rows noted for TakeChanges.
 * BeginFrame belongs before the frame's first lookup, because it may empty the atlas and so end
 * the regions handed out. Pictures shed that way wait in `shed_`, from where Get inserts them
 * again.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace duskrun {
namespace {

constexpr int kLargestSmallArea = 200 * 200;
constexpr int kLargestSmallHeight = 256;
constexpr int kShelfHeightStep = 8;
constexpr int kFramesToGoStale = 300;

// Rows above and below the picture are clamped to its first and last, so the ring's corners repeat
// the corner pixels. The picture must not be empty, and the caller leaves room for the ring around
// `left` and `top`.
void CopyWithPadding(const Bitmap& from, Atlas::PagePixels& to, int left, int top) {
    for (int y = -Atlas::kPadding; y < from.height + Atlas::kPadding; ++y) {
        const Pixel* source = &from.At(0, std::clamp(y, 0, from.height - 1));
        Pixel* target = &to.At(left, top + y);
        std::fill_n(target - Atlas::kPadding, Atlas::kPadding, source[0]);
        std::copy_n(source, from.width, target);
        std::fill_n(target + from.width, Atlas::kPadding, source[from.width - 1]);
    }
}

}  // namespace

Atlas::PagePixels::PagePixels()
    : pixels_(static_cast<Pixel*>(std::calloc(std::size_t{kPageSize} * kPageSize, sizeof(Pixel)))) {
    if (!pixels_) throw std::bad_alloc();
}

void Atlas::PagePixels::Free::operator()(Pixel* pixels) const { std::free(pixels); }

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

void Atlas::BeginFrame() {
    // What has not been drawn again by now is stale.
    if (++framesSinceCleared_ > kFramesToGoStale) shed_.clear();
    if (PagesIn(Use::Small) <= smallPageLimit_ && PagesIn(Use::Large) <= largePageLimit_) return;

    if (framesSinceCleared_ > kFramesToGoStale) return Shed();
    // It filled this quickly with what the game is showing now, and would only fill again.
    smallPageLimit_ = std::max(smallPageLimit_, PagesIn(Use::Small));
    // The raised limits hold until the atlas is next emptied, so only a page beyond them counts as
    // spilling over again.
    largePageLimit_ = std::max(largePageLimit_, PagesIn(Use::Large));
}

void Atlas::Clear() {
    shed_.clear();
    Empty();
}

// The copies must be taken before Empty drops the entries that say where they lie. Empty also
// restarts the frame count, which gives the copies 300 frames to be asked for again.
void Atlas::Shed() {
    shed_.clear();
    for (const auto& [key, entry] : entries_) {
        // An entry without a size has page -1, so there are no pixels to copy.
        if (entry.size.x > 0) shed_.emplace(key, CopyOut(entry));
    }
    Empty();
}

Bitmap Atlas::CopyOut(const Entry& entry) const {
    const Vec2Int size(entry.size);
    // Texture coordinates grow downwards, so the top row comes from `topRight.y`. Rounding undoes
    // the division by the page size exactly.
    const Vec2Int topLeft(glm::round(Vec2(entry.region.bottomLeft.x, entry.region.topRight.y) * float(kPageSize)));
    Bitmap bitmap(size.x, size.y);
    const PagePixels& page = pages_[entry.region.page].pixels;
    for (int y = 0; y < size.y; ++y) std::copy_n(&page.At(topLeft.x, topLeft.y + y), size.x, &bitmap.At(0, y));
    bitmap.origin = entry.origin;
    return bitmap;
}

void Atlas::Empty() {
    ++epoch_;
    entries_.clear();
    recent_.fill({});
    for (Page& page : pages_) {
        page.use = Use::Free;
        page.shelves.clear();
    }
    smallPageLimit_ = kUsualSmallPages;
    largePageLimit_ = kUsualLargePages;
    framesSinceCleared_ = 0;
}

std::optional<Atlas::Rows> Atlas::TakeChanges(int page) { return std::exchange(pages_[page].changes, std::nullopt); }

const Atlas::Entry& Atlas::Insert(const Key& key, const Bitmap& bitmap) {
    // The entry exists even when the picture is empty or too large. Its region then draws nothing,
    // and later lookups find it instead of rasterising again.
    Entry& entry = entries_[key];
    if (bitmap.IsEmpty() || std::max(bitmap.width, bitmap.height) > kLargestPicture) return entry;

    const int paddedHeight = bitmap.height + 2 * kPadding;
    const Place place = Allocate(bitmap.width + 2 * kPadding, paddedHeight);
    // Taken only after Allocate, which may grow `pages_` and move its elements.
    Page& page = pages_[place.page];
    CopyWithPadding(bitmap, page.pixels, place.x + kPadding, place.y + kPadding);

    // An empty range starts as {2048, 0}, so that the first min and max yield just the new rows.
    const Rows before = page.changes.value_or(Rows{kPageSize, 0});
    page.changes = Rows{std::min(before.first, place.y), std::max(before.end, place.y + paddedHeight)};

    const Vec2 topLeft(place.x + kPadding, place.y + kPadding);
    constexpr float kTexel = 1.0f / kPageSize;
    entry.size = Vec2(bitmap.width, bitmap.height);
    entry.origin = bitmap.origin;
    entry.region = {.page = place.page,
                    .bottomLeft = (topLeft + Vec2(0, entry.size.y)) * kTexel,
                    .topRight = (topLeft + Vec2(entry.size.x, 0)) * kTexel};
    return entry;
}

Atlas::Place Atlas::Allocate(int width, int height) {
    // Sizes include the padding. 400 by 100 is exactly 40000 pixels and still small; 100 by 300
    // has fewer but is too tall.
    const bool small = width * height <= kLargestSmallArea && height <= kLargestSmallHeight;
    const Use use = small ? Use::Small : Use::Large;
    for (int page = 0; page < PageCount(); ++page) {
        if (pages_[page].use != use) continue;
        if (const auto place = FitOnPage(page, width, height)) return *place;
    }

    const int page = static_cast<int>(std::ranges::find(pages_, Use::Free, &Page::use) - pages_.begin());
    if (page == PageCount()) pages_.emplace_back();
    pages_[page].use = use;
    // An unused page has no shelves, and Insert admits at most 2046 pixels plus 2 of padding, so
    // this fit succeeds.
    return FitOnPage(page, width, height).value();
}

std::optional<Atlas::Place> Atlas::FitOnPage(int page, int width, int height) {
    std::vector<Shelf>& shelves = pages_[page].shelves;
    // Heights round up to a multiple of 8 so that similar pictures share shelves. A height of 33
    // makes a shelf of 40, and accepts an existing one from 33 up to 50.
    const int shelfHeight = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    const int tallestWorthUsing = shelfHeight + shelfHeight / 4;

    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= tallestWorthUsing &&
               candidate.usedWidth + width <= kPageSize;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + shelfHeight > kPageSize) return std::nullopt;
        shelf = shelves.insert(shelves.end(), Shelf{top, shelfHeight, 0});
    }
    const Place place{page, shelf->usedWidth, shelf->top};
    shelf->usedWidth += width;
    return place;
}

int Atlas::PagesIn(Use use) const { return static_cast<int>(std::ranges::count(pages_, use, &Page::use)); }

}  // namespace duskrun
