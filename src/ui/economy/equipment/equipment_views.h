#pragma once

#include "ui/economy/equipment/ui_equip_item_element.h"

namespace duskrun {

class ScrollView;
class UI_EquipItemDetail;
class UI_EquipMergeResult;
class UI_MergeAllResult;
struct MergeComparison;

/// Makes `menu` the equipment menu. Its popups and the merge screen go under `overlay`, which covers the whole screen;
/// the merge screen hides `footer` while it is open.
UI_EquipManager& BuildEquipMenu(Node& menu, Node& overlay, Node& footer);

// The pieces of that menu. The popups and screens start hidden.

UI_EquipItemDetail& AddEquipDetail(Node& overlay);
UI_EquipItemMergeManager& AddMergeScreen(Node& overlay, Node& footer);
UI_EquipMergeResult& AddMergeResult(Node& overlay);
UI_MergeAllResult& AddMergeAllResult(Node& overlay);

/// An empty socket with a hidden cell over it, which is answered.
UI_equipItemElement& AddSocket(Node& parent, std::string name, Vec2 position, std::string_view hint, float size);
/// A grid that grows with the cells that a pool puts into it.
Node& AddCellGrid(ScrollView& list, std::string name);
/// The two lines "max level" and "stat", each from before to after, in a box 190 high.
RectTransform& AddComparison(Node& parent, MergeComparison& texts);

}  // namespace duskrun
