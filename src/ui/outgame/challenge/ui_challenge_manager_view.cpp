/*
 * Builds the node tree of the challenge menu and fills in the references and click handlers that
 * its components work with. The chapter list goes under the menus, while the details popup goes on
 * the overlay. Nothing here reads the save: the texts and marks that depend on progress stay blank
 * or unset until UI_ChallengeManager::Initialize and the level selection fill them. The order in
 * which rows, buttons and slots are added matters, because those methods address them by position.
 */
#include "data/data_base.h"
#include "ui/outgame/challenge/ui_challenge_manager.h"
#include "ui/outgame/goal_views.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

using namespace theme;

constexpr int kLevels = 3;
// Matches the five modifiers that ModifierTexts can return; with fewer rows here, the last lines
// of a level that has them all would be dropped.
constexpr int kModifiers = 5;
// The panel shows at most this many of a chest's items. The reward popup gets the full list.
constexpr int kChestCells = 4;
constexpr Vec2 kChapterSize{1000, 450};

UI_ChallengeLevelButton& AddLevelButton(Node& row, int level) {
    const auto press = AddPressArea(row, fmt::format("Level{}", level)).Size(300, 330);
    auto& button = press.Add<UI_ChallengeLevelButton>();
    press->onClick.Bind(button, &UI_ChallengeLevelButton::ButtonCallBack_Select);
    AddImage(press, "Card", "ui/panel_card").Stretch();
    button.image_stageIcon = AddIcon(press, "Stage", {}, 260).At(0, 36);
    Node& skulls = AddRow(press, "Difficulty", 2).Anchor(Anchor::Bottom).At(0, 22).Size(280, 68);
    // The skulls show the difficulty: level 1 gets one, level 3 gets three.
    for (int skull = 0; skull < level; ++skull) AddIcon(skulls, "Skull", "icons/ui/skull", 68);

    button.obj_cleared = AddIcon(press, "Cleared", "icons/ui/check", 110).Anchor(Anchor::TopRight).At(4, 4);
    // The explicit return type makes this hand back the node itself. With a deduced type the
    // lambda would return a copy of whatever Stretch() gives.
    const auto addShade = [&](std::string name, float darkness) -> Node& {
        return AddImage(press, std::move(name), "ui/panel_flat", kOutline.WithAlpha(darkness)).Stretch();
    };
    button.obj_locked = addShade("Locked", 0.7f);
    AddIcon(*button.obj_locked, "Lock", "icons/ui/lock", 120).At(0, 30);
    button.obj_chestReady = addShade("ChestReady", 0.45f);
    AddShowpiece(*button.obj_chestReady, "icons/item/chest_small", 190, {0, 30});
    AddBadge(*button.obj_chestReady);
    return button;
}

UI_ChallengeLevelObjects& AddChapter(Node& list, int stage) {
    auto& chapter = AddBox(list, fmt::format("Chapter{}", stage)).Size(kChapterSize).Add<UI_ChallengeLevelObjects>();
    Node& panel = AddPanel(chapter.GetNode(), "Panel").Size(kChapterSize);
    AddText(AddImage(panel, "Number", "ui/tag", kMain).Anchor(Anchor::TopLeft).At(34, -22).Size(84, 64), "Figure",
            std::to_string(stage), kHeading)
        .Stretch();
    chapter.tmp_stageTitle =
        AddText(panel, "Name", "", kHeading.Left()).Anchor(Anchor::TopLeft).At(136, -20).Size(800, 68);
    chapter.obj_levelButtonsParent = AddRow(panel, "Levels", 16).Stretch({0, 90, 0, 24});
    // Added in order from level 1, because UI_ChallengeLevelObjects::Initialize numbers the
    // buttons by their place in the list.
    for (int level = 1; level <= kLevels; ++level)
        chapter.list_levelButtons.push_back(AddLevelButton(*chapter.obj_levelButtonsParent, level));
    // Covers much the same area as the row of levels. Initialize switches on one of the two and
    // switches off the other.
    chapter.obj_title_Locked = AddPanel(panel, "Locked", PanelKind::Sunken).Stretch({34, 100, 34, 36});
    AddIcon(*chapter.obj_title_Locked, "Lock", "icons/ui/lock", 140).At(0, 44);
    chapter.tmp_stageTitle_Locked =
        AddText(*chapter.obj_title_Locked, "Condition", "", kBody.Colored(kTextMuted)).At(0, -76).Size(860, 60);
    return chapter;
}

UI_ChallengeLevelDataInfo& AddLevelPanel(UI_ChallengeManager& menu, Node& overlay) {
    const auto popup =
        AddPopup(overlay, "ChallengeLevel",
                 {.title = "challenge_title", .size = {960, 1200}, .accent = Accent::Danger, .closesItself = true})
            .Hidden();
    popup->outside->onClick.Bind(*popup, &Popup::Close);
    // The component sits on the popup's own node, so activating that node in InitializeActivate is
    // what opens the hidden popup.
    auto& info = popup.Add<UI_ChallengeLevelDataInfo>();
    // Borrows the popup's title, so the term given above is replaced by the chapter's name when a
    // level is selected.
    info.tmp_title = popup->title;
    Node& body = *popup->body;
    const auto modifiers =
        AddColumn(AddPanel(body, "Modifiers", PanelKind::Sunken).Anchor(Anchor::Top).Size(880, 580), "Lines", 8)
            .Stretch();
    for (int line = 0; line < kModifiers; ++line) {
        Node& row = AddPanel(modifiers, "Modifier", PanelKind::Card).Size(850, 104);
        // InitializeActivate finds this text by searching the row for a Text component. A second
        // text in the row could be picked up in its place.
        AddText(row, "Text", "", kBody.Sized(32).Left()).Stretch({104, 4, 16, 12});
        AddIcon(row, "Icon", "icons/ui/warning", 68).Anchor(Anchor::Left).At(22, 4);
        info.object_levelInfos.push_back(row);
    }
    AddLabel(body, "ChestTitle", "challenge_chest", kHeading.Sized(40).Colored(kGold)).At(0, -104).Size(800, 60);
    Node& chest = AddRow(body, "Chest").At(0, -240).Size(860, 180);
    for (int cell = 0; cell < kChestCells; ++cell) info.itemElements.push_back(AddItemCell(chest, "Item"));
    AddButton(body, "StartChallenge", Accent::Main, {.term = "challenge_start", .icon = "icons/ui/play"})
        .Anchor(Anchor::Bottom)
        .At(0, 10)
        .Width(480)
        ->onClick.Bind(menu, &UI_ChallengeManager::ButtonCallBack_ChallengeStageStartCall);
    return info;
}

}  // namespace

UI_ChallengeManager& BuildChallengeMenu(Node& menus, Node& overlay) {
    auto& menu = AddBox(menus, "ChallengeMenu").Stretch().Add<UI_ChallengeManager>();
    Node& root = menu.GetNode();
    root.SetActive(false);
    menu.menuType = MenuType::challenge;
    AddRibbon(root, "Title", "challenge_title", Accent::Danger).Anchor(Anchor::Top).At(0, -20);
    AddLabel(root, "Hint", "challenge_hint", kCaption).Anchor(Anchor::Top).At(0, -156).Size(1020, 50);
    Node& list = *AddScrollList(root, "Chapters").Stretch({0, 220, 0, 0})->content;
    list.GetComponent<ColumnLayout>()->padding = {0, 0, 0, 70};
    // Walks the same stage list as UI_ChallengeManager::Initialize, which pairs stages with rows
    // by position and throws if it runs out of rows.
    for (const StageData* stage : DataBase::Inst->mSO_StageData.Get_StageDataAll_StageType(StageType::Normal))
        menu.list_objects.push_back(AddChapter(list, stage->stage));
    menu.mUI_ChallengeLevelDataInfo = AddLevelPanel(menu, overlay);
    return menu;
}

}  // namespace duskrun
