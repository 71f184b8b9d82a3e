#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace duskrun {

/// Tells a `RecyclingStrip` what it holds.
class StripDataSource {
public:
    virtual int GetNumberOfCells() = 0;
    /// The cell's length along the strip.
    virtual float GetCellViewSize(int dataIndex) = 0;
    /// Takes a cell with `RecyclingStrip::TakeCell`, fills it in for this index and returns its node.
    virtual Node& GetCellView(int dataIndex) = 0;

protected:
    ~StripDataSource() = default;
};

/// A scrolling list that has cells only for what is in view, and uses those that leave it again.
class RecyclingStrip : public UiComponent {
public:
    Ref<ScrollView> view;
    /// Set these before `ReloadData`. The padding comes before the first cell and after the last.
    float spacing = 0;
    float padding = 0;

    static RecyclingStrip& AddTo(RectTransform& viewport, Axis axis = Axis::Horizontal);

    /// The source is a component that derives from `StripDataSource`.
    void SetDataSource(StripDataSource& source) { source_ = source; }
    /// Makes the strip always come to rest with a cell in its middle.
    void SnapToCells();

    /// Asks the source afresh, and rebuilds the cells in view. The position is a fraction of the scroll size.
    void ReloadData(float scrollFraction = 0);
    /// A free cell, or a new one from the template when there is none. A strip has one kind of cell.
    Node& TakeCell(const Template& cellTemplate);

    /// Scrolls so that the point `cellOffset` (a fraction of the cell) lies at `viewOffset` (a fraction of the view).
    void JumpToDataIndex(int dataIndex, float viewOffset = 0, float cellOffset = 0, float seconds = 0,
                         Ease ease = Ease::OutQuad);
    /// The cell at this distance from the start of the list, or the nearest one; -1 when the list is empty.
    int IndexAtPosition(float position) const;
    float ScrollPosition() { return view->ScrollPosition(); }
    float ScrollSize() { return view->ScrollSize(); }
    bool IsScrolling() const { return view->IsScrolling(); }

protected:
    void OnLateUpdate() override { ShowCellsInView(); }

private:
    struct Span {
        float start, length;
    };

    float PositionFor(int dataIndex, float viewOffset, float cellOffset);
    void ShowCellsInView();
    void RecycleOutside(int first, int last);
    void Place(Node& cell, const Span& span);

    Ref<StripDataSource> source_;
    std::vector<Span> spans_;
    std::map<int, Ref<Node>> shown_;
    std::vector<Ref<Node>> free_;
};

}  // namespace duskrun
