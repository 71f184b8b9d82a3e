/*
 * Builds the nodes of the equipment menu and gives UI_EquipManager the references it fills later.
 * BuildEquipMenu adds that component first, because the helpers for hero, slots, toolbar and bag
 * write into it, then sets the stage above and the shelf below. The two pools get a grid as their
 * parent here, and their cells are asked for when the manager fills the bag. AddSocket and
 * AddCellGrid also serve the merge screen, which hangs on the overlay like the detail.
 */
#include "data/data_base.h"
#include "ui/economy/equipment/equipment_views.h"
#include "ui/economy/equipment/ui_equip_item_detail.h"
#include "ui/economy/equipment/ui_equip_item_merge_manager.h"
#include "ui/economy/equipment/ui_equip_manager.h"
#include "ui/economy/equipment/ui_equip_player_status.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr float kStageHeight = 680;
constexpr float kToolbarHeight = 140;
constexpr int kBagColumns = 5;
// Has to match kWeaponPart in ui_equip_manager.cpp, which picks the worn weapon whose model is
// shown from the lists filled here.
constexpr int kWeaponPart = 0;

Node& AddWeaponModel(Node& hand, const std::string& picture) { return AddIcon(hand, "Weapon", picture, 190).Hidden(); }

void AddCharacter(UI_EquipManager& screen, Node& stage) {
    Node& character = AddBox(stage, "Character").At(0, 60).Size(520, 520);
    screen.characterObj = character;
    AddGlow(character, "Glow", kMain.WithAlpha(0.45f)).Size(720);
    AddImage(character, "Shadow", "fx/shadow").At(10, -222).Size(340, 80);
    Float(AddIcon(character, "Hero", "hero/portrait", 480), 6, 2.8f);

    // One parent moves whichever weapon is shown, and does so out of step with the hero, whose
    // Float has other numbers.
    Node& hand = AddBox(character, "Hand").At(185, -90);
    Float(hand, 14, 2.1f);
    for (const EquipItemData& row : DataBase::Inst->mSO_EquipItemData.EquipItemDatas) {
        if (row.part != kWeaponPart) continue;
        // Both lists grow together, so one index means the same weapon in its plain and its
        // evolved picture.
        screen.obj_characterEquipModel.push_back(AddWeaponModel(hand, row.sprite.Address()));
        screen.obj_characterEquipModel_evo.push_back(AddWeaponModel(hand, row.sprite.Address() + "_evo"));
    }
}

/// What gives attack stands on the left, what gives HP on the right.
void AddSlots(UI_EquipManager& screen, Node& stage) {
    // Parts 0 to 2 run down the left side and 3 to 5 down the right: part 4 gets x = 410 and y =
    // 210 - 210 * 1 = 0. The count has to be even, since with 7 parts the last would land on the
    // slot of part 3.
    constexpr int kPerSide = kEquipPartCount / 2;
    for (int part = 0; part < kEquipPartCount; ++part) {
        const Vec2 place{part < kPerSide ? -410 : 410, 210 - 210 * (part % kPerSide)};
        screen.ui_equipItems_Now[part] =
            AddSocket(stage, fmt::format("Slot{}", part), place, fmt::format("icons/ui/part_{}", part), 180);
    }
}

UI_EquipPlayerStatus& AddStatus(Node& stage, std::string name, EnhanceType type, std::string_view icon, float x) {
    Node& pill = AddPanel(stage, std::move(name), PanelKind::Pill).At(x, -255).Size(270, 84);
    auto& status = pill.Add<UI_EquipPlayerStatus>();
    status.type = type;
    AddIcon(pill, "Icon", icon, 84).Anchor(Anchor::Left).At(-6, 2);
    status.tmp_status = AddText(pill, "Value", "0", kHeading).Stretch({78, 0, 16, 0});
    // Kept on the component too, because ShowDelta puts the label back here before each flight.
    status.deltaText_initialPosition = {30, 40};
    status.tmp_delta = AddText(pill, "Change", "", kHeading).Width(240).At(status.deltaText_initialPosition);
    return status;
}

void AddToolbar(UI_EquipManager& screen, Node& shelf) {
    Node& bar = AddBox(shelf, "Toolbar").Anchor(Anchor::Top).At(0, -14).Height(kToolbarHeight - 14).StretchX(36, 36);
    AddLabel(bar, "Title", "equip_bag", kTitle.Left()).Anchor(Anchor::Left).At(6, 0).Width(330);
    const auto sort = AddButton(bar, "Sort", Accent::Plain, {.text = "rarity", .icon = "icons/ui/sort"});
    sort.Anchor(Anchor::Right)
        .At(-320, 0)
        .Size(320, 108)
        ->onClick.Bind(screen, &UI_EquipManager::PushSortButton_EquipItem_UISort);
    // The button's own label, which the manager rewrites whenever the order changes.
    screen.tmp_sortButtonTitle = sort->label;
    const auto merge = AddButton(bar, "OpenMerge", Accent::Second, {.term = "equip_merge", .icon = "icons/ui/merge"});
    screen.button_Gousei = merge;
    merge.Anchor(Anchor::Right).Size(300, 108)->onClick.Bind(screen, &UI_EquipManager::PushMergeButton_MergeUIActivate);
}

void AddBag(UI_EquipManager& screen, Node& shelf) {
    Node& well = AddPanel(shelf, "Well", PanelKind::Sunken).Stretch({26, kToolbarHeight + 6, 26, 26});
    ScrollView& bag = AddScrollList(well, "Bag", 10).Stretch(6);
    screen.mScrollRect = bag;
    screen.list_ui_euipItemElement.parent = AddCellGrid(bag, "Pieces");
    // Title, materials and hint go into the same scrolled content as the pieces, so the whole bag
    // moves as one.
    AddLabel(*bag.content, "MaterialsTitle", "equip_materials", kHeading.Colored(kTextMuted)).Height(76);
    screen.list_ui_enhanceItemElement.parent = AddCellGrid(bag, "Materials");
    screen.noMaterialsHint = AddLabel(*bag.content, "NoMaterials", "equip_no_materials", kCaption).Height(100);
}

}  // namespace

UI_equipItemElement& AddSocket(Node& parent, std::string name, Vec2 position, std::string_view hint, float size) {
    Node& socket = AddPanel(parent, name + "Socket", PanelKind::Sunken).At(position).Size(size);
    // Lies at half size behind a cell that starts hidden, so an empty socket shows this faint
    // picture.
    AddIcon(socket, "Hint", hint, size * 0.5f)->color = Color::White().WithAlpha(0.3f);
    const auto cell = AddEquipCell(socket, std::move(name)).Size(size).Hidden();
    // The bag's own check mark would cover the piece.
    cell->face->selectObj =
        AddIcon(cell, "Chosen", "icons/ui/check", 64).Anchor(Anchor::BottomLeft).At(-14, -14).Hidden();
    return cell;
}

Node& AddCellGrid(ScrollView& list, std::string name) {
    const auto grid = AddGrid(*list.content, std::move(name), Vec2(UI_ItemElement::kSize), {24, 24}, kBagColumns);
    grid->padding = {0, 8};
    // Lets the grid grow with its rows: 12 cells in 5 columns take 3 rows.
    grid->fitHeight = true;
    return grid;
}

UI_EquipManager& BuildEquipMenu(Node& menu, Node& overlay, Node& footer) {
    auto& screen = menu.Add<UI_EquipManager>();
    screen.menuType = MenuType::equip;

    Node& stage = AddBox(menu, "Stage").Anchor(Anchor::Top).Height(kStageHeight).StretchX();
    AddCharacter(screen, stage);
    AddSlots(screen, stage);
    screen.ui_equipPlayerStatuses = {AddStatus(stage, "Attack", EnhanceType::attack, "icons/ui/attack", -148),
                                     AddStatus(stage, "Hp", EnhanceType::hp, "icons/ui/heart", 148)};

    Node& shelf = AddPanel(menu, "Shelf").Stretch({10, kStageHeight, 10, 10});
    AddToolbar(screen, shelf);
    AddBag(screen, shelf);

    screen.mUI_EquipItemMergeManager = AddMergeScreen(overlay, footer);
    screen.mUI_EquipItemDetail = AddEquipDetail(overlay);
    return screen;
}

}  // namespace duskrun
