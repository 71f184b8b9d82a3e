#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas_region.h"
#include "engine/render/bitmap.h"

namespace duskrun {

/// The few large textures that every picture and glyph is packed into, so that a frame takes few draw calls.
///
/// Small pictures share pages among themselves: they are the numerous ones, and sorting interleaves them. When stale
/// pictures have made the atlas spill over, it is emptied between two frames and refills with what is still drawn.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    /// Each picture is ringed with a copy of its edge, so that filtering never reads its neighbour.
    static constexpr int kPadding = 1;
    static constexpr int kLargestPicture = kPageSize - 2 * kPadding;

    /// Names one rasterisation: the asset or font that it came from, and which of its sizes or variants it is.
    struct Key {
        const void* source;
        std::uint64_t variant;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        AtlasRegion region;
        /// The bitmap's size and its `origin`, in pixels.
        Vec2 size{};
        Vec2 origin{};
    };

    /// The rows from `first` up to, but not including, `end`.
    struct Rows {
        int first, end;
    };

    /// The pixels of a page, row by row from the top. They come from the system already cleared, so that a new page
    /// costs its memory only as it is written, and not at once in the frame that needs it.
    class PagePixels {
    public:
        PagePixels();
        Pixel& At(int x, int y) { return pixels_.get()[y * kPageSize + x]; }
        const Pixel& At(int x, int y) const { return pixels_.get()[y * kPageSize + x]; }

    private:
        struct Free {
            void operator()(Pixel* pixels) const;
        };
        std::unique_ptr<Pixel[], Free> pixels_;
    };

    static Atlas& Shared();

    /// Looks the picture up, and calls `rasterise` for its `Bitmap` if it is not there.
    template <class Rasterise>
    const Entry& Get(const Key& key, Rasterise&& rasterise) {
        // A frame asks for the same few pictures and glyphs thousands of times; most are answered here.
        Recent& recent = recent_[KeyHash{}(key) % kRecentSlots];
        if (recent.entry && recent.key == key) return *recent.entry;
        const auto found = entries_.find(key);
        const Entry& entry = found != entries_.end() ? found->second : [&]() -> const Entry& {
            if (auto kept = shed_.extract(key)) return Insert(key, kept.mapped());
            return Insert(key, rasterise());
        }();
        recent = {key, &entry};
        return entry;
    }

    /// Clears the atlas if it has spilled over.
    void BeginFrame();
    /// Ends the life of every region handed out, and forgets every picture.
    void Clear();

    /// Rises whenever the regions handed out end their life, so that a caller may keep them until it does.
    std::uint64_t Epoch() const { return epoch_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const PagePixels& Pixels(int page) const { return pages_[page].pixels; }
    /// The rows of a page that were written since the last call.
    std::optional<Rows> TakeChanges(int page);

private:
    static constexpr int kUsualSmallPages = 1;
    /// Large pictures are slow to rasterise again and seldom interleave, so they may spread over more pages.
    static constexpr int kUsualLargePages = 4;

    enum class Use { Free, Small, Large };

    struct Shelf {
        int top, height, usedWidth;
    };

    struct Page {
        PagePixels pixels;
        Use use = Use::Free;
        std::vector<Shelf> shelves;
        std::optional<Rows> changes;
    };

    struct Place {
        int page, x, y;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
            return std::hash<const void*>{}(key.source) ^ (key.variant * kGoldenRatio);
        }
    };

    /// What was last found in each slot, by hash; it points into `entries_`, which keeps its entries where they are
    /// until it is emptied.
    struct Recent {
        Key key{};
        const Entry* entry = nullptr;
    };
    static constexpr std::size_t kRecentSlots = 512;

    const Entry& Insert(const Key& key, const Bitmap& bitmap);
    /// Empties the pages, but keeps a copy of each picture for a while: what is still drawn returns at the cost of a
    /// copy rather than of rasterising it again, which would stall the frame.
    void Shed();
    void Empty();
    Bitmap CopyOut(const Entry& entry) const;
    Place Allocate(int width, int height);
    std::optional<Place> FitOnPage(int page, int width, int height);
    int PagesIn(Use use) const;

    std::vector<Page> pages_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<Key, Bitmap, KeyHash> shed_;
    std::array<Recent, kRecentSlots> recent_{};
    int smallPageLimit_ = kUsualSmallPages;
    int largePageLimit_ = kUsualLargePages;
    std::int64_t framesSinceCleared_ = 0;
    std::uint64_t epoch_ = 0;
};

}  // namespace duskrun
