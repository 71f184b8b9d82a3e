#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace duskrun {

class DrawList;

/// The layers of the world's picture, from back to front. `Actors` alone is also sorted by y.
enum class SortingLayer : std::uint8_t { Ground, Decals, Shadows, Items, Actors, Skills, Effects, Bullets, Overlay };

/// A place in the drawing order: by layer, then by order, then (among actors) whatever stands lower is in front.
struct Sorting {
    SortingLayer sortingLayer = SortingLayer::Actors;
    int sortingOrder = 0;
    /// Added to the node's world y for sorting, to sort a creature by its feet.
    float sortOffsetY = 0;
};

/// Makes every renderer on or below its node sort as one thing, so that the parts of a creature stay together.
/// Inside the group they are drawn by `sortingOrder`, then in the order they were made. The nearest group counts.
/// A subclass that overrides `OnCreate` must call this class's as well.
class SortingGroup : public Component, public Sorting {
protected:
    /// Tells the renderers below that they may sort with this group now.
    void OnCreate() override;
};

/// Something drawn in the world while it is enabled and in view.
/// A subclass that overrides `OnEnable`, `OnDisable` or `OnParentChanged` must call this class's as well.
class Renderer : public Component, public Sorting {
public:
    /// Adds light instead of covering what lies behind.
    bool additive = false;
    /// Sorts by its own layer even below a `SortingGroup`, as a creature's shadow does.
    bool ignoreGroup = false;

    Renderer();
    ~Renderer() override;

    /// A box in the world around all that `Draw` adds, for leaving out what the camera cannot see.
    virtual Rect WorldBounds() const = 0;
    /// The list arrives with the blend set and with `worldToPixels` as its transform; change either freely.
    virtual void Draw(DrawList& list, const Affine& worldToPixels) = 0;

    /// Every enabled renderer, in no particular order.
    static std::span<Renderer* const> AllEnabled();
    /// Rises with every renderer made; settles ties in the drawing order.
    std::uint64_t Serial() const { return serial_; }
    /// The nearest sorting group on its node or above, active or not; null if there is none. It is looked up again
    /// only after the node or an ancestor is moved to another parent, or a group is made or destroyed above it.
    const SortingGroup* Group() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnParentChanged() override { groupKnown_ = false; }

private:
    friend class SortingGroup;
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

    void Unlist();

    std::uint64_t serial_;
    std::size_t slot_ = kUnlisted;
    /// What `Group` found last; a destroyed group tests as absent.
    mutable Ref<SortingGroup> group_;
    mutable bool groupKnown_ = false;
    mutable bool hadGroup_ = false;
};

}  // namespace duskrun
