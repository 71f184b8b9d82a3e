/*
 * Turns the sizes reported by the data source into spans along the scroll axis, and keeps cells
 * active just for the spans in view. ReloadData rebuilds the spans and the content's length; late
 * updates then compare the scroll position with the spans, park cells that have left and ask the
 * source for those coming in. The source gets parked nodes back through TakeCell.
 */
#include "engine/ui/recycling_strip.h"

#include <algorithm>

namespace duskrun {

RecyclingStrip& RecyclingStrip::AddTo(RectTransform& viewport, Axis axis) {
    ScrollView& view = ScrollView::AddTo(viewport, axis);
    RecyclingStrip& strip = viewport.Add<RecyclingStrip>();
    strip.view = &view;
    return strip;
}

void RecyclingStrip::SnapToCells() {
    // With cells at 10 to 110 and 115 to 215 and a view of 100, position 80 has its middle at 130,
    // in cell 1, whose centre 165 gives 115.
    view->snap = [strip = Ref<RecyclingStrip>(this)](float position) {
        const int middle = strip->IndexAtPosition(position + strip->view->ViewLength() / 2);
        return middle < 0 ? position : strip->PositionFor(middle, 0.5f, 0.5f);
    };
}

void RecyclingStrip::ReloadData(float scrollFraction) {
    // No index lies in 0 to -1, so this parks every cell, and those that stay in view are filled
    // in anew.
    RecycleOutside(0, -1);
    spans_.clear();
    const int count = source_ ? source_->GetNumberOfCells() : 0;
    float end = padding;
    for (int i = 0; i < count; ++i) {
        spans_.push_back({i == 0 ? end : end + spacing, source_->GetCellViewSize(i)});
        end = spans_.back().start + spans_.back().length;
    }

    if (view->GetAxis() == Axis::Horizontal) {
        view->content->Width(end + padding);
    } else {
        view->content->Height(end + padding);
    }
    view->SetScrollPosition(view->ScrollSize() * scrollFraction);
    ShowCellsInView();
}

Node& RecyclingStrip::TakeCell(const Template& cellTemplate) {
    if (free_.empty()) return Instantiate(cellTemplate, &view->content->GetNode());
    Node& cell = *free_.back();
    free_.pop_back();
    cell.SetActive(true);
    return cell;
}

void RecyclingStrip::JumpToDataIndex(int dataIndex, float viewOffset, float cellOffset, float seconds, Ease ease) {
    if (spans_.empty()) return;
    const int index = std::clamp(dataIndex, 0, static_cast<int>(spans_.size()) - 1);
    view->ScrollTo(PositionFor(index, viewOffset, cellOffset), seconds, ease);
    ShowCellsInView();
}

int RecyclingStrip::IndexAtPosition(float position) const {
    // Neighbours share the gap between them: with spacing 10, a cell that ends at 110 answers for
    // positions below 115. Beyond the last span the last index is returned, and without spans the
    // minimum of 0 and -1.
    const auto endsBefore = [&](const Span& span) { return span.start + span.length + spacing / 2 <= position; };
    const auto passed = std::ranges::partition_point(spans_, endsBefore) - spans_.begin();
    return static_cast<int>(std::min(passed, std::ssize(spans_) - 1));
}

float RecyclingStrip::PositionFor(int dataIndex, float viewOffset, float cellOffset) {
    const Span& span = spans_[dataIndex];
    return span.start + span.length * cellOffset - view->ViewLength() * viewOffset;
}

void RecyclingStrip::ShowCellsInView() {
    if (spans_.empty() || !source_) return;
    const int first = IndexAtPosition(ScrollPosition());
    const int last = IndexAtPosition(ScrollPosition() + view->ViewLength());
    // Must come before the loop, so that TakeCell can reuse the cells freed here instead of
    // instantiating more.
    RecycleOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (shown_.contains(index)) continue;
        Node& cell = source_->GetCellView(index);
        shown_[index] = &cell;
        Place(cell, spans_[index]);
    }
}

void RecyclingStrip::RecycleOutside(int first, int last) {
    std::erase_if(shown_, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index <= last) return false;
        cell->SetActive(false);
        free_.push_back(cell);
        return true;
    });
}

void RecyclingStrip::Place(Node& cell, const Span& span) {
    RectTransform& box = RectTransform::Of(cell);
    const float middle = span.start + span.length / 2;
    if (view->GetAxis() == Axis::Horizontal) {
        box.Anchor(Anchor::Left).Pivot(Anchor::Center).At(middle, 0).Width(span.length).StretchY();
    } else {
        // Spans count downwards from the top while y rises upwards, hence the minus.
        box.Anchor(Anchor::Top).Pivot(Anchor::Center).At(0, -middle).Height(span.length).StretchX();
    }
}

}  // namespace duskrun
