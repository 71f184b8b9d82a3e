/*
 * Builds the contents of a developer popup from top to bottom in a scrolling list. Heading and Row
 * append to the list, and Row also makes its new node the current one. Label, Button and Field
 * then fill that current row from left to right, so Row has to come before them. EquipmentChoice
 * combines these steps into the two rows that an equipment cheat needs.
 */
#include "devtools/cheats/cheat_sheet.h"

#include "data/data_base.h"
#include "devtools/cheats/equipment_cheat.h"

namespace duskrun {

using namespace theme;

namespace {

constexpr Vec2 kSheetSize{1010, 1560};
constexpr float kGap = 12;
constexpr float kCaptionSize = 34;
const Margins kTextInset{16, 0, 16, 0};

}  // namespace

// The popup has to exist before the list, which is created inside its body; the order in which the
// two members are declared ensures this.
CheatSheet::CheatSheet(Node& screen, std::string name, std::string titleTerm)
    : popup_(AddPopup(screen, std::move(name),
                      {.title = std::move(titleTerm), .size = kSheetSize, .accent = Accent::Second})
                 .Hidden()),
      list_(AddScrollList(*popup_.body, "List", kGap).Stretch()) {}

void CheatSheet::Heading(const std::string& text) {
    AddText(*list_.content, "Heading", text, kNumber.Left().Colored(kGold)).Height(64);
}

void CheatSheet::Row() {
    const auto row = AddRow(*list_.content, "Row", kGap).Height(kMinTouchSize);
    row->shareLength = true;
    row->stretchAcross = true;
    row_ = row.GetNode();
}

void CheatSheet::Label(const std::string& text) { AddText(*row_, "Label", text, kBody.Sized(kCaptionSize).Left()); }

theme::Button& CheatSheet::Button(std::string name, const CaptionContent& caption, std::function<void()> action) {
    theme::Button& button = AddButton(*row_, std::move(name), Accent::Plain, caption);
    button.caption->textSize = kCaptionSize;
    button.onClick.Bind(std::move(action));
    return button;
}

theme::Button& CheatSheet::Button(std::string name, std::string text, std::function<void()> action) {
    return Button(std::move(name), CaptionContent{.text = std::move(text)}, std::move(action));
}

TextField& CheatSheet::Field(std::string name, std::string hint) {
    Node& well = AddPanel(*row_, std::move(name), PanelKind::Sunken);
    Text& value = AddText(well, "Value").Stretch(kTextInset);
    TextField& field = well.Add<TextField>(value);
    // The hint is a second text with the same insets as the value, so both begin at the same spot
    // in the well.
    field.placeholder = AddText(well, "Hint", std::move(hint), kCaption).Stretch(kTextInset).GetNode();
    return field;
}

Toggle& CheatSheet::EquipmentChoice(EquipmentCheat& cheat) {
    Row();
    row_->Add<ToggleGroup>();
    // Counts through the enum as numbers, so the rarities must run without gaps from 0, with
    // legend as the last.
    for (int rarity = 0; rarity <= static_cast<int>(Rarity::legend); ++rarity) {
        const std::string name = DataBase::GetRarityText(static_cast<Rarity>(rarity));
        Node& card = AddPanel(*row_, name, PanelKind::Card);
        Toggle& toggle = card.Add<Toggle>();
        toggle.checkMark = AddPanel(card, "Chosen", PanelKind::Highlight).Stretch().Hidden().GetNode();
        AddText(card, "Name", name, kBody.Sized(kMinTextSize)).Stretch();
        toggle.valueChanged.Bind(cheat, [&cheat, rarity](bool on) {
            // Only the toggle that goes on sets the rarity; one that goes off must not overwrite
            // the new choice.
            if (on) cheat.RarityChange(rarity);
        });
    }
    Toggle& first = *row_->Child(0).GetComponent<Toggle>();
    // Switched on only after every handler is bound, so that the cheat can hear of the starting
    // choice, rarity 0. The first child is that card because the row holds nothing but the cards.
    first.SetOn(true);

    Row();
    cheat.input_EitemID = Field("EquipId", "Id");
    cheat.input_EitemLevel = Field("EquipLevel", "Level");
    return first;
}

}  // namespace duskrun
