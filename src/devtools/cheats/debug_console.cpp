/*
 * Turns the list of console members into a popup with one row for each member. Build sorts the
 * members and adds controls by their kind; number and text members also leave a refresher that
 * reads the value back into its field. Every action or edit ends in RefreshAll, because one change
 * can alter other values too.
 */
#include "devtools/cheats/debug_console.h"

#include "devtools/cheats/cheat_sheet.h"
#include "devtools/cheats/cheat_views.h"
#include "devtools/cheats/debug_options.h"
#include "devtools/cheats/typed_number.h"

namespace duskrun {

void DebugConsole::Build(DebugOptions& options) {
    CheatSheet sheet(GetNode(), "Console", "cheats_console");
    popup_ = sheet.GetPopup().GetNode();
    AddToolButton(GetNode(), "OpenConsole", "Cheat", 2).onClick.Bind(*this, &DebugConsole::Toggle);
    sheet.GetPopup().closeButton->onClick.Bind(*this, &DebugConsole::Toggle);
    sheet.GetPopup().outside->onClick.Bind(*this, &DebugConsole::Toggle);
    // A name without a refresher makes at() throw, so the options may raise only the names of
    // number and text members, never of an action.
    options.OnPropertyChanged.Add(this, [this](const std::string& name) { refreshers_.at(name)(); });

    std::vector<ConsoleMember> members = options.Members();
    // The sort is stable, so members with equal category and sort number keep the order in which
    // the options list them.
    std::ranges::stable_sort(members, {},
                             [](const ConsoleMember& member) { return std::tie(member.category, member.sort); });
    std::string category;
    for (const ConsoleMember& member : members) {
        // The exchange stores the new category and answers the old one, so a heading appears only
        // where the category changes, the first member included.
        if (std::exchange(category, member.category) != member.category) sheet.Heading(category);
        sheet.Row();
        std::visit([&](const auto& control) { AddControl(sheet, member, control); }, member.control);
    }
}

void DebugConsole::OnUpdate() {
    if (Input::WasPressed(kKey)) Toggle();
}

void DebugConsole::AddControl(CheatSheet& sheet, const ConsoleMember& member, const ConsoleMember::Action& action) {
    sheet.Button(member.name, member.displayName, [this, action] {
        action();
        RefreshAll();
    });
}

void DebugConsole::AddControl(CheatSheet& sheet, const ConsoleMember& member, const ConsoleMember::Number& number) {
    // Takes 64 bits so that a step beyond the range of int is clamped instead of overflowing: with
    // 9999 as the maximum, "+" at 9999 asks for 10000 and stays at 9999.
    const auto set = [this, number](std::int64_t value) {
        number.set(static_cast<int>(std::clamp<std::int64_t>(value, number.min, number.max)));
        RefreshAll();
    };
    sheet.Label(member.displayName);
    // The value is read at the click, not when the row is built, so the step starts from the
    // current number.
    sheet.Button(member.name + "Down", "-", [set, get = number.get] { set(std::int64_t{get()} - 1); });
    TextField& field = sheet.Field(member.name, "");
    sheet.Button(member.name + "Up", "+", [set, get = number.get] { set(std::int64_t{get()} + 1); });

    refreshers_[member.name] = [&field, get = number.get] { field.SetText(std::to_string(get())); };
    field.editEnded.Bind(*this, [this, &field, set](const std::string&) {
        const auto value = TypedInt(field);
        // Without a usable number nothing is set, and the refresh puts the current value back into
        // the field.
        value ? set(*value) : RefreshAll();
    });
}

void DebugConsole::AddControl(CheatSheet& sheet, const ConsoleMember& member, const ConsoleMember::Words& words) {
    sheet.Label(member.displayName);
    TextField& field = sheet.Field(member.name, "");
    refreshers_[member.name] = [&field, get = words.get] { field.SetText(get()); };
    field.editEnded.Bind(*this, [this, set = words.set](const std::string& text) {
        set(text);
        RefreshAll();
    });
}

void DebugConsole::Toggle() {
    popup_->SetActive(!popup_->IsActiveSelf());
    // Values may have changed elsewhere while the popup was closed, so opening it reads them all
    // again.
    RefreshAll();
}

void DebugConsole::RefreshAll() {
    for (const auto& [name, refresh] : refreshers_) refresh();
}

}  // namespace duskrun
