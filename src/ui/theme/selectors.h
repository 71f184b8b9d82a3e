#pragma once

#include <vector>

#include "framework/ui/button/radio.h"
#include "framework/ui/button/toggle.h"
#include "ui/theme/buttons.h"

namespace duskrun::theme {

struct TabContent {
    /// The name of the tab's node.
    std::string name;
    std::string term;
    std::string text;
    std::string icon;
};

/// Tabs that share a groove equally, of which one is lit: a radio group that starts on the first.
class TabRow : public QXButtonRadioGroup {
public:
    std::vector<Ref<QXButton>> tabs;
    std::vector<Ref<Caption>> captions;
    /// With the tab's index, after a press and after `SelectButton`.
    Event<int> selected;
};

/// It starts as 960 x 116.
Placed<TabRow> AddTabRow(Node& parent, std::string name, const std::vector<TabContent>& tabs);

/// An on/off switch with a sliding knob. It starts off, as 180 x 100.
Placed<QXButtonToggle> AddSwitch(Node& parent, std::string name);

}  // namespace duskrun::theme
