/*
 * The growth of the hero's skills during a run, kept as one record per usable skill. Initialize
 * gathers the controllers and fills the records, from the equipped weapon or from a snapshot whose
 * levels are replayed into fresh controllers. SkillLevelUp then moves a record one step at a time:
 * it gains levels while Enhancable, at its highest level it waits for its support or becomes
 * EvolveReady, and the next call evolves it. The two drakes leave this path, since SettlePair
 * decides their state from each other's level. The list functions at the end tell callers which
 * skills may still grow or evolve.
 */
#include <algorithm>

#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "services/analytics/publisher_analytics.h"
#include "skills/attack_cont.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_skill_icon.h"

namespace duskrun {
namespace {

using EnhanceState = AttackUnitSetting::EnhanceState;

constexpr int kEvolvedLevel = skillLevelParameter::kEvolvedLevel;
/// The two drakes need each other, and become one: the first evolves and the second goes.
constexpr int kFirstDrake = 20;
constexpr int kSecondDrake = 21;
constexpr int kDebugStartDelayMs = 500;

UI_Skillicon& Icons() { return *UI_Manager::Inst->mUI_Skillicon; }

// The record is raised first and the controller gets the new level. A skill at 0 thus receives
// level 1, which is its start.
void RaiseLevel(AttackUnitSetting& record) { record.mIAttackCont->LevelUp(++record.skillLevel); }

bool IsMaxed(const AttackUnitSetting& record) { return record.skillLevel >= record.mSO_SkillParemeter_this->maxLevel; }

/// Brings a fresh controller up to its record.
void Replay(const AttackUnitSetting& record) {
    IAttackCont& controller = *record.mIAttackCont;
    if (record.skillLevel == kEvolvedLevel) {
        // The first drake stands for the pair once evolved, so the second gets neither icon nor
        // attack.
        if (record.skillIndex == kSecondDrake) return;
        Icons().SkillIcon_Set_Evolve(record.skillIndex);
        // Level 1 has to come first, because the controller starts its loop there and evolving
        // alone would not. The levels between are skipped, as the evolved row replaces theirs.
        controller.LevelUp(1);
        controller.LevelUp(kEvolvedLevel);
    } else if (record.skillLevel > 0) {
        // The levels are replayed from 1 in order, so that the controller passes through the same
        // hooks as in play: a record at 3 gives 1, 2, 3.
        Icons().SKillIcon_Set(record.skillIndex);
        // A weapon's perk may raise the record while this runs.
        for (int level = 1; level <= record.skillLevel; ++level) controller.LevelUp(level);
    }
}

}  // namespace

void Player_AttackManager::Initialize(const std::vector<S_EquipItemData>& E_data,
                                      const StagePlayingData* stagePlayingData) {
    // Both lists are rebuilt from nothing, so records of an earlier run cannot mix with the new
    // ones.
    list_IAttackCont.clear();
    for (const Node* child : trans_contParent->Children()) {
        if (const auto controller = child->GetComponent<IAttackCont>()) list_IAttackCont.push_back(controller);
    }
    list_attackUnitSetting.clear();
    if (stagePlayingData) {
        Resume(*stagePlayingData);
    } else if (!StartWith(E_data)) {
        // Without a weapon there are no records, and the manager does not subscribe to power-ups.
        return;
    }

    // The rates start at zero; LevelUp_ParaModifyCallBack fills them when the event below is
    // raised.
    powerUpRate_baseDamageUp = powerUpRate_downCoolTime = powerUpRate_upLifeTime = 0;
    powerUpRate_moveSpeed = powerUpRate_attackArea = 0;
    Player_Manager::Inst->mPlayer_PowerManager->event_PowerLevelUp.Add(
        this, &Player_AttackManager::LevelUp_ParaModifyCallBack);
}

const SO_SkillParameter* Player_AttackManager::SkillOf(const IAttackCont& controller) const {
    return (skillTable ? *skillTable : DataBase::Inst->mSO_DB_Skill).GetSkillData(controller.GetIndex());
}

bool Player_AttackManager::StartWith(const std::vector<S_EquipItemData>& equipped) {
    const auto weapon = std::ranges::find(equipped, weaponPartId, &S_EquipItemData::part);
    if (weapon == equipped.end()) {
        Log("equipWeaponData is none...");
        return false;
    }
    for (const Ref<IAttackCont>& controller : list_IAttackCont) {
        const SO_SkillParameter* skill = SkillOf(*controller);
        // A skill that is tied to equipment takes part if it is the equipped weapon itself. Other
        // skills get a record at level 0 and can be offered later.
        if (skill && (!skill->isEquipOnly || skill->skillIndex == weapon->itemId)) {
            Enlist(*controller, {.skillIndex = skill->skillIndex});
        }
    }
    // The record must exist by now: SkillLevelUp takes an index without one for a power-up and
    // would start no weapon.
    SkillLevelUp(weapon->itemId);
    Icons().SKillIcon_Set(weapon->itemId);
    return true;
}

void Player_AttackManager::Resume(const StagePlayingData& snapshot) {
    const std::vector<StoredAttackUnit>& saved = snapshot.list_attackUnitSetting;
    for (const Ref<IAttackCont>& controller : list_IAttackCont) {
        const auto growth = std::ranges::find(saved, controller->GetIndex(), &StoredAttackUnit::skillIndex);
        // A controller that the snapshot does not mention gets no record, so its skill stays out
        // of the resumed run. A saved entry without a controller is dropped.
        if (growth == saved.end()) continue;
        if (const AttackUnitSetting* record = Enlist(*controller, *growth)) Replay(*record);
    }
}

AttackUnitSetting* Player_AttackManager::Enlist(IAttackCont& controller, const StoredAttackUnit& growth) {
    const SO_SkillParameter* skill = SkillOf(controller);
    if (!skill) return nullptr;
    // A std::list does not move its elements, so this address stays good while further records are
    // added.
    AttackUnitSetting& record = list_attackUnitSetting.emplace_back(AttackUnitSetting{growth, controller, skill});
    // The controller needs its skill data before any LevelUp, which reads the row from it.
    controller.Initialize(*this, *skill);
    return &record;
}

std::vector<StoredAttackUnit> Player_AttackManager::StoredRecords() const {
    // Each record is cut down to its StoredAttackUnit base, which leaves out the controller and
    // the table pointer.
    return {list_attackUnitSetting.begin(), list_attackUnitSetting.end()};
}

void Player_AttackManager::SkillLevelUp(int index) {
    AttackUnitSetting* record = FindRecord(index);
    if (!record) {
        for (AttackUnitSetting& other : list_attackUnitSetting) {
            // Skills below their highest level are passed over here. They ask for their support
            // through HasSupport when they reach it.
            if (other.currentState == EnhanceState::waitSurportSkillGet &&
                other.mSO_SkillParemeter_this->requiredEvolveSkillID == index) {
                other.currentState = EnhanceState::EvolveReady;
            }
        }
        return;
    }

    // One call makes one step, so a skill that reaches its highest level evolves at a later call
    // at the earliest. A record that is waiting or has finished changes nothing here.
    if (record->currentState == EnhanceState::EvolveReady) {
        Evolve(*record);
        UI_Manager::Inst->UI_EvolveIconSet(index);
        Log("【Evolve】Skill:{0} is Evolve Finish!!!", index);
    } else if (record->currentState == EnhanceState::Enhancable) {
        RaiseLevel(*record);
        if (IsMaxed(*record)) {
            record->currentState = HasSupport(*record) ? EnhanceState::EvolveReady : EnhanceState::waitSurportSkillGet;
            // This runs last, because for a drake it replaces the state just chosen.
            SettlePair(*record);
        }
    }
    // The level sent is the one after the change. Evolving may remove the second drake's record
    // but not the one in hand, so the pointer still holds.
    PublisherAnalytics::DesignEvent("rogue_lv_up", {std::to_string(index), std::to_string(record->skillLevel),
                                                    GameWatcher::Inst->AnalyticsMissionId()});
}

void Player_AttackManager::Evolve(AttackUnitSetting& record) {
    record.skillLevel = kEvolvedLevel;
    record.currentState = EnhanceState::EvolveFinish;
    record.mIAttackCont->LevelUp(kEvolvedLevel);
    if (record.skillIndex == kFirstDrake) {
        // With its record gone, the second drake is no longer offered, shown on a gauge or stored
        // in a snapshot.
        list_attackUnitSetting.remove_if(
            [](const AttackUnitSetting& other) { return other.skillIndex == kSecondDrake; });
    }
}

bool Player_AttackManager::HasSupport(const AttackUnitSetting& record) {
    return Player_Manager::Inst->mPlayer_PowerManager->EvolveSkillContainCheck(
        record.mSO_SkillParemeter_this->requiredEvolveSkillID);
}

void Player_AttackManager::SettlePair(AttackUnitSetting& record) {
    if (record.skillIndex != kFirstDrake && record.skillIndex != kSecondDrake) return;
    // A drake waits until its partner is found to be at the highest level too. If the first is
    // done while the second is at 3, the first waits here.
    record.currentState = EnhanceState::waitSurportSkillGet;
    const SO_SkillParameter& skill = *record.mSO_SkillParemeter_this;
    AttackUnitSetting* partner = FindRecord(skill.requiredEvolveSkillID);
    if (!partner || partner->skillLevel < skill.maxLevel) return;
    // Whichever drake finishes last, the second is left waiting and the first becomes ready, so
    // the evolution goes through kFirstDrake and Evolve can drop the other.
    partner->currentState = EnhanceState::waitSurportSkillGet;
    (record.skillIndex == kFirstDrake ? record : *partner).currentState = EnhanceState::EvolveReady;
}

void Player_AttackManager::DUBUG_SuperLevelUp(const std::vector<int>& indexes, int count) {
    for (int round = 0; round < count; ++round) {
        for (const int index : indexes) {
            SkillLevelUp(index);
            Icons().SKillIcon_Set(index);
        }
    }
}

Task<> Player_AttackManager::DEBUG_SkillLevelUp(int index) {
    AttackUnitSetting* record = FindRecord(index);
    if (!record) {
        // Without a matching record the index is a position in the controller list and not a skill
        // index; at() throws when it is out of range.
        IAttackCont& controller = *list_IAttackCont.at(static_cast<size_t>(index));
        const int skillIndex = controller.GetIndex();
        if (!FindRecord(skillIndex)) Enlist(controller, {.skillIndex = skillIndex});
        co_await Delay(kDebugStartDelayMs);
        // The record is looked up again, since the list may have changed during the wait and
        // Enlist adds nothing for a skill without data.
        record = FindRecord(skillIndex);
        if (record && !IsMaxed(*record)) RaiseLevel(*record);
    } else if (record->currentState == EnhanceState::EvolveReady) {
        Evolve(*record);
        Log("[Debug] SkillEvolve!  id:{0}, level:{1} ", index, record->skillLevel);
    } else if (record->currentState == EnhanceState::Enhancable) {
        RaiseLevel(*record);
        Log("[Debug] SkillLevelUp!  id:{0}, level:{1} ", index, record->skillLevel);
        Icons().SKillIcon_Set(index);
        if (IsMaxed(*record)) {
            // The support is not asked for here, but drakes still have to wait for each other.
            record->currentState = EnhanceState::EvolveReady;
            SettlePair(*record);
        }
    }
}

std::vector<int> Player_AttackManager::Get_EnhancableIDs(bool forTresure) {
    // The counters are rebuilt at every call and cover all records, also those that the returned
    // list leaves out.
    skillTypeCount = enhancableCount = waitEvolveCount = 0;
    for (const AttackUnitSetting& record : list_attackUnitSetting) {
        skillTypeCount += record.skillLevel > 0;
        enhancableCount += record.currentState == EnhanceState::Enhancable;
        waitEvolveCount += record.currentState == EnhanceState::EvolveReady;
    }

    // Once the hero owns as many skills as he may, new ones are no longer offered, and those he
    // has can still grow.
    const bool ownedOnly = forTresure || skillTypeCount >= skillMaxCount;
    std::vector<int> ids;
    for (const AttackUnitSetting& record : list_attackUnitSetting) {
        if (record.currentState != EnhanceState::Enhancable || (ownedOnly && record.skillLevel <= 0)) continue;
        // A skill three levels short of kHighestLevel is entered three times for a chest, and one
        // that has reached it not at all.
        const int entries = forTresure ? skillLevelParameter::kHighestLevel - record.skillLevel : 1;
        for (int i = 0; i < entries; ++i) ids.push_back(record.skillIndex);
    }
    return ids;
}

std::vector<int> Player_AttackManager::Get_WaitEvolveIDs() const {
    std::vector<int> ids;
    for (const AttackUnitSetting& record : list_attackUnitSetting) {
        if (record.currentState == EnhanceState::EvolveReady) ids.push_back(record.skillIndex);
    }
    return ids;
}

// A miss is an ordinary answer here and is not logged. The pointer leads into the list and holds
// until that record is removed.
AttackUnitSetting* Player_AttackManager::FindRecord(int index) {
    const auto found = std::ranges::find(list_attackUnitSetting, index, &AttackUnitSetting::skillIndex);
    return found == list_attackUnitSetting.end() ? nullptr : &*found;
}

AttackUnitSetting* Player_AttackManager::Get_AttackUnitSettingData(int id) {
    AttackUnitSetting* record = FindRecord(id);
    if (!record) Log("AttakcData is None! ID:{0}", id);
    return record;
}

}  // namespace duskrun
