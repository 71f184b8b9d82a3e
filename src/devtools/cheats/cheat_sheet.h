#pragma once

#include <functional>
#include <string>

#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui/theme/theme.h"

namespace duskrun {

class EquipmentCheat;

/// Lays out a developer popup: a scrolling list of headings, and of rows whose controls share the width equally.
class CheatSheet {
public:
    /// The popup starts hidden.
    CheatSheet(Node& screen, std::string name, std::string titleTerm);

    theme::Popup& GetPopup() const { return popup_; }
    ScrollView& List() const { return list_; }

    void Heading(const std::string& text);
    /// The controls that follow go into a new row.
    void Row();
    void Label(const std::string& text);
    theme::Button& Button(std::string name, const theme::CaptionContent& caption, std::function<void()> action);
    theme::Button& Button(std::string name, std::string text, std::function<void()> action);
    TextField& Field(std::string name, std::string hint);
    /// The rarity choices and the id and level fields, whose row is left open. Answers the first choice.
    Toggle& EquipmentChoice(EquipmentCheat& cheat);

private:
    theme::Popup& popup_;
    ScrollView& list_;
    Ref<Node> row_;
};

}  // namespace duskrun
