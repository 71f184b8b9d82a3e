#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "persistence/records/inventory_records.h"
#include "persistence/records/shared_list.h"

namespace duskrun {

class CanvasGroup;
class ClipPlayer;
class Image;
class Text;
class UI_ItemElement;
struct EquipMergeCost;

/// The texts that set a piece before a merge against the piece after it.
struct MergeComparison {
    Ref<Text> beforeMaxText, afterMaxText, StatsTypeText, beforeStatsText, afterStatsText, afterAbilityText;

    void Show(const S_EquipItemData& before, const S_EquipItemData& after) const;
};

/// Says which materials the chosen base needs.
class UI_RequiredItem : public Component {
public:
    Ref<CanvasGroup> CG_base;
    Ref<Node> obj_mainUI;
    Ref<Text> tmp_requiredRarity, tmp_requiredStarLevel, tmp_requiredItemName, tmp_requiredCount;
    Ref<Image> image_typeIcon;
    std::string key_rarityName = "210_EquipReality/EquipReality/";

    void Initialize(const EquipMergeCost& rule, const S_EquipItemData& base);
    void NotActivate();

private:
    Tween fading_;
};

/// Celebrates one merge.
class UI_EquipMergeResult : public Component {
public:
    Ref<UI_ItemElement> itemElement;
    Ref<ClipPlayer> anim;
    Ref<Node> afterAbilityObj;
    Ref<Text> itemName;
    MergeComparison comparison;

    void InitShow(const S_EquipItemData& oldItemData, const S_EquipItemData& resultItemData);
    void PushClose() { GetNode().SetActive(false); }
};

/// One piece of the merge-all popup.
class UI_MergeAllElement : public Component {
public:
    Ref<UI_ItemElement> ui_Item;
    Ref<ClipPlayer> anim;

    void Init(const S_EquipItemData& itm);
};

/// Shows what merge-all has made, one piece after the other. A tap skips to the end, and the next one closes it.
class UI_MergeAllResult : public Component {
public:
    Ref<Node> instObj;
    Template mergeElenent;
    Ref<Node> enableObj;
    bool isAnimationFin = false;

    Task<> InitShow(SharedList<S_EquipItemData> items);
    void PushScreen();
};

/// The clips of both popups call these.
void PlayMergeIconSound();
void PlayMergeStatusSound();

}  // namespace duskrun
