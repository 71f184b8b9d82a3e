#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/economy/equipment/ui_equip_item_element.h"

namespace duskrun {

class Image;
class Text;
class UI_EquipLevelDown;
class UI_GradeSkill;
struct EquipEnhanceCost;

/// The popup of one owned piece: what it is and does, and the buttons that equip it and change its level.
class UI_EquipItemDetail : public Component {
public:
    /// `Saving` holds the buttons back while a level-up is under way.
    enum class State { Loading, Ready, Saving };

    Ref<UI_EquipManager> manager;
    State currentState = State::Loading;
    Ref<Text> tmp_itemName, tmp_itemRarity, tmp_level, tmp_enhanceValue, tmp_description;
    /// A level that cannot be reached; it stays hidden.
    Ref<Text> tmp_Disablelv;
    Ref<Image> itemRarityBackGround;
    Ref<UI_ItemElement> icon;
    Ref<Node> image_AtkIcon, image_HpIcon;
    std::vector<Ref<UI_GradeSkill>> listGradeSkillDisp;
    Ref<Text> tmp_enhanceCost_coin, tmp_enhanceCost_item;
    Ref<Image> image_requiredItem;
    Ref<Node> tmp_isLevelMax;
    Ref<Node> button_equip, button_unEquip, button_levelUp, button_levelUp_max, button_levelDown;
    /// They sweep over the level and the stat after a level-up.
    Ref<Node> trans_flash_lv, trans_flash_value;
    float duration_lvAnim = 0.35f;
    float scale_levelAnim = 1.25f;
    Ref<UI_EquipLevelDown> mUI_EquipLevelDown;
    /// The "not enough" message, which hides itself, and where it appears.
    Template pf_shortMassage;
    Ref<Node> trans_materialShortMassage;

    void EquipItemDetail_Activate(const EquipItemData& row, OwnedPiece piece, UI_EquipManager& screen);
    void EquipButtonOnClickCallBack();
    Task<> LevelUpButtonOnClickCallBack();
    /// As many levels as the player can pay for.
    Task<> PushMaxLevel();
    void OnClickCallBack_LevelDown();
    void BackGrounudButtonOnClickCallBack();

private:
    void EnhanceRequiredData_Mod();
    void EquipItemDetail_AfterEnhanced_DataMod();
    bool HasNextLevel() const;
    /// Enters `Saving` if a level can be bought now, and says so when the player is short.
    bool BeginLevelUp();
    void MaterialShortMassageActivate(bool isActivate);
    void LevelUpAnimation();

    const EquipItemData* M_Data = nullptr;
    OwnedPiece S_Data;
    /// For the piece's present level; null when the table has no such row.
    const EquipEnhanceCost* enhanceCostData = nullptr;
    int maxLevel = 0;
    /// An equipped piece has gained a level, so closing refreshes the slots and the status.
    bool isEquipItemLevelUp = false;
    std::vector<Ref<Node>> obj_materialShortMassages;
};

}  // namespace duskrun
