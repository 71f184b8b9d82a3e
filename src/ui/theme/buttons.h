#pragma once

#include "framework/ui/button/button.h"
#include "ui/theme/caption.h"

namespace duskrun::theme {

/// A `QXButton` with a coloured face on a raised lip. It sinks when pressed, clicks, turns grey while it is not
/// interactive, lets a list scroll from under it, and works while time stands still.
class Button : public QXButton {
public:
    /// These three are always there, and take room only while they show something.
    Ref<Text> label;
    Ref<Text> subLabel;
    Ref<Image> icon;
    Ref<Caption> caption;
    /// Put whatever should sink with the button under this.
    Ref<Node> face;

    void SetAccent(Accent accent);
    /// Makes it look disabled while it still takes presses, such as a price that cannot be paid.
    void SetGreyed(bool greyed);
};

/// It starts as 380 x 130: `AddButton(panel, "Start", Accent::Main, {.term = "start", .icon = "icons/ui/play"})`.
Placed<Button> AddButton(Node& parent, std::string name, Accent accent, const CaptionContent& content = {});
/// It starts as 110 x 116.
Placed<Button> AddIconButton(Node& parent, std::string name, std::string_view icon, Accent accent = Accent::Plain);

/// How an object that was made a button answers a press.
enum class Feedback {
    Shrink,
    /// It also fades while it is not interactive.
    ShrinkAndFade,
    SoundOnly,
    None,
};

/// Makes the node's whole rectangle a button, leaving its look as it is: a card, an item icon, a backdrop.
QXButton& MakeButton(Node& node, Feedback feedback = Feedback::Shrink);
/// An invisible button, to be filled with other pieces.
Placed<QXButton> AddPressArea(Node& parent, std::string name, Feedback feedback = Feedback::Shrink);

}  // namespace duskrun::theme
