/*
 * Bodies of the small sample components. The strip controller fills its list once, then answers
 * the strip's requests by taking a cell and writing the entry's name into it.
 */
#include "devtools/sample/small_samples.h"

#include <limits>

#include "engine/ui/text.h"

namespace duskrun {
namespace {

constexpr int kCellCount = 12;
constexpr float kCellSize = 300;

}  // namespace

void QXRandomSample::SetDefaultSeed() {
    SetSeed(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void QXRandomSample::Log(int count) {
    std::string line;
    // The upper bound is left out, so the draws are 0 to 9.
    for (int i = 0; i < count; ++i) line += fmt::format("{}, ", QXRandom.Range(0, 10));
    // Qualified, because inside this class plain `Log` means the method.
    duskrun::Log("{}", line);
}

void CellView::SetData(const ScrollerData& data) { m_nameTextUI->SetText(data.m_name); }

void UI_ScrollerController::OnStart() {
    for (int number = 1; number <= kCellCount; ++number) m_list.push_back({fmt::format("No. {}", number)});
    // The list must be full by now, as the strip learns the number of cells from it.
    m_scroller->SetDataSource(*this);
    m_scroller->ReloadData(0);
}

void UI_ScrollerController::OnUpdate() {
    IsScrolling = m_scroller->IsScrolling();
    index = m_scroller->IndexAtPosition(m_scroller->ScrollPosition());
}

float UI_ScrollerController::GetCellViewSize(int) { return kCellSize; }

Node& UI_ScrollerController::GetCellView(int dataIndex) {
    Node& cell = m_scroller->TakeCell(m_cellTemplate);
    // A reused cell still shows its former entry, so the name is written every time.
    cell.GetComponent<CellView>()->SetData(m_list.at(static_cast<size_t>(dataIndex)));
    return cell;
}

}  // namespace duskrun
