/*
 * Assigns the hero's skills to a fixed row of slots. The skill index stored in a slot is the whole
 * bookkeeping: one search by index finds either the slot of a skill or, when asked for `kFree`,
 * the first empty slot. The slots are reset on creation, before a skill can claim one.
 */
#include "ui/battle/ui_skill_icon.h"

#include "data/data_base.h"
#include "engine/ui/image.h"

namespace duskrun {
namespace {

/// These two skills evolve into one, which keeps the first one's slot.
constexpr int kFirstDragon = 20;
constexpr int kSecondDragon = 21;

const SO_SkillParameter& Skill(int index) { return *DataBase::Inst->mSO_DB_Skill.GetSkillData(index); }

}  // namespace

// Also releases a slot in use: hidden and marked free, it is found again by the next search for
// `kFree`.
void UI_SkillIcon_setter::Initialize() {
    GetNode().SetActive(false);
    skillIndex = kFree;
    coolDownGaugeImg->fillAmount = 0;
    coolDownGaugeImg->GetNode().SetActive(isShowCoolDownGauge);
    coolDownGaugeBack->GetNode().SetActive(isShowCoolDownGauge);
}

void UI_SkillIcon_setter::Set_Skillicon(int index, Sprite sprite) {
    GetNode().SetActive(true);
    skillIndex = index;
    image_skillicon->sprite = sprite;
}

// The gauge fills as the wait runs down: a quarter left to run gives 0.75, and a ready skill gives
// 1.
void UI_SkillIcon_setter::RefreshCoolTimeGauge(float ratio) { coolDownGaugeImg->fillAmount = Clamp01(1 - ratio); }

void UI_Skillicon::OnCreate() {
    for (const auto& slot : list_skillicons_attack) slot->Initialize();
}

Ref<UI_SkillIcon_setter> UI_Skillicon::SlotShowing(int skillIndex) const {
    for (const auto& slot : list_skillicons_attack) {
        if (slot->skillIndex == skillIndex) return slot;
    }
    return nullptr;
}

void UI_Skillicon::SKillIcon_Set(int skillIndex) {
    // Ids from `kFirstIndex` up are power-ups, which get no slot here. A skill that is already in
    // the row keeps its slot, so repeated calls add no duplicate.
    if (skillIndex >= SO_PowerUp::kFirstIndex || SlotShowing(skillIndex)) return;
    const auto slot = SlotShowing(UI_SkillIcon_setter::kFree);
    if (!slot) return Log("SkillSet Over 6Count");
    slot->Set_Skillicon(skillIndex, Skill(skillIndex).skillSprite);
}

void UI_Skillicon::SkillIcon_Set_Evolve(int skillIndex) {
    auto slot = SlotShowing(skillIndex);
    // A skill that is not in the row yet takes a free slot; with none left, the call does nothing.
    if (!slot) slot = SlotShowing(UI_SkillIcon_setter::kFree);
    if (!slot) return;
    slot->Set_Skillicon(skillIndex, Skill(skillIndex).skillSprite_Evo);
    // When 20 evolves, the slot of 21 is freed as well. This can leave a gap in the row, which the
    // next new skill fills.
    if (const auto merged = SlotShowing(kSecondDragon); merged && skillIndex == kFirstDragon) merged->Initialize();
}

void UI_Skillicon::RefreshSkillCoolTimeGauge(int skillIndex, float ratio) {
    if (const auto slot = SlotShowing(skillIndex)) slot->RefreshCoolTimeGauge(ratio);
}

}  // namespace duskrun
